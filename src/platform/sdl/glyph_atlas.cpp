/*
 * Draws each glyph once and keeps it in a texture for later use. find looks the key up, and on a
 * miss rasterizes it, reserves a place and uploads the pixels. Places fill shelves from left to
 * right and top to bottom.
 */
#include "platform/sdl/glyph_atlas.h"

namespace {

constexpr int PAGE_SIZE = 1536;
/// A clear rim keeps a glyph's neighbours out of it when it is drawn turned or stretched.
constexpr int RIM = 1;
// Clear pixels are white too, so linear filtering at an edge fades the alpha without darkening the
// colour.
constexpr Uint32 CLEAR_WHITE = 0x00FFFFFF;

} // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer)
    : page(required(
          SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE),
          "glyph atlas")) {
    SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
}

const GlyphAtlas::Glyph& GlyphAtlas::find(const Key& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    constexpr float UNIT = FontFamily::SUBPIXELS;
    const GlyphBitmap bitmap = key.font->rasterize(key.character, key.size / UNIT, key.spread / UNIT, key.subpixel);
    // May empty the map, so the new entry is added only afterwards.
    const SDL_Rect place = reserve(bitmap.width + 2 * RIM, bitmap.height + 2 * RIM);
    std::vector<Uint32> pixels(place.w * place.h, CLEAR_WHITE);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            pixels[(y + RIM) * place.w + x + RIM] |= Uint32{bitmap.coverage[y * bitmap.width + x]} << 24;
    SDL_UpdateTexture(page.get(), &place, pixels.data(), place.w * 4);
    return glyphs[key] = {place, bitmap.left - RIM, bitmap.top - RIM};
}

SDL_Rect GlyphAtlas::reserve(int width, int height) {
    if (shelfX + width > PAGE_SIZE) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    // Old pixels can stay in the texture, because find overwrites the whole place, rim included.
    if (shelfY + height > PAGE_SIZE) {
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
    }
    const SDL_Rect place{shelfX, shelfY, width, height};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return place;
}
