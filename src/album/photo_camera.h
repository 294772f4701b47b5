#pragma once

#include "album/photo_files.h"
#include "album/photography.h"
#include "frame/prefab_object.h"
#include "platform/background_work.h"

class buttonAction;
class GOS_Room;

/// The camera's frame, which the player drags and resizes, and the shots taken with it.
class GOS_PhotoCamera : public PrefabObject {
public:
    static constexpr float defWidth = PHOTO_WIDTH, defHeight = PHOTO_HEIGHT, hiritu = defWidth / defHeight;
    static constexpr float minWidth = 400, maxWidth = 800, minHeight = minWidth / hiritu, maxHeight = maxWidth / hiritu;

    void begin() override;
    bool Proc() override;

    // The frame, in photo_camera_frame.cpp.
    void SetCameraMode(int mode);
    void SetShutterButton(int isFull);
    /// Keeps the shutter button off the frame.
    void PlaceShutterButton();
    void ResetEdgePos(float newPhotoWidth);
    void RecheckCenterPos();
    void EdgePosFull(float whiteWidth, float whiteHeight, int widthSize);
    void FinishCamera();
    Rect GetPhotoRect() const;

    // Shots, in photo_camera_shots.cpp. After each, `lastShareImgPath` is empty if no picture came of it.
    void PreToTake();
    void TakeScreenShot();
    /// Loads a few more of the pictures that a photo of the area will show; true once it has them all. A photo is drawn
    /// at its own scale, which may not be the window's, and so needs pictures that the screen does not.
    static bool PreparePictures(const Rect& area, float mostPixels = PREPARED_PIXELS_PER_FRAME);
    void TakeScreenShotFull_SetBase(float photoWidth, float photoHeight);
    void TakeScreenShotFull(int takeCount);
    void CreateShotFull(PhotoShape ssize);
    /// Saves the share file in the album; `isSavedToAlbum` tells how it went once `isPhotoSaving` is false.
    void SaveToAlbum();
    /// Makes the share file from an album photo, off the frame: `isPhotoSaving` until it is written.
    void CreateSharePhoto(const std::string& pngName);
    static bool SaveTextureToFile(const Image& picture, const std::string& filePath);
    static Image ResizeTexture(const Image& picture, int newWidth, int newHeight) {
        return picture.scaled(newWidth, newHeight);
    }

    // From the template. `exObect` holds the PhotoFrames of the three taken-photo windows, by PhotoShape.
    Ref<buttonAction> centerButton;
    NodeRef AreaRectCenter;
    Table<NodeRef, 4> rectEdge; ///< top left, top right, bottom left, bottom right
    Ref<SpriteRenderer> whiteBack;
    NodeRef shutterObj, shutterMask;
    Ref<PhotoFrame> testPhoto;

    Ref<GOS_Room> roomObj;
    float nowPhotoWidth = defWidth, nowPhotoHeight = defHeight;
    int isModeFull = CAMERA_FRAMED;
    bool isControling = false;
    bool isTakeing = false, isPhotoSaving = false, isSavedToAlbum = false;
    std::string lastShareImgPath;

private:
    enum class Gesture { None, Pinch, Corner, Move };

    /// True when a touch belongs to the frame, and so must not scroll the room.
    bool ContProc();
    bool ContinueGesture();
    void FollowPinch();
    void FollowCorner();
    bool GrabCorner();
    bool StartPinch();
    bool GrabFrame();
    void Grab(Gesture kind, Vec2 grabbed);
    Vec2 Center() const { return node->position().xy(); }
    void SetCenter(Vec2 center) { node->setPosition({center, node->position().z}); }

    FrameTask ReadScreenTask(Rect frame);
    FrameTask ReadScreenFullTask(Rect frame, int tile);
    FrameTask CreateFullPhotoTask(PhotoShape ssize);
    FrameTask SaveToAlbumTask();
    FrameTask CreateSharePhotoTask(std::string pngName);
    void ShowPreview(const SpriteRef& preview, PhotoShape shape);
    void ShowShutter(bool isClosed);
    /// Encodes the shot and writes the camera's two files: the shot, and the share file from `share`, which is the shot
    /// at the share file's size. True once both are on the disk.
    BackgroundWork<bool> WriteShotFiles(std::shared_ptr<const Image> shot, std::shared_ptr<const Image> share);
    /// Where the share file is, if it was written.
    void TakeShotFiles(bool isWritten);

    Gesture gesture = Gesture::None;
    int dragSlot = 0, drugEdgeNumber = 0, isDrugTimer = 0;
    /// From the dragged point to the finger.
    Vec2 distDrugPoint;
    /// When the pinch began: how far apart the fingers were, and the frame's size.
    Vec2 defABDist, startSize;
    Image fullPhotoTexture;
};
