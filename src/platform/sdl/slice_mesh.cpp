/*
 * Divides a sliced sprite into three by three pieces, so that its borders keep their size while
 * the middle stretches. Cuts works out one axis, in texels and in drawn units; sliceMesh combines
 * two of them into quads of pixel positions and texture coordinates.
 */
#include "platform/sdl/slice_mesh.h"

#include <algorithm>
#include <cmath>

namespace {

// Upright or turned by a quarter: either way the sprite's edges run along pixel rows and columns.
bool isOnPixelGrid(const Affine& transform) {
    constexpr float flat = 1e-4f;
    return (std::abs(transform.axisX.y) < flat && std::abs(transform.axisY.x) < flat) ||
           (std::abs(transform.axisX.x) < flat && std::abs(transform.axisY.y) < flat);
}

/// The texel edge that a side of a piece samples to; the sprite's own edges are sampled whole.
float SampledEdge(const int* cuts, int piece, int side, float size) {
    const int from = cuts[piece], to = cuts[piece + 1];
    // The limit keeps the two sides of a thin piece from crossing: a middle from 10 to 20 samples
    // 10.5 to 19.5, one from 10 to 11 samples 10.5 at both sides.
    const float inset = std::min(0.5f, (to - from) / 2.f);
    const float edge = side == 0 ? (piece == 0 ? from : from + inset) : (piece == 2 ? to : to - inset);
    return edge / size;
}

} // namespace

Cuts::Cuts(float spriteSize, float border, float farBorder, float drawnSize, int texels) {
    // Borders of 30 and 30 in a drawn size of 40 shrink to 20 each, which leaves no middle.
    const float squeeze = border + farBorder > drawnSize ? drawnSize / (border + farBorder) : 1;
    const float texelsPerUnit = texels / spriteSize;
    source[0] = 0, source[1] = static_cast<int>(std::floor(border * texelsPerUnit + 0.5f));
    source[2] = texels - static_cast<int>(std::floor(farBorder * texelsPerUnit + 0.5f)), source[3] = texels;
    place[0] = 0, place[1] = border * squeeze, place[2] = drawnSize - farBorder * squeeze, place[3] = drawnSize;
    // A middle that shrank to nothing in a small texture still needs a texel to stretch.
    if (source[2] <= source[1]) source[2] = (source[1] = std::clamp(source[1] - 1, 0, texels - 1)) + 1;
}

std::vector<SliceCorner> sliceMesh(const Cuts& columns, const Cuts& rows, Vec2 textureSize, const Affine& toPixels) {
    const bool isSnapped = isOnPixelGrid(toPixels);
    const auto pixelAt = [&](float x, float y) {
        const Vec2 pixel = toPixels.point({x, y});
        return isSnapped ? Vec2(std::floor(pixel.x + 0.5f), std::floor(pixel.y + 0.5f)) : pixel;
    };
    std::vector<SliceCorner> corners;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Whole pieces are skipped, so the corners stay in groups of four, which paintSliced
            // needs for its indices.
            if (columns.place[x + 1] <= columns.place[x] || rows.place[y + 1] <= rows.place[y]) continue;
            for (const int down : {0, 1})
                for (const int across : {0, 1})
                    corners.push_back({pixelAt(columns.place[x + across], rows.place[y + down]),
                                       {SampledEdge(columns.source, x, across, textureSize.x),
                                        SampledEdge(rows.source, y, down, textureSize.y)}});
        }
    return corners;
}
