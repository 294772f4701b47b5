// Framing a photo, taking it, and keeping or sharing it.

#include "album/photo_camera.h"
#include "album/share_button.h"
#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/menu_screen.h"
#include "room/room_registry.h"
#include "room/room_view.h"

namespace {

enum CameraPhase : int {
    CAMERA_SHOOT = 3010,
    CAMERA_WAIT_SHOT = 3011,
    CAMERA_PREPARE_ROOM = 3014,
    CAMERA_SHOOT_TILE = 3015,
    CAMERA_WAIT_TILE = 3016,
    CAMERA_WAIT_WHOLE_ROOM = 3017,
    CAMERA_REVIEW = 3020,
    CAMERA_SHARING = 3030,
    CAMERA_SAVE = 3050,
    CAMERA_SAVING = 3051,
};
constexpr int SHUTTER = 10;
/// The whole room is photographed a screen at a time behind a flash, which then fades in this many frames.
constexpr int FLASH_FADE_FRAMES = 24;
constexpr int NO_TILE = -1;

GOS_PhotoCamera& TheCamera() {
    return *GM->objMG->fCamera;
}

PhotoShape ShapeOfShot() {
    if (GM->cameraModeFull == CAMERA_FRAMED) return PHOTO_FRAMED;
    return GM->player->roomNumber != 0 ? PHOTO_WIDE_ROOM : PHOTO_SQUARE_ROOM;
}

GOS_ShareButton& ShareButtonOfShot() {
    const AlbumScreens& screens = *GM->objMG;
    return *Table<Ref<GOS_ShareButton>, 3>{screens.shareButton, screens.shareButtonFullS,
                                           screens.shareButtonFull}[ShapeOfShot()];
}

void SetMode(int mode) {
    GM->cameraModeFull = mode;
    ShowOnly(std::array{GM->objMG->cameraModeButtonF, GM->objMG->cameraModeButtonN}, mode);
    TheCamera().SetCameraMode(mode);
}

void PutCameraAway() {
    if (IsCollectMode() && GP::gEvt->checkFlag(EF_AT_TT_PHASE_60_CAMERA_WAIT)) {
        GP::gEvt->ms_EV_EF_OFF(EF_AT_TT_PHASE_60_CAMERA_WAIT);
        GP::gEvt->ms_EV_EF_ON(EF_AT_TT_PHASE_65_PHOTOBOOK);
    }
    const SceneObjectManager_MainRoom& screens = *GM->objMG;
    screens.MenuScreen->get<GOS_MenuScreen>()->SetDown();
    SetMode(CAMERA_FRAMED);
    Hide(screens.returnButton, screens.cameraModeButtonN, screens.cameraModeButtonF, screens.fCamera);
    ReturnToRoom();
}

void ShowTile(int tile) {
    GM->fullPhotoTakeCount = tile;
    GM->RoomView().SetPhotoPos(tile);
    GM->EnterPhase(CAMERA_SHOOT_TILE);
}

void PressShutter() {
    Hide(GM->objMG->UpperUI, GM->objMG->LowerUI);
    TheCamera().PreToTake();
    if (GM->cameraModeFull == CAMERA_FRAMED) return GM->EnterPhase(CAMERA_SHOOT);

    const GOS_Room& room = GM->RoomView();
    GM->SetFullPhotoData(room.bgWidth, room.bgHeight, room.bgWidth);
    TheCamera().TakeScreenShotFull_SetBase(GM->fullPhotoWidth, GM->fullPhotoHeight);
    // Everyone holds still, so that the tiles meet without a seam.
    engine().timeScale = 0;
    GM->unloadsSOM->flashBG->SetFlash(Color::white(), -1, 255);
    GM->EnterPhase(CAMERA_PREPARE_ROOM);
}

/// Behind the flash, a few pictures a frame, so that no tile has to wait for those it shows.
void PrepareRoom() {
    const GOS_Room& room = GM->RoomView();
    if (GOS_PhotoCamera::PreparePictures(Rect::around(room.node->position().xy(), Vec2(room.bgWidth, room.bgHeight))))
        ShowTile(0);
}

void RunFraming() {
    // While the player frames, so that the first shutter finds what it shows ready, wherever the frame is put.
    GOS_PhotoCamera::PreparePictures(Rect::around({}, Vec2(GP::g->screenWidth, GP::g->screenHeight)));
    if (ReturnPressed()) return PutCameraAway();
    if (Pressed(BTN_SELECT)) return SetMode(GM->gBtnValue);
    if (Pressed(BTN_CAMERA, SHUTTER)) PressShutter();
}

void BackToFraming() {
    const SceneObjectManager_MainRoom& screens = *GM->objMG;
    Hide(screens.TakenPhotoWindow, screens.TakenFullPhotoWindow, screens.TakenFullPhotoWindowL);
    Show(screens.UpperUI);
    Show(screens.LowerUI);
    Show(screens.fCamera);
    GM->eventPhase = CAMERA_OPEN;
}

void TellNotKept() {
    GM->DispSystemMessage(Text{"写真をほぞんできませんでした", "The photo could not be saved."}, true);
}

void ReviewShot() {
    if (TheCamera().lastShareImgPath.empty()) {
        TellNotKept();
        return BackToFraming();
    }
    Hide(GM->objMG->fCamera);
    GM->EntryTakenPhoto(ShapeOfShot());
    GM->isPhotoSaved = false;
    GM->eventPhase = CAMERA_REVIEW;
}

void Shoot() {
    TheCamera().TakeScreenShot();
    GM->eventPhase = CAMERA_WAIT_SHOT;
}

void WaitForShot() {
    if (!TheCamera().isTakeing && !TheCamera().isPhotoSaving) ReviewShot();
}

void ShootTile() {
    TheCamera().TakeScreenShotFull(GM->fullPhotoTakeCount);
    GM->eventPhase = CAMERA_WAIT_TILE;
}

void WaitForTile() {
    if (TheCamera().isTakeing) return;
    if (++GM->fullPhotoTakeCount < GM->fullPhotoSplitNumber) return ShowTile(GM->fullPhotoTakeCount);
    engine().timeScale = 1;
    TheCamera().CreateShotFull(ShapeOfShot());
    GM->RoomView().SetPhotoPos(NO_TILE);
    GM->eventPhase = CAMERA_WAIT_WHOLE_ROOM;
}

/// The flash lasts until the photo is ready, so that the room is never seen in pieces.
void WaitForWholeRoom() {
    if (TheCamera().isTakeing || TheCamera().isPhotoSaving) return;
    GM->unloadsSOM->flashBG->SetBGFlashIn(Color::white(), FLASH_FADE_FRAMES);
    ReviewShot();
}

void SaveShot();

void AskToSave() {
    if (GM->player->albumDataNumber >= GM->player->GetMaxPicture())
        GM->DispSystemMessage(Text{"アルバムがいっぱいです", "Your album is full."}, true);
    else if (GM->isPhotoSaved)
        GM->DispSystemMessage(Text{"アルバムにほぞんずみです", "Already saved in the album."}, true);
    else
        // In the frame of the tap, so that no close or focus loss comes between the tap and the saving.
        SaveShot();
}

void RunReview() {
    if (CancelPressed()) return BackToFraming();
    if (Pressed(BTN_YES)) return AskToSave();
    if (!Pressed(BTN_USE)) return;
    ShareButtonOfShot().SharePhoto2(TheCamera().lastShareImgPath);
    GM->EnterPhase(CAMERA_SHARING);
}

void WaitForSharing() {
    if (ShareButtonOfShot().WaitForSheet()) GM->eventPhase = CAMERA_REVIEW;
}

void SaveShot() {
    TheCamera().SaveToAlbum();
    GM->eventPhase = CAMERA_SAVING;
}

/// Until the photo and the list that names it are both on the disk.
void WaitForSaving() {
    if (TheCamera().isPhotoSaving) return;
    GM->eventPhase = CAMERA_REVIEW;
    GM->isPhotoSaved = TheCamera().isSavedToAlbum;
    if (!GM->isPhotoSaved) return TellNotKept();
    GM->DispSystemMessage(Text{"アルバムにほぞんしました", "Saved in the album."}, true);
}

const RoomFlow flow{
    {CAMERA_OPEN, RunFraming},
    {CAMERA_SHOOT, Shoot},
    {CAMERA_PREPARE_ROOM, PrepareRoom},
    {CAMERA_WAIT_SHOT, WaitForShot},
    {CAMERA_SHOOT_TILE, ShootTile},
    {CAMERA_WAIT_TILE, WaitForTile},
    {CAMERA_WAIT_WHOLE_ROOM, WaitForWholeRoom},
    {CAMERA_REVIEW, RunReview},
    {CAMERA_SHARING, WaitForSharing},
    {CAMERA_SAVE, SaveShot},
    {CAMERA_SAVING, WaitForSaving},
};

} // namespace
