#pragma once

// The album folder. Paths are relative to the data folder.

#include "platform/renderers.h"

class DataFolder;

constexpr const char* ALBUM_FOLDER = "albumPhotos/";
/// The camera's last capture as it was taken, and the picture that is saved or shared.
constexpr const char* TEMP_PHOTO_PATH = "albumPhotos/photo_image_temp.png";
constexpr const char* SHARE_PHOTO_PATH = "albumPhotos/shared_img.png";
constexpr int PHOTO_WIDTH = 400, PHOTO_HEIGHT = 300;
constexpr int NO_PHOTO = -1;

std::string PhotoDigits(int photoNumber);
std::string PhotoFileName(const std::string& digits);
std::string PhotoPath(const std::string& digits);
std::string ThumbnailPath(const std::string& digits);

/// Writes a PNG-encoded picture. False, with nothing written, for an encoding that came out empty.
bool WritePng(DataFolder& files, const std::string& path, std::span<const std::uint8_t> png);

/// Empty when the file is gone or broken. A whole-room photo is made no larger than the screen can show. It touches
/// nothing but the files, and so may run off the frame.
std::optional<Image> ReadPhoto(const DataFolder& files, int photoNumber);
/// Null when the file is gone or broken.
SpriteRef LoadPhoto(int photoNumber);

/// Shows photos as large as they fit into its box, whatever their shape.
class PhotoFrame : public NodeScript {
public:
    /// Null leaves it blank. Replaces a photo that is still being read.
    void SetPhoto(SpriteRef photo);
    /// Blank until the album photo is read, off the frame: a whole room takes long to decode. `onRead` then hears
    /// whether it was found, unless another photo was asked for meanwhile.
    void ShowAlbumPhoto(int photoNumber, std::function<void(bool found)> onRead = nullptr);

    Vec2 box{PHOTO_WIDTH, PHOTO_HEIGHT};

private:
    void Show(SpriteRef photo);
    FrameTask ReadPhotoTask(int photoNumber, int reading, std::function<void(bool found)> onRead);

    /// Counts the photos asked for, so that one read too late is not shown over a later one.
    int readings = 0;
};
