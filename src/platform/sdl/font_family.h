#pragma once

#include "platform/font.h"
#include "platform/sdl/sdl.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <unordered_map>
#include <vector>

/// How much of each pixel a glyph covers.
struct GlyphBitmap {
    /// From the pen to the bitmap's top left, with y running down.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFamily final : public Font {
public:
    /// A glyph is drawn in this many places between two pixels, which keeps small text evenly spaced.
    static constexpr int SUBPIXELS = 3;

    /// From the text of its description.
    explicit FontFamily(const std::string& description);

    float advance(char32_t character) const override { return metricsOf(character).advance; }
    bool hasGlyph(char32_t character) const override { return metricsOf(character).isProvided; }
    /// `spread` thickens every stroke by that many pixels on each side.
    GlyphBitmap rasterize(char32_t character, float size, float spread, int subpixel) const;

private:
    struct Face {
        std::string file;
        /// Evens out faces that were drawn to different sizes and weights.
        float scale = 1, spread = 0;
        /// Opened on first use; the last fallback is large and seldom needed.
        mutable Owned<TTF_Font, TTF_CloseFont> font;

        TTF_Font* atSize(int pixels) const;
    };
    struct Metrics {
        const Face* face;
        float advance;
        bool isProvided;
    };

    const Metrics& metricsOf(char32_t character) const;

    std::vector<Face> faces;
    mutable std::unordered_map<char32_t, Metrics> metrics;
};
