#include "platform/sdl/slice_mesh.h"

#include <gtest/gtest.h>

namespace {

TEST(SliceMesh, PiecesMeetOnWholePixelsAndSampleOnlyThemselves) {
    // A 64-texel card with borders of 24 units, stretched to 301 x 212 at a scale that falls between pixels.
    const Cuts columns(64, 24, 24, 301.3f, 64), rows(64, 24, 24, 211.7f, 64);
    const Affine upright{{0.5137f, 0}, {0, 0.5137f}, {10.3f, 7.61f}};
    const Affine quarterTurned{{0, 0.5137f}, {-0.5137f, 0}, {210.3f, 7.61f}};
    for (const Affine& toPixels : {upright, quarterTurned}) {
        const std::vector<SliceCorner> mesh = sliceMesh(columns, rows, {64, 64}, toPixels);
        ASSERT_EQ(mesh.size(), 36);
        const auto corner = [&](int column, int row, int across, int down) {
            return mesh[(row * 3 + column) * 4 + down * 2 + across];
        };
        for (const SliceCorner& each : mesh)
            EXPECT_TRUE(each.pixel.x == std::floor(each.pixel.x) && each.pixel.y == std::floor(each.pixel.y));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column) {
                EXPECT_EQ(corner(column, row, 1, 1).pixel, corner(column + 1, row, 0, 1).pixel);
                EXPECT_EQ(corner(row, column, 0, 1).pixel, corner(row, column + 1, 0, 0).pixel);
            }

        // The border ends half a texel before the cut at texel 24, the middle starts half a texel after it.
        EXPECT_FLOAT_EQ(corner(0, 1, 1, 0).texture.x, 23.5f / 64);
        EXPECT_FLOAT_EQ(corner(1, 1, 0, 0).texture.x, 24.5f / 64);
        EXPECT_FLOAT_EQ(corner(1, 1, 1, 1).texture.y, 39.5f / 64);
        EXPECT_FLOAT_EQ(corner(0, 0, 0, 0).texture.x, 0);
        EXPECT_FLOAT_EQ(corner(2, 2, 1, 1).texture.y, 1);
    }
}

} // namespace
