#pragma once

#include "platform/display.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/texture_cache.h"

struct PlacedGlyph;
struct Cuts;

/// Paints draw lists with one SDL renderer, whose textures it keeps.
class SdlPainter final : private Painter {
public:
    explicit SdlPainter(SDL_Renderer& renderer);

    /// Into a rectangle of the renderer's current target.
    void paint(const DrawList& list, const SDL_Rect& area);
    /// Through a texture of its own, so the size does not depend on the window's.
    Image render(const DrawList& list, int width, int height);
    /// See Display::prepare.
    bool prepare(const DrawList& list, int width, int height, float mostPixels);

private:
    void paintItem(const DrawItem& item, const SDL_Rect& area);
    void paintClipped(const DrawItem& item, const SDL_Rect& clip);
    void paintSprite(const SpriteRenderer& sprite, const Affine& toWorld) override;
    void paintText(const Label& label, const Affine& toWorld) override;
    void paintTriangles(std::span<const Vec2> corners, Color color, const Affine& toWorld) override;

    void placeView(const DrawList& list, const SDL_Rect& area);
    /// Hides all that lies under it.
    static bool covers(const DrawItem& item, const Rect& view);
    /// In screen pixels for each of the picture's own.
    static float scaleOf(const SpriteRenderer& sprite, const Affine& toPixels);
    void paintPicture(const SpriteRenderer& sprite, const Affine& toPixels, TextureCache::Style style, Color color);
    void paintWedge(const SpriteRenderer& sprite, SDL_Texture& texture, const Affine& toPixels, Color color);
    void paintSliced(SDL_Texture& texture, const Cuts& columns, const Cuts& rows, Vec2 texels, const Affine& toPixels,
                     Color color);
    void paintGlyph(const Label& label, const PlacedGlyph& glyph, const Affine& toPixels, float spread);
    /// `place` is in the space that `toPixels` starts from, with y running down as in the texture.
    void copy(SDL_Texture& texture, const SDL_Rect& source, const Rect& place, const Affine& toPixels);

    SDL_Renderer& renderer;
    bool isSoftware = false;
    TextureCache textures;
    GlyphAtlas glyphs;
    Affine worldToPixels;
    Rect viewInPixels;
};
