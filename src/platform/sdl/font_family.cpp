/*
 * Loads font families from YAML descriptions and turns their characters into coverage bitmaps.
 * Font::named keeps one family per name, and metricsOf picks and remembers the face for each
 * character. rasterize draws with that face, enlarged when the text is small, adds the stroke and
 * shrinks the result to real pixels. The const methods fill caches and resize the shared faces
 * without a lock, so calls must not overlap.
 */
#include "platform/sdl/font_family.h"

#include "platform/resources.h"

#include <yaml-cpp/yaml.h>

#include <map>

namespace {

/// Advances are whole pixels, so they are measured large.
constexpr int MEASURING_SIZE = 1000;
/// Above this size a pixel is small enough to do without supersampling.
constexpr float LARGEST_SUPERSAMPLED = 80;

// Rounds down where C++ rounds towards zero: -4 / 3 is -1 with remainder -1, which gives -2. The
// divisor must be positive.
int floorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0);
}

/// The glyph's ink without the empty margin that SDL_ttf puts around it.
GlyphBitmap renderInk(TTF_Font* font, char32_t character) {
    // White on black gives one byte per pixel, which serves directly as the coverage, with 0 for
    // the background.
    const SurfacePtr surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch; };

    // The bounds start inside out, so the first inked pixel sets them all, and a glyph without ink
    // leaves right below left. Right and bottom lie one past the ink.
    int left = surface->w, right = 0, top = surface->h, bottom = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            if (row(y)[x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    if (right <= left) return {};

    GlyphBitmap ink{0, 0, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) ink.coverage.insert(ink.coverage.end(), row(y) + left, row(y) + right);
    return ink;
}

/// The glyph's fill in the middle of the stroke along its edge.
GlyphBitmap thicken(const GlyphBitmap& fill, GlyphBitmap stroke) {
    // An outline that could not be drawn comes back empty, and the plain fill is used instead.
    if (stroke.width < fill.width || stroke.height < fill.height) return fill;
    const int offsetX = (stroke.width - fill.width) / 2, offsetY = (stroke.height - fill.height) / 2;
    stroke.left = fill.left - offsetX;
    stroke.top = fill.top - offsetY;
    for (int y = 0; y < fill.height; ++y)
        for (int x = 0; x < fill.width; ++x) {
            std::uint8_t& covered = stroke.coverage[(y + offsetY) * stroke.width + x + offsetX];
            covered = std::max(covered, fill.coverage[y * fill.width + x]);
        }
    return stroke;
}

// Averages blocks of factor by factor pixels, aligned to whole pixels from the pen. With factor 3,
// a left of -4 becomes -2 with an offset of 2, and a width of 5 then needs (2 + 5 + 2) / 3 = 3
// pixels.
GlyphBitmap shrink(const GlyphBitmap& large, int factor) {
    GlyphBitmap small{floorDivide(large.left, factor), floorDivide(large.top, factor)};
    const int offsetX = large.left - small.left * factor, offsetY = large.top - small.top * factor;
    small.width = (offsetX + large.width + factor - 1) / factor;
    small.height = (offsetY + large.height + factor - 1) / factor;

    std::vector<int> sums(small.width * small.height);
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            sums[(y + offsetY) / factor * small.width + (x + offsetX) / factor] += large.coverage[y * large.width + x];
    for (const int sum : sums) small.coverage.push_back(static_cast<std::uint8_t>(sum / (factor * factor)));
    return small;
}

} // namespace

const Font& Font::named(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Font>> families;
    if (const auto known = families.find(name); known != families.end()) return *known->second;

    const std::string resource = name.empty() ? "Fonts/Default" : name;
    const std::optional<std::string> description = resources::text(resource + ".yaml");
    if (!description) throw std::runtime_error("There is no font " + resource);
    const std::string alias = YAML::Load(*description)["same_as"].as<std::string>("");
    // The family is built before the map entry is made, so a constructor that throws leaves no
    // null entry behind.
    if (alias.empty()) return *(families[name] = std::make_shared<FontFamily>(*description));
    // Loads the target first, so that at() finds it. Both names then share one family and its
    // caches; a chain of aliases has to end at a family with faces.
    named(alias);
    return *(families[name] = families.at(alias));
}

FontFamily::FontFamily(const std::string& description) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    const YAML::Node family = YAML::Load(description);
    // The order of the faces is the order of preference. There must be at least one, since
    // metricsOf falls back on the last.
    for (const YAML::Node& face : family["faces"])
        faces.push_back({face["file"].as<std::string>(), face["scale"].as<float>(1), face["spread"].as<float>(0)});
}

TTF_Font* FontFamily::Face::atSize(int pixels) const {
    if (!font) {
        font.reset(required(TTF_OpenFont(file.c_str(), pixels), file.c_str()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    TTF_SetFontSize(font.get(), pixels);
    return font.get();
}

const FontFamily::Metrics& FontFamily::metricsOf(char32_t character) const {
    if (const auto known = metrics.find(character); known != metrics.end()) return known->second;

    const auto provider = std::ranges::find_if(
        faces, [character](const Face& face) { return TTF_GlyphIsProvided32(face.atSize(MEASURING_SIZE), character); });
    // A character that no face has is measured and drawn with the last one, but hasGlyph reports
    // false.
    const Face& face = provider == faces.end() ? faces.back() : *provider;
    int advance = 0;
    TTF_GlyphMetrics32(face.atSize(MEASURING_SIZE), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return metrics[character] = {&face, face.scale * advance / MEASURING_SIZE, provider != faces.end()};
}

GlyphBitmap FontFamily::rasterize(char32_t character, float size, float spread, int subpixel) const {
    // Has to come before atSize: metricsOf may set this same font to the measuring size.
    const Face& face = *metricsOf(character).face;
    const int factor = size > LARGEST_SUPERSAMPLED ? 1 : SUBPIXELS;
    TTF_Font* font = face.atSize(std::max(1, static_cast<int>(std::lround(size * face.scale * factor))));

    GlyphBitmap glyph = renderInk(font, character);
    if (glyph.coverage.empty()) return glyph;
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // Shifts by thirds of a pixel: at factor 3 a subpixel of 2 moves two enlarged pixels, at
    // factor 1 it rounds to none.
    glyph.left = minX + subpixel * factor / SUBPIXELS;
    glyph.top = -maxY;

    if (const int radius = static_cast<int>(std::lround((spread + face.spread * size) * factor)); radius > 0) {
        TTF_SetFontOutline(font, radius);
        glyph = thicken(glyph, renderInk(font, character));
        // The font is shared by later calls, which would otherwise draw their fill as an outline.
        TTF_SetFontOutline(font, 0);
    }
    return shrink(glyph, factor);
}
