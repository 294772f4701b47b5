/*
 * Turns PNG bytes into an Image and back through SDL_image. Decoding checks the size in the
 * header, reads the bytes in place and brings them to RGBA32; encoding wraps the image's own
 * pixels in a surface and collects the file in a growing buffer. A failure gives no image one way
 * and empty bytes the other.
 */
#include "platform/image.h"
#include "platform/sdl/sdl.h"

#include <SDL_image.h>

namespace {

constexpr std::uint32_t LONGEST_SIDE = Image::LONGEST_SIDE;

/// Looks at the header first, so that a damaged file cannot ask for gigabytes.
bool hasSaneSize(std::span<const std::uint8_t> png) {
    constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    // PNG stores numbers with the highest byte first: 0, 0, 1, 44 reads as 300.
    const auto number = [png](std::size_t at) {
        return std::uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    // The length comes first, since `number` reads up to index 23 without a check of its own.
    return png.size() >= HEIGHT_AT + 4 && number(WIDTH_AT) <= LONGEST_SIDE && number(HEIGHT_AT) <= LONGEST_SIDE;
}

/// A stream that appends to `bytes`.
Owned<SDL_RWops, SDL_FreeRW> streamInto(Bytes& bytes) {
    // Released with SDL_FreeRW, as SDL_RWclose would call a close function that is not set here.
    // `bytes` must outlive the stream.
    Owned<SDL_RWops, SDL_FreeRW> stream(required(SDL_AllocRW(), "stream"));
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        return count;
    };
    return stream;
}

} // namespace

std::optional<Image> Image::decodePng(std::span<const std::uint8_t> bytes) {
    if (!hasSaneSize(bytes)) return std::nullopt;
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SurfacePtr surface(IMG_LoadPNG_RW(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    // The surface's pitch may be wider than its pixels; the image's rows have no padding.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

Bytes Image::encodePng() const {
    Bytes bytes;
    if (pixels.empty()) return bytes;
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                                32, width * 4, SDL_PIXELFORMAT_RGBA32));
    // A file that was only partly written is dropped.
    if (!surface || IMG_SavePNG_RW(surface.get(), streamInto(bytes).get(), 0) != 0) bytes.clear();
    return bytes;
}
