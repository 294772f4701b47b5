#pragma once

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
    /// What making a sprite's texture costs, about, as the pixels that it decodes at most; setting a picture up costs
    /// as much as some thousands more.
    static float pixelsOf(const Sprite& sprite);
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

    Texture upload(const Image& image);

    SDL_Renderer& renderer;
    std::map<Key, Entry> entries;
    long long frame = 0;
};
