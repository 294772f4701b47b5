#pragma once

#include "platform/background_work.h"
#include "platform/image.h"
#include "platform/sdl/sdl.h"

#include <map>

/// Sprites as textures, each halved until it is near the size it is drawn in, so that it stays smooth.
class TextureCache {
public:
    struct Texture {
        TexturePtr texture;
        int width = 0, height = 0;
        bool isOneColor = false;
    };
    enum class Style { Plain, Silhouette };

    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    /// `scale` is in screen pixels for each design pixel. Valid until endFrame.
    const Texture& find(const SpriteRef& sprite, float scale, Style style);
    /// Whether `find` would find it ready. One that is there counts as used, so that what is made ready ahead stays.
    bool has(const SpriteRef& sprite, float scale, Style style);
    /// Makes a texture ready ahead: its pixels are decoded off the frame, and handed to the renderer on a later call
    /// if `mayUpload`, which adds their number to `uploadedPixels`. True once it is ready.
    bool prepare(const SpriteRef& sprite, float scale, Style style, bool mayUpload, float& uploadedPixels);
    /// Drops what is gone, and what has been unused for longest once the cache is over its budget.
    void endFrame();

private:
    struct Key {
        const Sprite* sprite;
        int halvings;
        Style style;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry : Texture {
        std::weak_ptr<const Sprite> sprite;
        long long lastUsedFrame = 0;
    };

    struct Making {
        std::weak_ptr<const Sprite> sprite;
        BackgroundWork<std::optional<Image>> pixels;
    };

    Texture upload(const Image& image);
    Entry& store(const Key& key, const SpriteRef& sprite, std::optional<Image> pixels);

    SDL_Renderer& renderer;
    std::map<Key, Entry> entries;
    std::map<Key, Making> making;
    long long frame = 0;
};
