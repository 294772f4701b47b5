#pragma once

#include "platform/sdl/font_family.h"

#include <map>

/// Every glyph that has been drawn, at the size it was drawn in, packed into one texture.
class GlyphAtlas {
public:
    struct Key {
        const FontFamily* font;
        char32_t character;
        /// In thirds of a pixel.
        int size, spread, subpixel;

        auto operator<=>(const Key&) const = default;
    };
    struct Glyph {
        SDL_Rect source;
        int left, top;
    };

    explicit GlyphAtlas(SDL_Renderer& renderer);

    /// Valid until the next call: a full atlas starts over.
    const Glyph& find(const Key& key);
    SDL_Texture& texture() { return *page; }

private:
    SDL_Rect reserve(int width, int height);

    TexturePtr page;
    std::map<Key, Glyph> glyphs;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};
