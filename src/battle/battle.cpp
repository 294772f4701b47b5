/*
 * Runs one battle as a state machine on `GM->eventPhase`. The constructor sets up the party,
 * gauges, stage and way; after that each call of Proc runs one phase between typing the log and
 * drawing it. Control passes back and forth between the stage script and the phases: in
 * BATTLE_SCRIPT the script decides, and a walk or the reward window gives that phase back when
 * done, while ResumeScriptAt reopens the script at a label. `eventTimer` counts the frames of the
 * opening and the fade-out.
 */
#include "battle/battle.h"

#include "battle/battle_ui.h"
#include "battle/door.h"
#include "battle/stage.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

namespace {

constexpr int CHEAT_POWER = 5;

PartyMember SetDogstatus(int slot) {
    const int dogID = GM->battleDogs[slot];
    DogStatus& dog = GM->dogStatus[dogID];
    DogStatus::ResetDogSkill(dog);
    // A copy, so the cheat's factor stays in this battle and does not build up in the dog's own
    // status: a base value of 12 fights as 60, and is still 12 next time.
    auto base = dog.b_status;
    if (GM->isMutekingPower)
        for (int& value : base) value *= CHEAT_POWER;
    return {.dogID = dogID,
            .name = dog.name,
            .stats = {base[0], base[1], base[2], base[3], base[4]},
            .weapon = GM->battleDogWeapon[slot],
            .armor = GM->battleDogArmor[slot],
            .skills = GM->battleDogSkill[slot]};
}

} // namespace

// `theatre` is declared before `fight` and so is built first. It is handed a fight that does not
// exist yet, so its constructor may bind it but must not read it.
Battle::Battle(Ref<SceneObjectManager_Battle> scene, int battleNumber)
    : theatre(scene, fight), fight(*GM, *GM, theatre), turn(fight), way(scene->WayProgress, scene->DogPos) {
    SetBattleStarter(battleNumber);
}

void Battle::SetBattleStarter(int battleNumber) {
    List<PartyMember> party;
    // Pushed in slot order, so a member's place in the list is also its slot in the `battleDog`
    // tables.
    for (int slot = 0; slot < GM->battleDogNumber; ++slot) party.push_back(SetDogstatus(slot));
    fight.EntryParty(party, GM->questSelectItemID);

    theatre.ui->SetHpGage(100);
    theatre.ui->SetPowerGage(fight.beads.gyokuPower);
    theatre.EntryDogPuppets();
    const BattleStageData& stage = GM->bStageData[battleNumber];
    theatre.ChangeBattleStage(stage.stageFileName);
    way.SetProgressWay(stage);
}

void Battle::StartBattleEvent(int battleNumber) {
    stageScript = GM->bStageData[battleNumber].eventDataName;
    theatre.StartScript(stageScript);
}

void Battle::Proc() {
    // The scene is gone by then.
    if (GM->eventPhase == BATTLE_LEAVE) return Leave();

    if (GM->eventPhase >= BATTLE_SCRIPT) theatre.log.Type(IsTapped());
    // Comes before the phase, so that the phase already finds `isAutoBattle` cleared in the frame
    // of the tap.
    CheckOmakaseCancelMain();
    RunPhase();
    theatre.effects.EffectProc();
    theatre.log.Flush();
    // The phase is tested afresh because RunPhase may have changed it: when Open reaches
    // BATTLE_SCRIPT, the log is drawn in that same frame though it was not typed.
    if (GM->eventPhase >= BATTLE_SCRIPT) theatre.log.Draw();
}

void Battle::CheckOmakaseCancelMain() {
    // Clears this battle's own flag only; `GM->isFullAutoBattle` stays as it is.
    if (GM->gBtnID != BTN_CANCEL_AUTO_BATTLE) return;
    isAutoBattle = false;
    theatre.scene->omakaseButton->setActive(false);
}

void Battle::RunPhase() {
    // A phase without a case here does nothing and stays until something else changes it.
    switch (GM->eventPhase) {
    case BATTLE_OPENING: return Open();
    case BATTLE_SCRIPT: GM->isEnemyOn = false; return;
    case BATTLE_REWARD: return ConfirmReward();
    case BATTLE_FADE_OUT: return FadeOut();
    case BATTLE_WALK: return Walk();

    case CHEST_ENTER: return EnterChest();
    case CHEST_OPEN: return OpenChest();
    case CHEST_TREASURE:
    case CHEST_MONSTER: return LeaveChest();
    case CHEST_TOTAL: return ConfirmTreasureTotal();

    case FIGHT_ENTRANCE: return RunEntrance();
    case FIGHT_LESSON:
        if (!theatre.IsScriptRunning()) GM->eventPhase = FIGHT_COMMAND;
        return;
    case FIGHT_COMMAND: return TakeCommand();
    case FIGHT_ASK_FLEE: return AwaitFleeAnswer();
    case FIGHT_COMMAND_DONE: theatre.SwitchBUIDisp(PANEL_SLIDE_OUT); return GM->EnterPhase(FIGHT_TURN_READY);
    case FIGHT_TURN_READY: return ReadyTurn();
    case FIGHT_SPEND_BEADS: return SpendBeads();
    case FIGHT_TURN: return RunTurn();
    // The Fight object lasts for the whole battle, so regeneration still running is dropped here
    // and cannot reach into the next fight.
    case FIGHT_OVER: fight.regeneration = {}; return GM->EnterPhase(FIGHT_OVER_PAUSE);
    case FIGHT_OVER_PAUSE: return PauseAfterFight();
    case FIGHT_WON:
    case FIGHT_LOST:
    case FIGHT_FLED: return LeaveFight();
    }
}

bool Battle::IsTapped() {
    return GP::gSys->checkClick() || GM->gBtnID == BTN_BACK_KEY;
}

void Battle::ResumeScriptAt(int label) {
    GM->eventPhase = BATTLE_SCRIPT;
    // The script is opened anew rather than continued, so the label alone decides where it goes
    // on.
    const int eventer = GP::gEvt->setEventer(BATTLE_EVENT_FILE, stageScript, false);
    // Every caller waits for a free slot, so only a script that cannot be read is refused here. Without it the
    // battle could never end: the player is told so, rather than left on a stage where nothing happens.
    if (!GP::gEvt->isSlot(eventer)) return GM->ShowErrorScreen(std::runtime_error("cannot resume " + stageScript));
    // A label that the script lacks is refused: the script is not left to run from its start instead.
    if (!GP::gEvt->hasBlock(eventer, label)) {
        GP::gEvt->deleteEventer(eventer);
        return GM->ShowErrorScreen(std::runtime_error(fmt::format("{} has no label {}", stageScript, label)));
    }
    GP::gEvt->ms_EV_JUMP(label, 0, eventer);
}

void Battle::Open() {
    constexpr int DOORS_OPEN_AT = 50, SCRIPT_STARTS_AT = 101;
    GM->isEnemyOn = false;
    // Drawing the whole stage for its first frame at once would hold that frame up for long, so its pictures are made
    // ready a few a frame while the black of the way in still covers it.
    if (GM->eventTimer == 0 && !engine().prepareDrawing(PREPARED_PIXELS_PER_FRAME)) return;
    GP::gFad->set(0, GFad::CLEAR, 8);
    // The timer leaves 0 only once the pictures are ready, so the doors and the script keep their
    // distance from that moment, however long the preparation took.
    const int frame = ++GM->eventTimer;
    if (frame == DOORS_OPEN_AT) theatre.MoveStageDoors(true);
    if (frame < SCRIPT_STARTS_AT) return;
    StartBattleEvent(GM->battleStageNumber);
    GP::gAp->playBGM("bgm02", 0);
    GM->eventPhase = BATTLE_SCRIPT;
}

bool Battle::WalkTo(int point) {
    // On false nothing has changed and the script keeps the phase; on true Walk has it until the
    // party arrives.
    if (!way.HeadFor(point)) return false;
    theatre.stage->StartRoll();
    GM->eventPhase = BATTLE_WALK;
    return true;
}

void Battle::Walk() {
    theatre.WalkAction();
    if (!way.Walk()) return;
    theatre.stage->StopRoll();
    GM->eventPhase = BATTLE_SCRIPT;
}

void Battle::ConfirmReward() {
    // The reward is paid on the tap that closes the window, not when it opens. Leaving the phase
    // in the same call keeps a second tap from paying again, and clearing `isBattleResult` tells
    // the waiting script to go on.
    if (GM->gBtnID != BTN_DONE && GM->gBtnID != BTN_BACK_KEY) return;
    GM->CheckBackKeySound();
    GM->AddPlayerMoney(GM->rewardMoneyValue, false);
    GM->AddPlayerToku(GM->rewardTokuValue, false);
    const int tool = GM->questSelectItemID;
    if (IsBoostTool(tool)) GM->SpendItem(tool, 1);
    GM->isBattleResult = false;
    GM->eventPhase = BATTLE_SCRIPT;
}

void Battle::FadeOut() {
    constexpr int FADE_FRAMES = 30;
    // The old value is compared: from 0, the calls that find 0 to 30 return, and the 32nd loads
    // the main room.
    if (GM->eventTimer++ <= FADE_FRAMES) return;
    GP::gSys->loadNextScene("Scene_Mainroom");
    GM->eventPhase = BATTLE_LEAVE;
}

void Battle::Leave() {
    // Works through GM alone, since the nodes that the theatre refers to went with the battle's
    // scene.
    GM->GetGameComponents();
    GM->nextGameEvent = MAINROOM;
    if (GM->mainRoomObject) GM->mainRoomObject->setActive(true);
}
