#include "platform/resources.h"
#include "support/test_engine.h"

#include <cstdlib>

namespace {

Image RoomSized(const std::string& path) {
    const std::optional<Bytes> png = resources::bytes(path + ".png");
    if (!png) throw std::runtime_error("There is no picture " + path);
    const Image drawn = Image::decodePng(*png).value();
    // The room is most often seen in a window of half the design size.
    return drawn.scaled(drawn.width / 2, drawn.height / 2);
}

/// The pixels that a player would see change from one picture to the other.
int VisiblyChanged(const Image& from, const Image& to) {
    constexpr int SEEN = 40;
    int changed = 0;
    for (size_t at = 0; at + 3 < from.pixels.size(); at += 4) {
        int most = 0;
        for (size_t channel = at; channel < at + 4; ++channel)
            most = std::max(most, std::abs(int(from.pixels[channel]) - int(to.pixels[channel])));
        changed += most > SEEN;
    }
    return changed;
}

TEST(Art, EachLevelOfTheDispenserIsToldApartInTheRoom) {
    const std::array<Image, 4> levels{RoomSized("Images/Rooms/dispenser_0"), RoomSized("Images/Rooms/dispenser_1"),
                                      RoomSized("Images/Rooms/dispenser_2"), RoomSized("Images/Rooms/dispenser")};
    // About a fifth of the window, which is some 1,600 pixels at that size.
    constexpr int STEP = 300;
    for (size_t level = 1; level < levels.size(); ++level) {
        ASSERT_EQ(levels[level].pixels.size(), levels[0].pixels.size());
        EXPECT_GE(VisiblyChanged(levels[level - 1], levels[level]), STEP) << "level " << level;
    }
}

/// Of the pixels that a silhouette of that picture shows at the notebook's size, how many the other does not.
int SilhouetteChanged(const Image& from, const Image& to) {
    constexpr int SOLID = 128;
    int changed = 0;
    for (size_t alpha = 3; alpha < from.pixels.size(); alpha += 4)
        changed += (from.pixels[alpha] >= SOLID) != (to.pixels[alpha] >= SOLID);
    return changed;
}

struct Point {
    int x, y;
};

/// The solid pixels of a silhouette that its convex hull leaves out, and those that it holds: a plain dome, with
/// nothing that sticks out of it, leaves almost none.
std::pair<int, int> HullGapAndArea(const Image& face) {
    constexpr int SOLID = 128;
    const auto isSolid = [&](int x, int y) { return face.pixels[size_t(y * face.width + x) * 4 + 3] >= SOLID; };
    List<Point> points;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x)
            if (isSolid(x, y)) points.push_back({x, y});
    const auto turn = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    // Andrew's monotone chain; the points are already in order of y, then x, which serves as well as x, then y.
    List<Point> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const int start = hull.count();
        for (int at = 0; at < points.count(); ++at) {
            const Point point = points[pass == 0 ? at : points.count() - 1 - at];
            while (hull.count() >= start + 2 && turn(hull[hull.count() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
    }
    const auto isInHull = [&](int x, int y) {
        for (int at = 0; at < hull.count(); ++at)
            if (turn(hull[at], hull[(at + 1) % hull.count()], {x, y}) < 0) return false;
        return true;
    };
    int gap = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) gap += !isSolid(x, y) && isInHull(x, y);
    return {gap, points.count()};
}

TEST(Art, EachGuestOfTheNotebookHasASilhouetteOfItsOwn) {
    constexpr int GUEST_FACES = 14, BOOK_SIDE = 64;
    List<Image> faces;
    for (int guest = 0; guest < GUEST_FACES; ++guest) {
        const Image face = RoomSized(fmt::format("Images/Inus/Face/Guest/guest_{:02}", guest));
        faces.push_back(face.scaled(BOOK_SIDE, BOOK_SIDE));
    }
    // Ears, a horn, a prop or a ring give a silhouette its notches; a bare head is only a dome.
    for (int guest = 0; guest < GUEST_FACES; ++guest) {
        const auto [gap, area] = HullGapAndArea(faces[guest]);
        EXPECT_GE(gap * 64, area) << "guest " << guest << " is a plain dome";
    }
    // Some 5 percent of the card's picture, such as a prop that sticks out, and not a stray curl.
    constexpr int APART = BOOK_SIDE * BOOK_SIDE / 20;
    for (int one = 0; one < GUEST_FACES; ++one)
        for (int other = one + 1; other < GUEST_FACES; ++other)
            EXPECT_GE(SilhouetteChanged(faces[one], faces[other]), APART) << one << " and " << other;
}

} // namespace
