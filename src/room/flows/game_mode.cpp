/*
 * Switches the save between duty mode and collect mode from the options. The chooser leads from
 * its top page to a page for one mode and on to a confirmation, and the mode under consideration
 * is held as the chooser's preset. Nothing in the save changes until SwitchMode, which exchanges
 * the purses, saves and resets the game.
 */
#include "room/flows/game_mode.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/options.h"
#include "room/mode_choosers.h"
#include "room/room_registry.h"

namespace {

// Returned by reference, because OpenGameModeChooser assigns the new window through it. Chooser()
// may be used from then until RunTopPage destroys the node.
NodeRef& ChooserNode() {
    return GM->exObj[0];
}

GOS_SelectGameModeInGame& Chooser() {
    return *ChooserNode()->get<GOS_SelectGameModeInGame>();
}

void ShowTopPage() {
    Chooser().DispTopPage();
    GM->eventPhase = GAME_MODE_OPEN;
}

void RunTopPage() {
    if (ClosePressed()) {
        Destroy(ChooserNode());
        ReturnToOptions();
    } else if (Pressed(BTN_GAMEMODE, MODE_BUTTON_DUTY)) {
        Chooser().PresetGameMode(GAME_MODE_DUTY);
        Chooser().DispFenwolPage();
        GM->eventPhase = GAME_MODE_DUTY_PAGE;
    } else if (Pressed(BTN_GAMEMODE)) {
        Chooser().PresetGameMode(GAME_MODE_COLLECT);
        Chooser().DispAtsumePage();
        GM->eventPhase = GAME_MODE_COLLECT_PAGE;
    }
}

void RunModePage() {
    if (!Pressed(BTN_DONE) && !Pressed(BTN_BACKSCREEN)) return;
    // Choosing the mode already being played is no switch, so it leads back to the top page
    // without a confirmation.
    if (Chooser().GetPresetGameMode() == GM->player->gameMode) return ShowTopPage();
    // Shows the information on the mode being entered, which is the opposite of the current one.
    IsCollectMode() ? Chooser().DispFenwolInfo() : Chooser().DispAtsumeInfo();
    GM->eventPhase = GAME_MODE_CONFIRM;
}

/// Each mode has a purse of its own. A mode that is played for the first time starts in an empty room.
void SwitchMode(int newMode, bool isFirstTime) {
    SaveData& player = *GM->player;
    GM->RemoveAllDogFromGoods();
    // The purse must be put away while gameMode still names the old mode. Leaving mode 0 with 300
    // for mode 1 with 50 stores 300 under 0 and then loads 50. Changing gameMode first would write
    // the 300 over the other purse.
    player.haveModeMoney[player.gameMode] = player.haveMoney;
    player.haveModeToku[player.gameMode] = player.haveToku;
    player.gameMode = newMode;
    player.haveMoney = player.haveModeMoney[newMode];
    player.haveToku = player.haveModeToku[newMode];
    if (isFirstTime) player.BackupGoodsAndMoney();
    player.RemoveGoodsAndoMoney();
    GM->AutoSave();
    GM->ResetGameNow();
}

void RunConfirmation() {
    if (ClosePressed()) {
        GM->RemoveHelpWindow();
        ShowTopPage();
    } else if (Pressed(BTN_CLOSE_HELP)) {
        SwitchMode(Chooser().GetPresetGameMode(), Chooser().isFirstMode);
    }
}

const RoomFlow flow{
    {GAME_MODE_OPEN, RunTopPage},
    {GAME_MODE_DUTY_PAGE, RunModePage},
    {GAME_MODE_COLLECT_PAGE, RunModePage},
    {GAME_MODE_CONFIRM, RunConfirmation},
};

} // namespace

void OpenGameModeChooser() {
    // Each mode has its own flag for a finished tutorial, and the change is refused until the
    // current mode's flag is set.
    if (!GP::gEvt->checkFlag(IsCollectMode() ? EF_AT_TT_FINISHED : EF_ENEABLE_WORK)) {
        GP::gEvt->ms_EV_SYSTEM_TALK(
            Text{"チュートリアル中は%r変更できません%w%F", "Cannot be changed during tutorials.%w%F"});
        return GM->WhileInMessage(OPTIONS_OPEN);
    }
    ChooserNode() = GM->CreatePrefabObject("SelectGameModeInGame", 0, -114, -40);
    Chooser().DispNowMode(GM->player->gameMode);
    Hide(GM->objMG->SettingScreen);
    ShowTopPage();
}
