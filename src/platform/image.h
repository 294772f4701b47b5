#pragma once

#include "platform/geometry.h"
#include "platform/table.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

/// Pixels in memory: four bytes each (red, green, blue, alpha), rows from the top.
struct Image {
    int width = 0, height = 0;
    Bytes pixels;

    Image() = default;
    /// Transparent all over.
    Image(int width, int height);

    /// The longest side of a picture that decodePng takes.
    static constexpr int LONGEST_SIDE = 8192;
    /// The longest PNG file that can hold such a picture: its pixels stored without compression, and an eighth more
    /// for the rows' filters and the format's chunks.
    static constexpr std::size_t MOST_PNG_BYTES = std::size_t{LONGEST_SIDE} * LONGEST_SIDE * 4 / 8 * 9;

    /// None for bytes that are not a PNG of a sane size.
    static std::optional<Image> decodePng(std::span<const std::uint8_t> bytes);
    Bytes encodePng() const;

    Image scaled(int newWidth, int newHeight) const;
    /// What lies outside this image comes out transparent.
    Image cropped(int left, int top, int newWidth, int newHeight) const;
    /// Copies `source` in, clipped to this image.
    void paste(const Image& source, int left, int top);
};

/// A picture that a SpriteRenderer can show. Sizes are in design pixels.
struct Sprite {
    /// The resource path; empty for a sprite made from an image.
    std::string name;
    Vec2 size;
    /// The point that lies on the node, from the top left.
    Vec2 pivot;
    /// The borders that keep their size when the sprite is stretched.
    float sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
    /// Only for a sprite made from an image.
    Image image;
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// One design pixel for each pixel, with the pivot in the centre.
SpriteRef makeSprite(Image image);
