/*
 * Turns a draw list into calls to an SDL renderer. paint first fixes the mapping from world to
 * pixels with placeView, then sets a clip for each item and hands itself to the item's renderer,
 * for which paintSprite, paintText and paintTriangles are the way back in. Sprites and glyphs
 * fetch their textures from the caches and mostly end in copy, while wedges, loose triangles and
 * sliced sprites on a graphics card are drawn as geometry. Tint, clip and mapping are state that
 * outlasts a call, so each is set again before it is relied on.
 */
#include "platform/sdl/sdl_painter.h"

#include "platform/label.h"
#include "platform/sdl/slice_mesh.h"
#include "platform/text.h"

namespace {

/// Sprites and glyphs are stored from the top down, the world runs upward.
constexpr Affine FLIP_Y{{1, 0}, {0, -1}, {}};
/// In font sizes. Kanji have little room between their strokes.
constexpr float BOLD_SPREAD = 0.02f, JAPANESE_BOLD_SPREAD = 0.006f;
/// In pixels. Larger text is stretched from this size.
constexpr float LARGEST_GLYPH = 300;

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, so a shape rounds alike
// wherever it lies. The clamp keeps huge values within what an int can hold.
int nearest(float value) {
    return static_cast<int>(std::floor(std::clamp(value, -1e6f, 1e6f) + 0.5f));
}

/// Rounds the edges and not the size, so that rectangles that touch still touch.
SDL_Rect snapped(const Rect& rect) {
    // Widths of 1.5 starting at 0 and at 1.5 become 0 to 2 and 2 to 3: no gap and no overlap.
    const int left = nearest(rect.x), top = nearest(rect.y);
    return {left, top, nearest(rect.max().x) - left, nearest(rect.max().y) - top};
}

// Channels may lie outside 0 to 1, as paintSprite doubles them: 1.6 gives 408, which is cut to
// 255.
SDL_Color toBytes(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(nearest(value * 255), 0, 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The tint stays on the texture, which other items share, so it has to be set before every copy.
void tint(SDL_Texture& texture, Color color) {
    const SDL_Color bytes = toBytes(color);
    SDL_SetTextureColorMod(&texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(&texture, bytes.a);
}

// A mirrored transform counts as upright, a quarter turn does not; copy deals with the mirroring.
bool isUpright(const Affine& transform) {
    return std::abs(transform.axisX.y) < 1e-4f && std::abs(transform.axisY.x) < 1e-4f;
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer) : renderer(renderer), textures(renderer), glyphs(renderer) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, it is treated as one that is not software.
    isSoftware = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Everything that uses worldToPixels or viewInPixels needs this to have run for the current list.
// The top of the view lands on the top of the area: a view from (-8, -4.5) to (8, 4.5) in 1600 by
// 900 pixels has a scale of 100 and its origin at (800, 450), so y = 4.5 comes out at 0.
void SdlPainter::placeView(const DrawList& list, const SDL_Rect& area) {
    const Vec2 scale(area.w / list.view.width, area.h / list.view.height);
    worldToPixels = {
        {scale.x, 0}, {0, -scale.y}, {area.x - list.view.x * scale.x, area.y + list.view.max().y * scale.y}};
    viewInPixels = worldToPixels.bounds(list.view);
}

void SdlPainter::paint(const DrawList& list, const SDL_Rect& area) {
    placeView(list, area);

    const SDL_Color background = toBytes(list.background);
    // Without blending, the background replaces whatever the area held, even if its own alpha is
    // below 1.
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer, &area);
    // Triangles without a texture take their blending from this draw mode.
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);

    // Nothing under an opaque cover of the whole view, such as the fader at black, is painted or loaded: a screen
    // can come up behind it while its pictures are made ready a few at a time.
    const auto cover = std::ranges::find_if(list.items.rbegin(), list.items.rend(),
                                            [&](const DrawItem& item) { return covers(item, list.view); });
    for (auto item = cover == list.items.rend() ? list.items.begin() : std::prev(cover.base());
         item != list.items.end(); ++item)
        paintItem(*item, area);
    // A clip left behind would also cut off the next background fill.
    SDL_RenderSetClipRect(&renderer, nullptr);
    // This may drop textures, so it has to follow the last item.
    textures.endFrame();
}

bool SdlPainter::covers(const DrawItem& item, const Rect& view) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(item.renderer);
    // A wrong no only costs time, while a wrong yes would lose what lies below. A turned mesh is
    // refused because its bounds reach beyond its shape.
    if (!mesh || item.mask || mesh->color.a < 1 || !isUpright(item.toWorld)) return false;
    const Rect bounds = item.toWorld.bounds(mesh->localBounds());
    if (!bounds.contains(view.min()) || !bounds.contains(view.max())) return false;
    // Its triangles fill its bounds when their areas add up to it; those of the fills that cover do not overlap.
    float area = 0;
    // Indices left over after the last full triangle are ignored.
    for (int at = 0; at + 2 < mesh->triangles.count(); at += 3) {
        const Vec2 a = mesh->vertices[mesh->triangles[at]], b = mesh->vertices[mesh->triangles[at + 1]],
                   c = mesh->vertices[mesh->triangles[at + 2]];
        // Half the cross product of two sides; abs makes the winding irrelevant. Two halves of a 4
        // by 2 rectangle add up to 8 and pass the 7.992 asked for below, while one alone gives 4
        // and fails.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    const Rect local = mesh->localBounds();
    return area >= local.width * local.height * 0.999f;
}

Image SdlPainter::render(const DrawList& list, int width, int height) {
    const TexturePtr target(required(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), "capture"));
    SDL_SetRenderTarget(&renderer, target.get());
    paint(list, {0, 0, width, height});
    Image image(width, height);
    // Reads from the current target, so it must come before the target is set back.
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    SDL_SetRenderTarget(&renderer, nullptr);

    // Blending may leave alpha a little short of opaque, which a photo should not show.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels.data()[alpha] = SDL_ALPHA_OPAQUE;
    return image;
}

// Walks all items, even those under a cover that paint would skip, and goes on after one that is
// not ready, so that the others can be started too.
bool SdlPainter::prepare(const DrawList& list, int width, int height, float mostPixels) {
    placeView(list, {0, 0, width, height});
    bool isReady = true;
    // The limit is tested before an upload and can be passed by one picture: with 1,000,000
    // allowed and pictures of 600,000, the second still goes up and the third waits.
    float uploaded = 0;
    for (const DrawItem& item : list.items) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer);
        if (!sprite || !sprite->sprite) continue;
        // paintSprite adds a flip to this transform, but that leaves the axis lengths alone, so
        // both ask the cache for the same size.
        const float scale = scaleOf(*sprite, worldToPixels * item.toWorld);
        // At least one at a time, however large; the rest are only started.
        if (!textures.prepare(sprite->sprite, scale, TextureCache::Style::Plain, uploaded == 0 || uploaded < mostPixels,
                              uploaded))
            isReady = false;
    }
    return isReady;
}

// Inside the mask one clip is enough; outside it, the item is painted once for each strip around
// the hole.
void SdlPainter::paintItem(const DrawItem& item, const SDL_Rect& area) {
    if (!item.mask) return paintClipped(item, area);

    const SDL_Rect maskArea = snapped(worldToPixels.bounds(*item.mask));
    SDL_Rect inside;
    // An empty mask overlaps nothing: an item meant for the inside vanishes, any other is painted
    // in full. `inside` is only read when this is true.
    const bool overlaps = !item.mask->empty() && SDL_IntersectRect(&maskArea, &area, &inside);
    if (item.renderer->mask == MaskInteraction::Inside) {
        if (overlaps) paintClipped(item, inside);
        return;
    }
    if (!overlaps) return paintClipped(item, area);

    // The strips do not overlap, so translucent items are not blended twice. In a 100 by 100 area
    // with a 40 by 50 hole at (20, 30), they are 100 by 30 above, 100 by 20 below, 20 by 50 left
    // and 40 by 50 right.
    const int right = inside.x + inside.w, bottom = inside.y + inside.h;
    paintClipped(item, {area.x, area.y, area.w, inside.y - area.y});
    paintClipped(item, {area.x, bottom, area.w, area.y + area.h - bottom});
    paintClipped(item, {area.x, inside.y, inside.x - area.x, inside.h});
    paintClipped(item, {right, inside.y, area.x + area.w - right, inside.h});
}

void SdlPainter::paintClipped(const DrawItem& item, const SDL_Rect& clip) {
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(&renderer, &clip);
    item.renderer->paint(*this, item);
}

void SdlPainter::paintSprite(const SpriteRenderer& sprite, const Affine& toWorld) {
    const Rect bounds = sprite.localBounds();
    // Leads from a space that starts at the picture's top left with y running down to the sprite's
    // own, where y runs up. With bounds from (-2, -1) to (2, 1), (0, 0) goes to (-2, 1); flipX
    // sends it to (2, 1) and lets x run backwards.
    const Affine fromTopLeft{{sprite.flipX ? -1 : 1, 0},
                             {0, sprite.flipY ? 1 : -1},
                             {sprite.flipX ? bounds.max().x : bounds.x, sprite.flipY ? bounds.y : bounds.max().y}};
    const Affine toPixels = worldToPixels * toWorld * fromTopLeft;
    const Color color = sprite.color;
    if (!sprite.whitening) return paintPicture(sprite, toPixels, TextureCache::Style::Plain, color);

    // Here 0.5 leaves the picture as it is. 0.25 darkens it to half; 0.75 is cut to full colour
    // here, and the remaining 0.5 is added as a white silhouette below.
    paintPicture(sprite, toPixels, TextureCache::Style::Plain, {color.r * 2, color.g * 2, color.b * 2, color.a});
    const Color glow(color.r * 2 - 1, color.g * 2 - 1, color.b * 2 - 1, color.a);
    if (std::max({glow.r, glow.g, glow.b}) > 0.01f)
        paintPicture(sprite, toPixels, TextureCache::Style::Silhouette, glow);
}

float SdlPainter::scaleOf(const SpriteRenderer& sprite, const Affine& toPixels) {
    const Sprite& picture = *sprite.sprite;
    const Vec2 size = sprite.drawnSize();
    const bool isSliced = picture.sliceLeft + picture.sliceRight + picture.sliceTop + picture.sliceBottom > 0;
    // Slicing keeps the borders at their own size, so a sliced picture counts as unstretched.
    const Vec2 stretch = isSliced ? Vec2(1, 1) : Vec2(size.x / picture.size.x, size.y / picture.size.y);
    // The larger axis decides, so that neither is short of detail: 400 by 200 drawn as 100 by 100
    // at 2 pixels a unit gives 0.5 and 1, hence 1.
    return std::max(toPixels.axisX.length() * stretch.x, toPixels.axisY.length() * stretch.y);
}

void SdlPainter::paintPicture(const SpriteRenderer& sprite, const Affine& toPixels, TextureCache::Style style,
                              Color color) {
    const Sprite& picture = *sprite.sprite;
    const Vec2 size = sprite.drawnSize();
    const bool isSliced = picture.sliceLeft + picture.sliceRight + picture.sliceTop + picture.sliceBottom > 0;

    const TextureCache::Texture& found = textures.find(sprite.sprite, scaleOf(sprite, toPixels), style);
    SDL_Texture& texture = *found.texture;
    // Silhouettes are cached apart from plain pictures, so this does not change how the latter
    // blend.
    if (style == TextureCache::Style::Silhouette) SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_ADD);
    // Goes before slicing: a partly filled sprite is stretched as a whole, borders included.
    if (sprite.fillAmount < 1) return paintWedge(sprite, texture, toPixels, color);

    tint(texture, color);
    const SDL_Rect whole{0, 0, found.width, found.height};
    const Rect place{0, 0, size.x, size.y};
    // A dimming fill is many screens large, and without a graphics card all of it would be stretched.
    if (found.isOneColor && isUpright(toPixels))
        return copy(texture, whole, toPixels.bounds(place).intersection(viewInPixels), {});
    if (!isSliced) return copy(texture, whole, place, toPixels);

    // The texture may be a reduced copy of the picture, so borders are converted by its real width
    // and height.
    const Cuts columns(picture.size.x, picture.sliceLeft, picture.sliceRight, size.x, found.width);
    const Cuts rows(picture.size.y, picture.sliceTop, picture.sliceBottom, size.y, found.height);
    paintSliced(texture, columns, rows, {static_cast<float>(found.width), static_cast<float>(found.height)}, toPixels,
                color);
}

void SdlPainter::paintSliced(SDL_Texture& texture, const Cuts& columns, const Cuts& rows, Vec2 texels,
                             const Affine& toPixels, Color color) {
    // The software renderer does not filter beyond a piece, and draws a mesh less faithfully than a copy.
    if (isSoftware) {
        // Relies on the tint that paintPicture has already set. Neighbours share their edges,
        // which copy rounds alike when upright.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                copy(texture,
                     {columns.source[x], rows.source[y], columns.source[x + 1] - columns.source[x],
                      rows.source[y + 1] - rows.source[y]},
                     {columns.place[x], rows.place[y], columns.place[x + 1] - columns.place[x],
                      rows.place[y + 1] - rows.place[y]},
                     toPixels);
        return;
    }
    const SDL_Color bytes = toBytes(color);
    std::vector<SDL_Vertex> vertices;
    for (const SliceCorner& corner : sliceMesh(columns, rows, texels, toPixels))
        vertices.push_back({{corner.pixel.x, corner.pixel.y}, bytes, {corner.texture.x, corner.texture.y}});
    std::vector<int> indices;
    // Four corners make two triangles, 0 1 2 and 1 3 2, which share the diagonal from top right to
    // bottom left.
    for (int first = 0; first < static_cast<int>(vertices.size()); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    // The colour travels in the vertices instead.
    tint(texture, Color::white());
    if (!indices.empty())
        SDL_RenderGeometry(&renderer, &texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
}

void SdlPainter::paintWedge(const SpriteRenderer& sprite, SDL_Texture& texture, const Affine& toPixels, Color color) {
    // `share` runs from 0 to 1 across the drawn picture and serves as the texture coordinate too.
    const auto vertexAt = [&](Vec2 share) {
        const Vec2 pixel = toPixels.point(share * sprite.drawnSize());
        return SDL_Vertex{{pixel.x, pixel.y}, toBytes(color), {share.x, share.y}};
    };
    const auto vertexOnEdge = [&](float turns) {
        const Vec2 outward(std::sin(turns * 360 * RADIANS_PER_DEGREE), -std::cos(turns * 360 * RADIANS_PER_DEGREE));
        // Dividing by the longer component pushes the point from a circle out to the square's
        // edge. Turns start at the top and go clockwise unless flipped: 0 gives (0.5, 0), and
        // 0.125 gives the corner (1, 0).
        return vertexAt(Vec2(0.5, 0.5) + outward * (0.5f / std::max(std::abs(outward.x), std::abs(outward.y))));
    };

    // In eighths of a turn, so that no triangle cuts a corner.
    std::vector<SDL_Vertex> fan;
    // A fill of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3; a fill of 0 makes none.
    for (float from = 0; from < sprite.fillAmount; from += 0.125f)
        fan.insert(fan.end(), {vertexAt({0.5, 0.5}), vertexOnEdge(from),
                               vertexOnEdge(std::min(from + 0.125f, sprite.fillAmount))});
    tint(texture, Color::white());
    if (!fan.empty()) SDL_RenderGeometry(&renderer, &texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void SdlPainter::copy(SDL_Texture& texture, const SDL_Rect& source, const Rect& place, const Affine& toPixels) {
    if (SDL_RectEmpty(&source) || place.empty()) return;
    if (isUpright(toPixels)) {
        const SDL_Rect target = snapped(toPixels.bounds(place));
        if (SDL_RectEmpty(&target)) return;
        // The bounds have lost the direction of the axes, so mirroring is passed on as flips.
        const int flip =
            (toPixels.axisX.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toPixels.axisY.y < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(&renderer, &texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // SDL turns a rectangle about its centre, so it gets the unturned one, placed around the
    // transformed centre.
    const Rect target = Rect::around(toPixels.point(place.center()),
                                     place.size() * Vec2(toPixels.axisX.length(), toPixels.axisY.length()));
    const SDL_FRect targetRect{target.x, target.y, target.width, target.height};
    // The angle follows the x axis, which leaves any mirroring to the y axis: a sideways mirror
    // comes out as 180 degrees and a vertical flip.
    const double degrees = std::atan2(toPixels.axisX.y, toPixels.axisX.x) / RADIANS_PER_DEGREE;
    SDL_RenderCopyExF(&renderer, &texture, &source, &targetRect, degrees, nullptr,
                      toPixels.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlPainter::paintText(const Label& label, const Affine& toWorld) {
    const Affine toPixels = worldToPixels * toWorld;
    const TextLayout& layout = label.layout();
    // All outlines go first, so that none covers the face of a nebouring glyph.
    if (label.outline > 0) {
        tint(glyphs.texture(), label.outlineColor.withAlpha(label.outlineColor.a * label.color.a));
        for (const PlacedGlyph& glyph : layout.glyphs)
            paintGlyph(label, glyph, toPixels, label.outline * layout.shrink);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A glyph's own colour replaces the label's but still fades with the label's alpha.
        tint(glyphs.texture(), glyph.color ? glyph.color->withAlpha(glyph.color->a * label.color.a) : label.color);
        paintGlyph(label, glyph, toPixels, 0);
    }
}

void SdlPainter::paintGlyph(const Label& label, const PlacedGlyph& placed, const Affine& toPixels, float spread) {
    constexpr int SUBPIXELS = FontFamily::SUBPIXELS;
    // At size 50 and 10 pixels a unit, the glyph would be 500 pixels high; a scale of 6 keeps it
    // at 300, and fromGlyph stretches it the rest of the way.
    const float scale = std::min(toPixels.axisY.length(), LARGEST_GLYPH / placed.size);
    // Also keeps a zero scale from the divisions below; written as a negation, it turns away NaN
    // too.
    if (!(placed.size * scale >= 1)) return;
    if (label.bold) spread += placed.size * (isJapanese(placed.character) ? JAPANESE_BOLD_SPREAD : BOLD_SPREAD);

    // From the glyph's own pixels to the screen's: a plain shift unless the text is turned or stretched.
    Affine fromGlyph = toPixels * Affine{{1 / scale, 0}, {0, 1 / scale}, placed.origin} * FLIP_Y;
    int subpixel = 0;
    if (isUpright(fromGlyph)) {
        const int thirds = nearest(fromGlyph.origin.x * SUBPIXELS);
        // The second addition keeps the remainder from being negative. Were SUBPIXELS 3, x = 10.4
        // would give 31 thirds, so pixel 10 and subpixel 1, and x = -0.4 would give -1, so pixel
        // -1 and subpixel 2.
        subpixel = (thirds % SUBPIXELS + SUBPIXELS) % SUBPIXELS;
        fromGlyph.origin = {(thirds - subpixel) / SUBPIXELS, nearest(fromGlyph.origin.y)};
    }
    // Size and spread are rounded to steps of 1 / SUBPIXELS pixel, so that nearly equal requests
    // share one glyph.
    const GlyphAtlas::Glyph& glyph =
        glyphs.find({static_cast<const FontFamily*>(label.layout().font), placed.character,
                     nearest(placed.size * scale * SUBPIXELS), nearest(spread * scale * SUBPIXELS), subpixel});
    const Vec2 corner(glyph.left, glyph.top), size(glyph.source.w, glyph.source.h);
    copy(glyphs.texture(), glyph.source, {corner.x, corner.y, size.x, size.y}, fromGlyph);
}

// Each three corners in a row form a triangle.
void SdlPainter::paintTriangles(std::span<const Vec2> corners, Color color, const Affine& toWorld) {
    const Affine toPixels = worldToPixels * toWorld;
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 corner : corners) {
        const Vec2 pixel = toPixels.point(corner);
        vertices.push_back({{pixel.x, pixel.y}, toBytes(color), {}});
    }
    if (!vertices.empty())
        SDL_RenderGeometry(&renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}
