/*
 * Names, reads and writes the album's photo files and fits the pictures into a PhotoFrame.
 * LoadPhoto reads on the spot, while ShowAlbumPhoto reads in background work and shows the result
 * only if `readings` has not moved on.
 */
#include "album/photo_files.h"

#include "frame/services.h"
#include "platform/background_work.h"
#include "platform/platform.h"

SCRIPT_TYPE(PhotoFrame, NodeScript) {
    STORED(box);
}

std::string PhotoDigits(int photoNumber) {
    // 7 becomes "0007"; a number of five digits keeps them all.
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

std::optional<Image> ReadPhoto(const DataFolder& files, int photoNumber) {
    constexpr int WIDEST = 900;
    const std::optional<Bytes> png = files.read(PhotoPath(PhotoDigits(photoNumber)), Image::MOST_PNG_BYTES);
    std::optional<Image> photo = png ? Image::decodePng(*png) : std::nullopt;
    // Only the width is limited: 1800 by 600 becomes 900 by 300.
    if (photo && photo->width > WIDEST) photo = photo->scaled(WIDEST, photo->height * WIDEST / photo->width);
    return photo;
}

SpriteRef LoadPhoto(int photoNumber) {
    std::optional<Image> photo = ReadPhoto(engine().files, photoNumber);
    return photo ? makeSprite(std::move(*photo)) : nullptr;
}

void PhotoFrame::SetPhoto(SpriteRef photo) {
    ++readings;
    Show(std::move(photo));
}

void PhotoFrame::ShowAlbumPhoto(int photoNumber, std::function<void(bool found)> onRead) {
    // Must come first: it raises `readings`, and the task is given the raised count as its own.
    SetPhoto(nullptr);
    startTask(ReadPhotoTask(photoNumber, readings, std::move(onRead)));
}

FrameTask PhotoFrame::ReadPhotoTask(int photoNumber, int reading, std::function<void(bool found)> onRead) {
    // The work owns what it reads with; leaving the game while it runs waits for it as the task ends.
    BackgroundWork<std::optional<Image>> read(
        [files = engine().files, photoNumber] { return ReadPhoto(files, photoNumber); });
    co_await waitUntil([&] { return read.ready(); });
    std::optional<Image> photo = read.take();
    if (reading != readings) co_return;
    const bool isFound = photo.has_value();
    // Not SetPhoto, which would count as another request.
    Show(isFound ? makeSprite(std::move(*photo)) : nullptr);
    if (onRead) onRead(isFound);
}

void PhotoFrame::Show(SpriteRef photo) {
    const Ref<SpriteRenderer> picture = get<SpriteRenderer>();
    // The smaller ratio lets both sides fit: 800 by 300 in a box of 400 by 300 is shown at 400 by
    // 150. Smaller photos are enlarged.
    if (photo) picture->size = photo->size * std::min(box.x / photo->size.x, box.y / photo->size.y);
    picture->sprite = std::move(photo);
}
