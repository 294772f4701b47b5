#pragma once

#include <vector>

#include "platform/geometry.h"

/// One axis of a sliced sprite: four cuts through its texture, and where they go.
struct Cuts {
    int source[4];
    float place[4];

    Cuts(float spriteSize, float border, float farBorder, float drawnSize, int texels);
};

struct SliceCorner {
    Vec2 pixel;
    /// From 0 to 1 across the texture.
    Vec2 texture;
};

/// The nine pieces of a sliced sprite, four corners each (top left, top right, bottom left, bottom right); an empty
/// piece is left out. `toPixels` starts from the sprite's top left with y running down, as in the texture.
///
/// Upright or turned by quarters, the corners lie on whole pixels, so that neighbours meet without a gap. A filtering
/// renderer reaches half a texel beyond where it samples: so no piece samples nearer than that to its neighbour, or
/// a stretched middle would take in a line of the border beside it.
std::vector<SliceCorner> sliceMesh(const Cuts& columns, const Cuts& rows, Vec2 textureSize, const Affine& toPixels);
