#include "platform/sdl/slice_mesh.h"

#include "platform/sdl/sdl_painter.h"
#include "support/test_engine.h"

#include <fmt/format.h>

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

/// A card drawn by the real painter, both with a graphics driver that filters (Mesa's, with no display and no
/// graphics card) and with the software renderer, at window sizes that put its pieces between pixels.
class SlicedSprite : public EngineTest {
protected:
    static constexpr float BORDER = 24;
    static constexpr Vec2 DRAWN{301.3f, 211.7f}, AT{0.37f, 0.61f};
    static constexpr Rect VIEW = Rect::around({}, {340, 240});

    void SetUp() override {
        // White borders around a dark middle, so that a border bleeding into the middle shows as a light line.
        Image card(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool isMiddle = x >= BORDER && x < 64 - BORDER && y >= BORDER && y < 64 - BORDER;
                const std::uint8_t shade = isMiddle ? 40 : 255;
                std::fill_n(card.pixels.data() + (y * 64 + x) * 4, 3, shade);
                card.pixels.data()[(y * 64 + x) * 4 + 3] = 255;
            }
        auto sprite = std::make_shared<Sprite>();
        sprite->size = {64, 64}, sprite->pivot = {32, 32}, sprite->image = std::move(card);
        sprite->sliceLeft = sprite->sliceTop = sprite->sliceRight = sprite->sliceBottom = BORDER;
        const Ref<SpriteRenderer> drawn = SceneNode::create("card")->add<SpriteRenderer>();
        drawn->sprite = std::move(sprite);
        drawn->size = DRAWN;
        drawn->node->localPosition = {AT.x, AT.y, 0};
    }

    /// What is wrong with the picture, pixel by pixel; empty when nothing is.
    static std::string faults(const Image& image) {
        const float perUnit = image.width / VIEW.width, margin = 1.5f / perUnit;
        // Which piece a coordinate falls in along one axis, or -1 too near a cut or outside the card.
        const auto piece = [margin](float local, float size) {
            const float cuts[4] = {-size / 2, -size / 2 + BORDER, size / 2 - BORDER, size / 2};
            for (const float cut : cuts)
                if (std::abs(local - cut) < margin) return -1;
            for (int p = 0; p < 3; ++p)
                if (local > cuts[p] && local < cuts[p + 1]) return p;
            return -1;
        };
        std::string found;
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Vec2 local(VIEW.x + (x + 0.5f) / perUnit - AT.x, VIEW.max().y - (y + 0.5f) / perUnit - AT.y);
                const bool isInside =
                    std::abs(local.x) < DRAWN.x / 2 - margin && std::abs(local.y) < DRAWN.y / 2 - margin;
                if (!isInside) continue;
                const std::uint8_t* rgb = image.pixels.data() + (y * image.width + x) * 4;
                const int column = piece(local.x, DRAWN.x), row = piece(local.y, DRAWN.y);
                const bool isGap = std::abs(rgb[2] - rgb[0]) > 12; // the blue behind the card
                const bool isWrong = column >= 0 && row >= 0 &&
                                     (column == 1 && row == 1 ? std::max({rgb[0], rgb[1], rgb[2]}) > 60
                                                              : std::min({rgb[0], rgb[1], rgb[2]}) < 230);
                if ((isGap || isWrong) && count++ < 3)
                    found += fmt::format("({}, {}) is {} {} {}; ", x, y, rgb[0], rgb[1], rgb[2]);
            }
        return count == 0 ? "" : fmt::format("{} pixels, such as {}", count, found);
    }

    std::string drawnBy(SDL_Renderer& renderer, int width, int height) {
        DrawList list = buildDrawList(running.scene, VIEW);
        list.background = {0, 0, 1};
        return faults(SdlPainter(renderer).render(list, width, height));
    }
};

TEST_F(SlicedSprite, ShowsNoSeamAtAnyWindowSize) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        const RendererPtr filtering(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        ASSERT_TRUE(filtering) << SDL_GetError();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(filtering.get(), &info);
        ASSERT_FALSE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;

        const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
        const RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
        for (const float pixelsPerUnit : {0.7f, 0.957f, 1.5f, 2.f, 3.13f}) {
            const int width = static_cast<int>(VIEW.width * pixelsPerUnit),
                      height = static_cast<int>(VIEW.height * pixelsPerUnit);
            EXPECT_EQ(drawnBy(*filtering, width, height), "") << info.name << " at " << width << " x " << height;
            EXPECT_EQ(drawnBy(*software, width, height), "") << "software at " << width << " x " << height;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
