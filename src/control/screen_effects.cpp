/*
 * Drives the colour flashes, the room's light, the letter box, the camera quake and the money
 * banners. Most methods just pass a request on to the nodes in GM->unloadsSOM, which must exist by
 * then, with colours looked up in a table of GM. The quake alone keeps state here: SetBGQuake
 * picks a level, and ProcBGQuake, called once a frame, moves the camera until the time is up and
 * then returns it to rest.
 */
#include "control/screen_effects.h"

#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/main_camera.h"
#include "room/flow.h"
#include "room/room_view.h"
#include "ui/icons.h"

namespace {

constexpr int FLASH_ALPHA = 197;

enum QuakeColumn : int { X_RANGE, X_STEP, Y_RANGE, Y_STEP, FRAMES };

Color EffectColor(int row) {
    const Table<int, 3>& rgb = GM->e_colorData[row];
    return Color::fromBytes(rgb[0], rgb[1], rgb[2]);
}

/// From where it rests, which on a tall screen is above the origin.
void OffsetCamera(int x, int y) {
    if (!GM->mainCamera) return;
    const Ref<GMainCamera> fit = GM->mainCamera->get<GMainCamera>();
    Vec3& position = GM->mainCamera->node->localPosition;
    position = {Vec2(x, y + (fit ? fit->addY : 0)), position.z};
}

/// The text starts with blanks that leave room for the picture.
void AnnounceMoney(const Text& text, int amount, GOS_ItemIcon::MoneyPicture picture) {
    const float width = GM->DispSystemMessage("    " + text.format(amount, amount >= 2 ? "s" : ""), false);
    // The icon is set up after the banner, because DispSystemMessage hides it each time.
    GOS_ItemIcon& icon = *GM->unloadsSOM->sysmesIcon;
    icon.SetZeniIcon(picture, 0);
    // A wider banner reaches further left and the icon follows it: for a width of 520, x = 40 -
    // 200 = -160.
    icon.node->localPosition.x = 40 - (width - 120) / 2;
    icon.node->setActive(true);
}

} // namespace

void ScreenEffects::SetBGFlash(int fCol, int fCount) const {
    GM->unloadsSOM->flashBG->SetFlash(EffectColor(fCol), fCount, FLASH_ALPHA);
}

void ScreenEffects::SetBGFlashOut(int fCol, int fTimer) const {
    GM->unloadsSOM->flashBG->SetBGFlashOut(EffectColor(fCol), fTimer);
}

void ScreenEffects::SetBGFlashIn(int fCol, int fTimer) const {
    GM->unloadsSOM->flashBG->SetBGFlashIn(EffectColor(fCol), fTimer);
}

void ScreenEffects::SetBGLight(int lightValue, int tCount) const {
    GM->unloadsSOM->roomLight->SetLight(lightValue, tCount);
}

void ScreenEffects::SetBGDark(int alpha) const {
    GM->RoomView().SetBGDark(alpha);
}

void ScreenEffects::SetOnLetterBox() const {
    GM->unloadsSOM->eventBG->setActive(true);
}

void ScreenEffects::SetOffLetterBox() const {
    GM->unloadsSOM->eventBG->setActive(false);
}

void ScreenEffects::Shake::Start(int step) {
    offset = Random(0, step);
    speed = Random(0, 2) == 0 ? step : -step;
}

void ScreenEffects::Shake::Move(int range, int step) {
    offset += speed;
    // At either end the offset is turned back by as much as it overshot: with range 10 and step 4,
    // 8 goes to 12 and comes back as 8, now moving at -4.
    if (offset >= range) {
        offset = 2 * range - offset;
        speed = -step;
    } else if (offset <= 0) {
        offset = -offset;
        speed = step;
    }
}

void ScreenEffects::SetBGQuake(int qLevel) {
    if (!GM->quakeData.has(qLevel - 1)) return;
    const auto& quake = GM->quakeData[qLevel - 1];
    quakeLevel = qLevel;
    quakeTime = 0;
    quakeX.Start(quake[X_STEP]);
    quakeY.Start(quake[Y_STEP]);
}

void ScreenEffects::ProcBGQuake() {
    if (quakeLevel == 0) return;
    const auto& quake = GM->quakeData[quakeLevel - 1];
    // With 30 in FRAMES, calls 1 to 30 shake the camera and the 31st ends the quake.
    if (++quakeTime > quake[FRAMES]) {
        quakeLevel = 0;
        return OffsetCamera(0, 0);
    }
    quakeX.Move(quake[X_RANGE], quake[X_STEP]);
    quakeY.Move(quake[Y_RANGE], quake[Y_STEP]);
    // X swings to both sides of rest, Y only below it: with both ranges at 10, x runs from -5 to 5
    // and y from -10 to 0.
    OffsetCamera(quakeX.offset - quake[X_RANGE] / 2, quakeY.offset - quake[Y_RANGE]);
}

void ScreenEffects::DispGetMoney(int val) const {
    if (IsDutyMode()) return AnnounceMoney({"{0}ゼニを手に入れた", "You obtained {0} zeni."}, val, GOS_ItemIcon::ZENI);
    AnnounceMoney({"{0}ぼうろを手に入れた", "You obtained {0} Bolo{1}."}, val, GOS_ItemIcon::BOLO);
}

void ScreenEffects::DispGetGold(int val) const {
    AnnounceMoney({"{0}金ぼうろを手に入れた", "You obtained {0} Gold Bolo{1}."}, val, GOS_ItemIcon::GOLD_BOLO);
}
