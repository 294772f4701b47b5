/*
 * Holds the main room's scene objects and sets them up for the game mode. SetGameMode points the
 * shared references, such as MenuScreen and moneyWindow, at the objects of one mode. The other
 * methods work through these references, so it has to run before initStartObject, SetMoney and
 * SetToku. Both setters end in SetCounter, which either sets the digits at once or lets them run.
 */
#include "room/room_registry.h"

#include "control/game_manager.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "tamlib/graphics.h"
#include "ui/money_window.h"
#include "ui/numbers.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"

namespace {

constexpr int MONEY_WINDOW_FRAMES = 60;

} // namespace

SCRIPT_TYPE(SceneObjectManager_MainRoom, NodeScript) {
    STORED(MainScreen, UpperUI, LowerUI, menuButton, workButton, cameraButton, returnButton, returnButtonUpper);
    STORED(MenuScreen_MT, moneyWindow_MT, moneyValue_MT, tokuValue_MT, tokuValueMax_MT, PostLetterOn, PostLetterOff);
    STORED(MenuScreen_AT, moneyWindow_AT, moneyValue_AT, tokuValue_AT, tokuValueMax_AT, PostLetterATOn,
           PostLetterATOff);
    STORED(SettingScreen, settingBoard, settingElement, UserName, SupportTitle, playerNameDisp, dispSupportID);
    STORED(bgmSlider, seSlider, rSpeedSlider, CreditScreen, YatsuCommand, YatsuCommand2, RoomUpgrade, WanCommand);
    // The screen groups describe their own fields, so a field added to a group belongs in its
    // Describe and not in the lists above.
    ShopScreens::Describe(type);
    WorldScreens::Describe(type);
    AlbumScreens::Describe(type);
    OnlineScreens::Describe(type);
}

void SceneObjectManager_MainRoom::SetGameMode(int modeNumber) {
    const bool isDuty = modeNumber == GAME_MODE_DUTY;
    MenuScreen = isDuty ? MenuScreen_MT : MenuScreen_AT;
    moneyValue = isDuty ? moneyValue_MT : moneyValue_AT;
    tokuValue = isDuty ? tokuValue_MT : tokuValue_AT;
    tokuValueMax = isDuty ? tokuValueMax_MT : tokuValueMax_AT;
    moneyWindow = isDuty ? moneyWindow_MT : moneyWindow_AT;
    Show(moneyWindow_MT, isDuty);
    Show(moneyWindow_AT, !isDuty);
}

// Brings the scene to its starting state: screens and panels are hidden first, then the buttons
// that suit the mode are shown. It also hides the money window that SetGameMode has just shown.
void SceneObjectManager_MainRoom::initStartObject() {
    Hide(MenuScreen, SettingScreen, YatsuCommand, returnButton, returnButtonUpper, moneyWindow);
    ShopScreens::HideScreens();
    WorldScreens::HideScreens();
    AlbumScreens::HideScreens();
    OnlineScreens::HideScreens();

    Show(MainScreen);
    Show(menuButton);
    Show(workButton, IsDutyMode());
    Show(cameraButton, GM->CheckCameraEnable());
    Show(UserName, IsDutyMode());
    Show(SupportTitle, IsCollectMode());
    CheckPostLetter();
    // The room has to be built by now, as this copies the reference that SetMainRoomObject sets.
    roomObject = GM->mainRoomObject;
    GM->settingBoardInited = false; // the board is as new as this scene

    // On a tall screen the two rows of buttons move out to its ends.
    UpperUI->localPosition = {0, GP::g->orgY, 0};
    LowerUI->localPosition = {0, -GP::g->orgY, 0};
}

// Each mode counts its gifts in a stock of its own and has its own pair of pictures. A stock of 0
// shows the "Off" one, so this has to run again whenever the stock changes.
void SceneObjectManager_MainRoom::CheckPostLetter() {
    const bool isCollect = IsCollectMode();
    const bool hasGifts = (isCollect ? GM->player->botanStockNumber : GM->player->oreiStockNumber) > 0;
    Show(isCollect ? PostLetterATOn : PostLetterOn, hasGifts);
    Show(isCollect ? PostLetterATOff : PostLetterOff, !hasGifts);
}

void SceneObjectManager_MainRoom::SetMoney(int value, float isFast) {
    SetCounter(moneyValue, value, isFast);
}

void SceneObjectManager_MainRoom::SetToku(int value, float isFast) {
    // The limit depends on the mode. A value at or above it goes to the separate "Max" counter,
    // and a lower one brings the normal counter back; only the counter on show receives the value.
    const bool isFull = value >= (IsCollectMode() ? Wallet::COLLECT_MERITS_MAX : Wallet::DUTY_MERITS_MAX);
    Show(tokuValue, !isFull);
    Show(tokuValueMax, isFull);
    SetCounter(isFull ? tokuValueMax : tokuValue, value, isFast);
}

void SceneObjectManager_MainRoom::SetCounter(NodeRef counter, int value, float isFast) {
    const Ref<Number_Counter> digits = counter->get<Number_Counter>();
    // Zero or less sets the digits without a run and leaves the money window as it is. Any
    // positive value counts up to the new value and also shows the window for 60 frames, for
    // merits as well as for money.
    if (isFast <= 0) return digits->SetFastValue(value);
    digits->SetValue(value, isFast);
    moneyWindow->SetTimeDisp(MONEY_WINDOW_FRAMES);
}
