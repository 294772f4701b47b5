#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <type_traits>

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

template <class T>
concept Numeric = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Takes any mix of ints and floats, since the game lays things out in whole design pixels.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Numeric auto x, Numeric auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    bool operator==(const Vec2&) const = default;
};

/// A position in design pixels: y runs up, and a smaller z is nearer.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Numeric auto x, Numeric auto y) : Vec3(x, y, 0) {}
    constexpr Vec3(Numeric auto x, Numeric auto y, Numeric auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    constexpr Vec3(Vec2 xy, Numeric auto z) : Vec3(xy.x, xy.y, z) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    bool operator==(const Vec3&) const = default;
};

/// An upright rectangle; x and y are its smallest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Rect intersection(const Rect& o) const {
        const float left = std::max(x, o.x), bottom = std::max(y, o.y);
        return {left, bottom, std::min(x + width, o.x + o.width) - left, std::min(y + height, o.y + o.height) - bottom};
    }
    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a = 1)
        : r(static_cast<float>(r)), g(static_cast<float>(g)), b(static_cast<float>(b)), a(static_cast<float>(a)) {}

    static constexpr Color white() { return {}; }
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> fromHex(std::string_view text);
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// A 2D transform: where the two unit axes and the origin end up.
struct Affine {
    Vec2 axisX{1, 0}, axisY{0, 1}, origin;

    constexpr Vec2 direction(Vec2 v) const { return axisX * v.x + axisY * v.y; }
    constexpr Vec2 point(Vec2 p) const { return direction(p) + origin; }
    constexpr float determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.axisX), direction(inner.axisY), point(inner.origin)};
    }
    /// A flattened transform has no inverse; it then only takes the origin away.
    Affine inverse() const;
    /// The upright rectangle around a transformed one.
    Rect bounds(const Rect& rect) const;
};
