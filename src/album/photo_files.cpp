#include "album/photo_files.h"

#include "frame/services.h"
#include "platform/platform.h"

SCRIPT_TYPE(PhotoFrame, NodeScript) {
    STORED(box);
}

std::string PhotoDigits(int photoNumber) {
    return fmt::format("{:04}", photoNumber);
}

std::string PhotoFileName(const std::string& digits) {
    return "photo_image_" + digits + ".png";
}

std::string PhotoPath(const std::string& digits) {
    return ALBUM_FOLDER + PhotoFileName(digits);
}

std::string ThumbnailPath(const std::string& digits) {
    return PhotoPath(digits + "_thum");
}

bool WritePng(DataFolder& files, const std::string& path, std::span<const std::uint8_t> png) {
    return !png.empty() && files.replace(path, png);
}

SpriteRef LoadPhoto(int photoNumber) {
    constexpr int WIDEST = 900;
    std::optional<Image> photo = TamLib_System::LoadPNG(PhotoPath(PhotoDigits(photoNumber)));
    if (!photo) return nullptr;
    return makeSprite(photo->width > WIDEST ? photo->scaled(WIDEST, photo->height * WIDEST / photo->width) : *photo);
}

void PhotoFrame::SetPhoto(SpriteRef photo) {
    const Ref<SpriteRenderer> picture = get<SpriteRenderer>();
    if (photo) picture->size = photo->size * std::min(box.x / photo->size.x, box.y / photo->size.y);
    picture->sprite = std::move(photo);
}
