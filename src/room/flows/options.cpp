#include "room/flows/options.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "platform/engine.h"
#include "room/flow.h"
#include "room/flows/game_mode.h"
#include "room/room_registry.h"
#include "tamlib/audio_player.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"

#include <algorithm>

namespace {

/// The values of BTN_SELECT on the screen.
enum Option : int {
    OPTION_NOTICE = 0,
    OPTION_PLAYER_NAME = 1,
    OPTION_STORE_PAGE = 2,
    OPTION_CHILD_LOCK = 5,
    OPTION_TERMS = 10,
    OPTION_PRIVACY = 11,
    OPTION_CREDITS = 12,
    OPTION_GAME_MODE = 16,
    OPTION_JAPANESE = 20,
    OPTION_ENGLISH = 21,
};

constexpr int VOLUME_STEPS = 10;
constexpr int PERCENT_PER_STEP = 100 / VOLUME_STEPS;
/// The slider's steps are stored five apart: 0 to 20 give the room 1 to 3 times the finger's speed.
constexpr int ROOM_SPEED_STEP = 5;
constexpr int ROOM_SPEED_STEPS = 4;

NodeRef& WebWindow() {
    return GM->exObj[1];
}

/// The step of the room speed slider that the saved speed shows as.
int ShownRoomSpeed() {
    return std::clamp(GM->player->roomSpeed / ROOM_SPEED_STEP, 0, ROOM_SPEED_STEPS);
}

void SetSlider(GOS_SlideBar& slider, int value, int steps) {
    // A damaged save must not put the knob beyond its track.
    slider.SetInit(std::clamp(value, 0, steps), steps);
    slider.ResetValue();
}

void BuildBoard() {
    GOS_ScrollBoard& board = *GM->objMG->settingBoard;
    board.Clear();
    board.AddElement(GM->objMG->settingElement);
    board.Finish();
}

void OpenWebPage(bool isPrivacy) {
    WebWindow() = GM->CreateWebViewWindow(GM->TermsPageUrl(isPrivacy));
    Hide(GM->objMG->SettingScreen);
    GM->eventPhase = OPTIONS_WEB_PAGE;
}

void OpenCredits() {
    Hide(GM->objMG->SettingScreen);
    Show(GM->objMG->CreditScreen);
    GM->eventPhase = OPTIONS_CREDITS;
}

/// The new language comes with a restart, when the options close; until then the player is told so, in it.
void ChooseLanguage(int language) {
    GM->nextLangNumber = language;
    if (language == GM->langNumber) return GM->RemoveSysMessage();
    const Text note{"とじると 日本語で 始めなおします", "Close the options to restart in English."};
    GM->DispSystemMessage(language == 0 ? note.ja : note.en, false);
}

void Choose(int option) {
    SaveData& player = *GM->player;
    switch (option) {
    case OPTION_NOTICE: player.notice = player.notice == 0 ? 1 : 0; break;
    case OPTION_CHILD_LOCK: player.isAdsButtonHold = !player.isAdsButtonHold; break;
    case OPTION_JAPANESE:
    case OPTION_ENGLISH: ChooseLanguage(option - OPTION_JAPANESE); break;
    case OPTION_PLAYER_NAME:
        GM->SetInputName(RENAME_PLAYER, OPTIONS_NAMING, true);
        GM->eventPhase = OPTIONS_NAMING;
        break;
    case OPTION_STORE_PAGE: engine().desktop.openUrl(GM->StorePageUrl()); break;
    case OPTION_TERMS:
    case OPTION_PRIVACY: OpenWebPage(option == OPTION_PRIVACY); break;
    case OPTION_CREDITS: OpenCredits(); break;
    case OPTION_GAME_MODE: OpenGameModeChooser(); break;
    }
}

/// The icon of a volume at 0 is crossed out.
void ShowSilence() {
    GM->switchers[BGM_BELL_0] = GM->player->bgmVolume == 0 ? 1 : 0;
    GM->switchers[SE_BELL_0] = GM->player->seVolume == 0 ? 1 : 0;
}

void FollowSliders() {
    SaveData& player = *GM->player;
    const bool isEffectVolumeNew = player.seVolume != GM->objMG->seSlider->slideValue;
    player.bgmVolume = GM->objMG->bgmSlider->slideValue;
    player.seVolume = GM->objMG->seSlider->slideValue;
    GP::gAp->setBGMVolume(player.bgmVolume * PERCENT_PER_STEP);
    GP::gAp->setSEVolume(player.seVolume * PERCENT_PER_STEP);
    ShowSilence();
    if (isEffectVolumeNew) GM->SoundIn(SE_CURSOR);
    // Only a move of the knob changes the speed, so a speed between two steps stays until then.
    const int roomSpeedStep = GM->objMG->rSpeedSlider->slideValue;
    if (roomSpeedStep != ShownRoomSpeed()) player.roomSpeed = roomSpeedStep * ROOM_SPEED_STEP;
}

void CloseOptions() {
    if (GM->nextLangNumber == GM->langNumber) return GM->ReturnToMainMenu();
    // The master texts exist only in the language that was loaded.
    GM->SetLanguage(GM->nextLangNumber);
    GM->AutoSave();
    GM->ResetApp();
}

void RunOptions() {
    FollowSliders();
    if (ClosePressed()) return CloseOptions();
    if (Pressed(BTN_SELECT)) Choose(GM->gBtnValue);
}

void WaitForName() {
    if (GM->isRenaming) return;
    GM->objMG->playerNameDisp->text = GM->player->playerName;
    GM->eventPhase = OPTIONS_OPEN;
}

void RunWebPage() {
    if (GM->connectFaild) {
        GM->SetTalk_ConnectError(false);
        Destroy(WebWindow());
        GM->eventPhase = OPTIONS_WEB_FAILED;
    } else if (ClosePressed()) {
        Destroy(WebWindow());
        ReturnToOptions();
    }
}

void WaitForFailureTalk() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    ReturnToOptions();
}

void RunCredits() {
    if (!ReturnPressed() && !Pressed(BTN_CLOSE)) return;
    Hide(GM->objMG->CreditScreen);
    ReturnToOptions();
}

const RoomFlow flow{
    {OPTIONS_OPEN, RunOptions},     {OPTIONS_NAMING, WaitForName},
    {OPTIONS_WEB_PAGE, RunWebPage}, {OPTIONS_WEB_FAILED, WaitForFailureTalk},
    {OPTIONS_CREDITS, RunCredits},
};

} // namespace

void OpenOptions() {
    const SceneObjectManager_MainRoom& screens = *GM->objMG;
    if (!std::exchange(GM->settingBoardInited, true)) BuildBoard();
    SetSlider(*screens.bgmSlider, GM->player->bgmVolume, VOLUME_STEPS);
    SetSlider(*screens.seSlider, GM->player->seVolume, VOLUME_STEPS);
    SetSlider(*screens.rSpeedSlider, ShownRoomSpeed(), ROOM_SPEED_STEPS);
    screens.playerNameDisp->text = GM->player->playerName;
    screens.dispSupportID->text = GM->dispUserID;
    GM->nextLangNumber = GM->langNumber;
    ReturnToOptions();
}

void ReturnToOptions() {
    Show(GM->objMG->SettingScreen);
    GM->eventPhase = OPTIONS_OPEN;
}
