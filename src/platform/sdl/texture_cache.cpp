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

/// What a texture is made from, owned, so that it can be made off the frame.
struct Source {
    std::string name;
    Image image;
    Vec2 size;

    explicit Source(const Sprite& sprite) : name(sprite.name), image(sprite.image), size(sprite.size) {}
};

std::optional<Image> loadPixels(const Source& source, int halvings) {
    if (source.name.empty()) return source.image;
    // The content compiler ships large pictures at half size too, which is what most windows need.
    std::optional<Bytes> file = halvings > 0 ? resources::bytes(source.name + "@half.png") : std::nullopt;
    if (!file) file = resources::bytes(source.name + ".png");
    return file ? Image::decodePng(*file) : std::nullopt;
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

/// Empty when the picture cannot be read. It touches nothing of the frame's.
std::optional<Image> makePixels(const Source& source, int halvings, TextureCache::Style style) {
    std::optional<Image> image = loadPixels(source, halvings);
    if (!image) return std::nullopt;
    const Vec2 wanted = source.size / static_cast<float>(1 << halvings);
    if (image->width > wanted.x + 1)
        image = image->scaled(static_cast<int>(std::ceil(wanted.x)), static_cast<int>(std::ceil(wanted.y)));
    if (image->pixels.empty()) image = Image(1, 1);
    style == TextureCache::Style::Silhouette ? paintWhite(*image) : bleedEdges(*image);
    return image;
}

constexpr int MOST_MADE_AT_ONCE = 4;

} // namespace

bool TextureCache::has(const SpriteRef& sprite, float scale, Style style) {
    const auto found = entries.find({sprite.get(), halvingsFor(scale), style});
    if (found == entries.end() || found->second.sprite.expired()) return false;
    found->second.lastUsedFrame = frame;
    return true;
}

const TextureCache::Texture& TextureCache::find(const SpriteRef& sprite, float scale, Style style) {
    const Key key{sprite.get(), halvingsFor(scale), style};
    Entry& entry = entries[key];
    entry.lastUsedFrame = frame;
    // An expired entry belongs to an earlier sprite at the same address.
    if (!entry.sprite.expired()) return entry;

    // One that is being made ahead is waited for rather than made twice.
    if (auto made = making.extract(key); made && !made.mapped().sprite.expired())
        return store(key, sprite, made.mapped().pixels.take());
    return store(key, sprite, makePixels(Source(*sprite), key.halvings, style));
}

bool TextureCache::prepare(const SpriteRef& sprite, float scale, Style style, bool mayUpload, float& uploadedPixels) {
    if (has(sprite, scale, style)) return true;
    const Key key{sprite.get(), halvingsFor(scale), style};
    auto made = making.find(key);
    if (made != making.end() && made->second.sprite.expired()) {
        making.erase(made);
        made = making.end();
    }
    // With work running along, what is started now is handed over on a later call at the soonest, so that the frame
    // never waits for it.
    const bool isStarted = made == making.end();
    if (isStarted) {
        if (making.size() >= MOST_MADE_AT_ONCE) return false;
        BackgroundWork<std::optional<Image>> pixels(
            [source = Source(*sprite), halvings = key.halvings, style] { return makePixels(source, halvings, style); });
        made = making.emplace(key, Making{sprite, std::move(pixels)}).first;
    }
    if (!mayUpload || !made->second.pixels.ready() || (isStarted && workRunsAlong())) return false;
    std::optional<Image> pixels = made->second.pixels.take();
    making.erase(made);
    const Entry& stored = store(key, sprite, std::move(pixels));
    uploadedPixels += static_cast<float>(stored.width) * static_cast<float>(stored.height);
    return true;
}

TextureCache::Entry& TextureCache::store(const Key& key, const SpriteRef& sprite, std::optional<Image> pixels) {
    if (!pixels) LogFailure("Cannot read the picture " + sprite->name);
    Entry& entry = entries[key];
    static_cast<Texture&>(entry) = upload(pixels ? *pixels : Image(1, 1));
    entry.sprite = sprite;
    entry.lastUsedFrame = frame;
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
    std::erase_if(making, [](const auto& made) { return made.second.sprite.expired(); });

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
