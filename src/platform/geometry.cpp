/*
 * Inverts and bounds 2D transforms, and reads colours from hex text.
 */
#include "platform/geometry.h"

#include <charconv>

Affine Affine::inverse() const {
    const float det = determinant();
    Affine result;
    if (det != 0) result = {Vec2(axisY.y, -axisX.y) / det, Vec2(-axisY.x, axisX.x) / det, {}};
    // Uses the axes just set: undoing a move means carrying the old origin through the inverted
    // axes and negating it.
    result.origin = result.direction(origin) * -1;
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    return Rect::around(point(rect.center()), {std::abs(axisX.x * rect.width) + std::abs(axisY.x * rect.height),
                                               std::abs(axisX.y * rect.width) + std::abs(axisY.y * rect.height)});
}

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits gain an opaque alpha: "#FF8000" becomes 0xFF8000FF, hence 255, 128, 0, 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return fromBytes(byte(24), byte(16), byte(8), byte(0));
}
