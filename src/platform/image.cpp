/*
 * Scales, crops and pastes RGBA images, and wraps an image as a sprite. Scaling works out the
 * source pixels and weights for every target column and row once, then blends each pixel from one
 * pair of them; cropping is a paste at a negative offset.
 */
#include "platform/image.h"

#include <cstring>

namespace {

constexpr int CHANNELS = 4, ALPHA = 3;

/// The source pixels that one target pixel covers along an axis, with a tent's weights.
struct Footprint {
    int first;
    std::vector<float> weights;
};

std::vector<Footprint> footprints(int sourceSize, int targetSize) {
    const float step = static_cast<float>(sourceSize) / targetSize;
    // At least 1, so that enlarging still finds a source pixel for every target.
    const float radius = std::max(step * 0.75f, 1.f);
    std::vector<Footprint> result;
    for (int target = 0; target < targetSize; ++target) {
        // Pixel centres lie at halves. Going from 4 to 2 pixels, step is 2 and radius 1.5, so
        // target 0 has its centre at 0.5 and takes sources 0 and 1 with weight 0.67 each.
        const float center = (target + 0.5f) * step - 0.5f;
        Footprint footprint{std::max(0, static_cast<int>(std::floor(center - radius)) + 1), {}};
        for (int source = footprint.first; source < sourceSize && source < center + radius; ++source)
            footprint.weights.push_back(1 - std::abs(source - center) / radius);
        result.push_back(std::move(footprint));
    }
    return result;
}

/// Colours are weighted by their alpha, so that what cannot be seen does not tint what can.
void blendPixel(const Image& source, const Footprint& columns, const Footprint& rows, std::uint8_t* out) {
    float sum[CHANNELS] = {}, total = 0;
    const std::uint8_t* row = source.pixels.data() + (rows.first * source.width + columns.first) * CHANNELS;
    for (const float rowWeight : rows.weights) {
        const std::uint8_t* pixel = row;
        for (const float columnWeight : columns.weights) {
            const float weight = rowWeight * columnWeight, visible = weight * pixel[ALPHA];
            for (int channel = 0; channel < ALPHA; ++channel) sum[channel] += pixel[channel] * visible;
            sum[ALPHA] += visible;
            total += weight;
            pixel += CHANNELS;
        }
        row += source.width * CHANNELS;
    }
    // Nothing visible: the pixel stays transparent, and the division by zero below is avoided.
    if (sum[ALPHA] <= 0) return;
    for (int channel = 0; channel < ALPHA; ++channel)
        out[channel] = static_cast<std::uint8_t>(sum[channel] / sum[ALPHA] + 0.5f);
    // Dividing by `total` makes up for weights cut off at the edges. Opaque red and clear green in
    // equal parts give pure red with alpha 128.
    out[ALPHA] = static_cast<std::uint8_t>(sum[ALPHA] / total + 0.5f);
}

} // namespace

// Negative sizes become 0. `this->width` is the clamped member, not the parameter.
Image::Image(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height * CHANNELS) {}

Image Image::scaled(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Image result(newWidth, newHeight);
    if (pixels.empty() || result.pixels.empty()) return result;

    const std::vector<Footprint> columns = footprints(width, newWidth);
    std::uint8_t* out = result.pixels.data();
    for (const Footprint& rows : footprints(height, newHeight))
        for (const Footprint& column : columns) {
            blendPixel(*this, column, rows, out);
            out += CHANNELS;
        }
    return result;
}

Image Image::cropped(int left, int top, int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    result.paste(*this, -left, -top);
    return result;
}

void Image::paste(const Image& source, int left, int top) {
    const int firstColumn = std::max(left, 0), columns = std::min(left + source.width, width) - firstColumn;
    // A negative count would turn into a huge size in memcpy.
    if (columns <= 0) return;
    for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y)
        std::memcpy(&pixels[(y * width + firstColumn) * CHANNELS],
                    &source.pixels[((y - top) * source.width + firstColumn - left) * CHANNELS], columns * CHANNELS);
}

SpriteRef makeSprite(Image image) {
    // Read before the image is moved away.
    const Vec2 size(image.width, image.height);
    return std::make_shared<Sprite>(Sprite{.size = size, .pivot = size / 2, .image = std::move(image)});
}
