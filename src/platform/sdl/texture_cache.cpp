#include "platform/sdl/texture_cache.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr std::size_t BUDGET_BYTES = 48 << 20;
constexpr int FRAMES_BETWEEN_SWEEPS = 30;
constexpr int MOST_HALVINGS = 4;
/// A picture is stretched up to this much before the next larger one is used.
constexpr float TOLERATED_STRETCH = 1.15f;

int halvingsFor(float scale) {
    int halvings = 0;
    while (halvings < MOST_HALVINGS && scale * (2 << halvings) <= TOLERATED_STRETCH) ++halvings;
    return halvings;
}

Image loadPixels(const Sprite& sprite, int halvings) {
    if (sprite.name.empty()) return sprite.image;
    // The content compiler ships large pictures at half size too, which is what most windows need.
    std::optional<Bytes> file = halvings > 0 ? resources::bytes(sprite.name + "@half.png") : std::nullopt;
    if (!file) file = resources::bytes(sprite.name + ".png");
    std::optional<Image> image = file ? Image::decodePng(*file) : std::nullopt;
    if (!image) LogFailure("Cannot read the picture " + sprite.name);
    return std::move(image).value_or(Image(1, 1));
}

/// Smoothing mixes in the colour of clear pixels, so those along an edge take their neighbour's.
void bleedEdges(Image& image) {
    constexpr int ALPHA = 3;
    std::uint8_t* const first = image.pixels.data();
    std::uint8_t* const end = first + image.pixels.size();
    const std::ptrdiff_t row = image.width * 4;
    for (std::uint8_t* pixel = first; pixel != end; pixel += 4) {
        if (pixel[ALPHA] != 0) continue;
        for (const std::ptrdiff_t step : {std::ptrdiff_t{4}, std::ptrdiff_t{-4}, row, -row})
            if (step >= first - pixel && step < end - pixel && pixel[step + ALPHA] != 0)
                std::copy_n(pixel + step, ALPHA, pixel);
    }
}

void paintWhite(Image& image) {
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) std::fill_n(image.pixels.data() + at, 3, 255);
}

} // namespace

bool TextureCache::has(const SpriteRef& sprite, float scale, Style style) {
    const auto found = entries.find({sprite.get(), halvingsFor(scale), style});
    if (found == entries.end() || found->second.sprite.expired()) return false;
    found->second.lastUsedFrame = frame;
    return true;
}

float TextureCache::pixelsOf(const Sprite& sprite) {
    constexpr float SETTING_UP = 25'000;
    return sprite.size.x * sprite.size.y + SETTING_UP;
}

const TextureCache::Texture& TextureCache::find(const SpriteRef& sprite, float scale, Style style) {
    const int halvings = halvingsFor(scale);
    Entry& entry = entries[{sprite.get(), halvings, style}];
    entry.lastUsedFrame = frame;
    // An expired entry belongs to an earlier sprite at the same address.
    if (!entry.sprite.expired()) return entry;

    Image image = loadPixels(*sprite, halvings);
    const Vec2 wanted = sprite->size / static_cast<float>(1 << halvings);
    if (image.width > wanted.x + 1)
        image = image.scaled(static_cast<int>(std::ceil(wanted.x)), static_cast<int>(std::ceil(wanted.y)));
    if (image.pixels.empty()) image = Image(1, 1);
    style == Style::Silhouette ? paintWhite(image) : bleedEdges(image);

    static_cast<Texture&>(entry) = upload(image);
    entry.sprite = sprite;
    return entry;
}

TextureCache::Texture TextureCache::upload(const Image& image) {
    std::vector<Uint32> pixels(image.pixels.size() / 4);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), image.width * 4);
    TexturePtr texture(required(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
        "texture"));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const bool isOneColor = std::ranges::adjacent_find(pixels, std::not_equal_to()) == pixels.end();
    return {std::move(texture), image.width, image.height, isOneColor};
}

void TextureCache::endFrame() {
    if (++frame % FRAMES_BETWEEN_SWEEPS != 0) return;
    std::erase_if(entries, [](const auto& entry) { return entry.second.sprite.expired(); });

    std::vector<std::pair<long long, Key>> byLastUse;
    for (const auto& [key, entry] : entries) byLastUse.emplace_back(entry.lastUsedFrame, key);
    std::ranges::sort(byLastUse, std::greater());

    std::size_t kept = 0;
    for (const auto& [lastUsedFrame, key] : byLastUse) {
        const Entry& entry = entries.at(key);
        kept += std::size_t{4} * entry.width * entry.height;
        if (kept > BUDGET_BYTES && lastUsedFrame < frame - FRAMES_BETWEEN_SWEEPS) entries.erase(key);
    }
}
