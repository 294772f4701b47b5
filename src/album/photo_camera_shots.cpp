#include "album/photo_camera.h"

#include "control/game_manager.h"
#include "frame/services.h"
#include "platform/display.h"
#include "ui/button.h"
#include "ui/show.h"

namespace {

constexpr float SHOWING_SECONDS = 0.5f;
constexpr float SHUTTER_MASK_SIZE = 100;
constexpr Table<Vec2, 3> PREVIEW_SIZES{Vec2(PHOTO_WIDTH, PHOTO_HEIGHT), Vec2(533, 533), Vec2(666, 333)};

int Pixels(float worldUnits, float scale = GP::g->screenScale) {
    // The scale is seldom exact, and 799.99 pixels are 800.
    return static_cast<int>(worldUnits * scale + 0.01f);
}

/// The room alone: no shutter, button or banner ever gets into a photo.
DrawList RoomAlone(const Rect& frame) {
    DrawList list = buildDrawList(engine().scene, frame);
    std::erase_if(list.items, [](const DrawItem& item) { return item.layer != SortingLayer::MainScreen; });
    return list;
}

Image Photograph(const Rect& frame) {
    return engine().display.render(RoomAlone(frame), Pixels(frame.width), Pixels(frame.height));
}

/// The one rule of the share file, which is `size` large: a picture of that size is written in `png`, its own encoding,
/// and any other is resized and encoded. `resized` hands over the picture at that size where it is made already.
bool WriteShareFile(DataFolder& files, const Image& picture, std::span<const std::uint8_t> png, Vec2 size,
                    const Image* resized = nullptr) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (picture.width == width && picture.height == height) return WritePng(files, SHARE_PHOTO_PATH, png);
    if (resized) return WritePng(files, SHARE_PHOTO_PATH, resized->encodePng());
    return WritePng(files, SHARE_PHOTO_PATH, GOS_PhotoCamera::ResizeTexture(picture, width, height).encodePng());
}

/// Runs its action when a task ends, whether or not it got to its last line.
struct Finally {
    std::function<void()> action;
    ~Finally() { action(); }
};

} // namespace

void GOS_PhotoCamera::PreToTake() {
    lastShareImgPath.clear();
    shutterObj->setPosition({0, 0, shutterObj->position().z});
    shutterMask->localScale = Vec2(nowPhotoWidth + 0.1f, nowPhotoHeight + 0.1f) / SHUTTER_MASK_SIZE;
    ShowShutter(true);
}

void GOS_PhotoCamera::ShowShutter(bool isClosed) {
    for (const NodeRef& part : {shutterObj, shutterMask}) Show(part, isClosed);
    for (const NodeRef& part : {centerButton->node, AreaRectCenter, whiteBack->node}) Show(part, !isClosed);
    testPhoto->SetPhoto(nullptr);
}

void GOS_PhotoCamera::TakeScreenShot() {
    isTakeing = true;
    startTask(ReadScreenTask(GetPhotoRect()));
}

FrameTask GOS_PhotoCamera::ReadScreenTask(Rect frame) {
    const Finally done{[this] { isTakeing = false; }};
    GM->SoundIn(SE_CAMERA);
    co_await endOfFrame();
    const auto shot = std::make_shared<const Image>(Photograph(frame));
    // The preview is as large as the share file, which is written from it.
    const auto share = std::make_shared<const Image>(ResizeTexture(*shot, PHOTO_WIDTH, PHOTO_HEIGHT));
    ShowPreview(makeSprite(*share), PHOTO_FRAMED);
    testPhoto->SetPhoto(makeSprite(*shot));
    BackgroundWork<bool> written = WriteShotFiles(shot, share);
    co_await waitSeconds(SHOWING_SECONDS);
    co_await waitUntil([&] { return written.ready(); });
    ShowShutter(false);
    TakeShotFiles(written.take());
}

bool GOS_PhotoCamera::PreparePictures(const Rect& area, float mostPixels) {
    return engine().display.prepare(RoomAlone(area), Pixels(area.width), Pixels(area.height), mostPixels);
}

void GOS_PhotoCamera::TakeScreenShotFull_SetBase(float photoWidth, float photoHeight) {
    fullPhotoTexture = Image(static_cast<int>(photoWidth), static_cast<int>(photoHeight));
}

void GOS_PhotoCamera::TakeScreenShotFull(int takeCount) {
    isTakeing = true;
    startTask(ReadScreenFullTask(GetPhotoRect(), takeCount));
}

FrameTask GOS_PhotoCamera::ReadScreenFullTask(Rect frame, int tile) {
    const Finally done{[this] { isTakeing = false; }};
    GM->SoundIn(SE_CAMERA);
    co_await endOfFrame();
    frame.height = std::min(frame.height, GP::g->screenHeight);
    const Rect& place = GM->photoSplitData[tile];
    const float scale = GM->fullPhotoScale;
    const int left = Pixels(place.x, scale), top = Pixels(place.y, scale);
    // A tile reaches the next one's edge however the scale rounds, so that no row or column between them is left out.
    const int width = std::max(Pixels(frame.width, scale), Pixels(place.x + frame.width, scale) - left);
    const int height = std::max(Pixels(frame.height, scale), Pixels(place.y + frame.height, scale) - top);
    fullPhotoTexture.paste(engine().display.render(RoomAlone(frame), width, height), left, std::max(0, top));
}

void GOS_PhotoCamera::CreateShotFull(PhotoShape ssize) {
    isPhotoSaving = true;
    startTask(CreateFullPhotoTask(ssize));
}

FrameTask GOS_PhotoCamera::CreateFullPhotoTask(PhotoShape ssize) {
    const Finally done{[this] { isPhotoSaving = false; }};
    const auto shot = std::make_shared<const Image>(std::exchange(fullPhotoTexture, {}));
    const Vec2 size = PREVIEW_SIZES[ssize];
    // The whole room is scaled down for the preview off the frame as well, behind the flash.
    BackgroundWork<Image> preview(
        [shot, size] { return ResizeTexture(*shot, static_cast<int>(size.x), static_cast<int>(size.y)); });
    BackgroundWork<bool> written = WriteShotFiles(shot, shot);
    co_await waitUntil([&] { return preview.ready(); });
    ShowPreview(makeSprite(preview.take()), ssize);
    co_await waitSeconds(SHOWING_SECONDS);
    co_await waitUntil([&] { return written.ready(); });
    ShowShutter(false);
    TakeShotFiles(written.take());
}

void GOS_PhotoCamera::ShowPreview(const SpriteRef& preview, PhotoShape shape) {
    exObect[shape]->get<PhotoFrame>()->SetPhoto(preview);
    testPhoto->box = {nowPhotoWidth, nowPhotoHeight};
    testPhoto->SetPhoto(preview);
}

BackgroundWork<bool> GOS_PhotoCamera::WriteShotFiles(std::shared_ptr<const Image> shot,
                                                     std::shared_ptr<const Image> share) {
    lastShareImgPath.clear();
    return BackgroundWork<bool>([files = engine().files, shot = std::move(shot), share = std::move(share)]() mutable {
        // Encoding a whole room takes long enough to do it only once.
        const Bytes png = shot->encodePng();
        return files.makeFolder(ALBUM_FOLDER) && WritePng(files, TEMP_PHOTO_PATH, png) &&
               WriteShareFile(files, *shot, png, Vec2(share->width, share->height), share.get());
    });
}

void GOS_PhotoCamera::TakeShotFiles(bool isWritten) {
    if (isWritten)
        lastShareImgPath = engine().files.pathOf(SHARE_PHOTO_PATH);
    else
        Log("File Write Error {}", SHARE_PHOTO_PATH);
}

void GOS_PhotoCamera::SaveToAlbum() {
    isPhotoSaving = true;
    isSavedToAlbum = false;
    startTask(SaveToAlbumTask());
}

FrameTask GOS_PhotoCamera::SaveToAlbumTask() {
    const Finally done{[this] { isPhotoSaving = false; }};
    // The album holds the copy, not this task, so that leaving the game before it ends still lists it.
    GM->StartSavingShot();
    if (GM->IsCopyingShot()) co_await waitUntil([] { return !GM->IsCopyingShot(); });
    isSavedToAlbum = GM->ListShotInHand();
}

bool GOS_PhotoCamera::SaveTextureToFile(const Image& picture, const std::string& filePath) {
    if (engine().files.makeFolder(ALBUM_FOLDER) && TamLib_System::SaveTextureToPNG(picture, filePath)) return true;
    Log("File Write Error {}", filePath);
    return false;
}

void GOS_PhotoCamera::CreateSharePhoto(const std::string& pngName) {
    lastShareImgPath.clear();
    isPhotoSaving = true;
    startTask(CreateSharePhotoTask(pngName));
}

FrameTask GOS_PhotoCamera::CreateSharePhotoTask(std::string pngName) {
    const Finally done{[this] { isPhotoSaving = false; }};
    // A whole room is decoded, scaled down and encoded again: far more than a frame's time.
    BackgroundWork<bool> written([files = engine().files, sourcePath = ALBUM_FOLDER + pngName]() mutable {
        const Bytes png = files.read(sourcePath, Image::MOST_PNG_BYTES).value_or(Bytes());
        const std::optional<Image> source = Image::decodePng(png);
        return source && WriteShareFile(files, *source, png, Vec2(PHOTO_WIDTH, PHOTO_HEIGHT));
    });
    co_await waitUntil([&] { return written.ready(); });
    TakeShotFiles(written.take());
}
