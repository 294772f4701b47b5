/*
 * Leads a fight from the enemies' entrance to the jump back into the stage script, with methods
 * that serve the phases held in GM->eventPhase. The usual path is entrance, command, a short wait,
 * the spending of beads, then the turn; auto-battle goes from turn to turn without the command
 * phase. Waits are counted in GM->eventTimer, one frame a call, so nothing here blocks. Every
 * ending passes through FIGHT_OVER, and after its pause the stored ending becomes the eventPhase
 * that LeaveFight reads.
 */
#include "battle/battle.h"
#include "battle/battle_ui.h"
#include "battle/decisions.h"
#include "battle/door.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

namespace {

/// Frames of the enemies' entrance.
enum EntranceCue : int {
    CUE_DOORS = 0,
    CUE_NAMES = 50,
    CUE_TAPS_COUNT = 56,
    CUE_NAMES_READ = 96,
    // One below the next cue, because RunEntrance still adds 1 after the jump. Cues match exact
    // frames, so landing past 190 would leave isEnemyOn unset.
    CUE_SKIP_TO = 189,
    CUE_ENEMIES_STAND = 190,
    CUE_WAIT_FOR_SCRIPT = 191,
    CUE_PANEL = 195,
    CUE_COMMAND = 200,
};

/// The guide explains the beads in the first fight after a script has asked for it.
bool CheckStartBattleStartEvent(Theatre& theatre) {
    if (!GP::gEvt->checkFlag(EF_TT_BATTLE_INFO_2)) return false;
    GP::gEvt->ms_EV_EF_OFF(EF_TT_BATTLE_INFO_2);
    theatre.StartScript("X_EV_TT_BATTLE_TALK1");
    return true;
}

} // namespace

void Battle::StartFight(const Table<int, ENEMY_SLOTS>& enemyIDs, int winLabel, int loseLabel, int bossScript) {
    // Leftovers are cleared before EntryEnemies, which puts the new enemies on stage as it fills
    // their slots.
    theatre.RemoveEnemyPuppet();
    for (int slot = 0; slot < ENEMY_SLOTS; ++slot) theatre.ui->SetEnemyBlanc(slot);
    fight.EntryEnemies(enemyIDs, bossScript);
    theatre.ui->SetEnemyStatusDisp();
    winJump = winLabel;
    loseJump = loseLabel;
    GM->EnterPhase(FIGHT_ENTRANCE);
}

void Battle::RunEntrance() {
    theatre.log.Type(IsTapped()); // On top of the frame's own step: the names type twice as fast.
    int& frame = GM->eventTimer;
    // Holding the frame also holds the cues: an open message stops the entrance anywhere, a
    // running script only at 191.
    if (GP::gMes->isActive || (frame == CUE_WAIT_FOR_SCRIPT && theatre.IsScriptRunning())) return;

    RunEntranceCue(frame);
    if (frame >= CUE_TAPS_COUNT && frame < CUE_SKIP_TO) {
        // A tap is remembered from frame 56 but acts from 96: one at 60 lets the names stand until
        // then.
        doSkip = doSkip || IsTapped();
        if (doSkip && frame >= CUE_NAMES_READ) frame = CUE_SKIP_TO;
    }
    ++frame;
}

void Battle::RunEntranceCue(int frame) {
    switch (frame) {
    case CUE_DOORS:
        doSkip = false;
        theatre.log.Restart();
        theatre.scene->uiDoor->openDoor();
        theatre.MoveEnemyDoor(true);
        break;
    case CUE_NAMES:
        for (const BattleCharaData& enemy : fight.battleCEnemy)
            if (enemy.isLive) theatre.log.EntryBattleLog(Text{enemy.name + "が現れた", enemy.name + " appears."});
        break;
    case CUE_ENEMIES_STAND:
        theatre.log.Clear();
        GM->isEnemyOn = true;
        break;
    case CUE_PANEL: theatre.SwitchBUIDisp(PANEL_SLIDE_IN); break;
    case CUE_COMMAND:
        GM->eventPhase = CheckStartBattleStartEvent(theatre) ? FIGHT_LESSON : FIGHT_COMMAND;
        // Done for the lesson too, so the commands are already on offer behind it.
        SetBattleCommand();
        break;
    }
}

void Battle::SetBattleCommand() {
    theatre.log.Clear();
    theatre.SwitchBUIDisp(PANEL_SLIDE_IN);
    theatre.ui->OfferCommands();
    fight.beads.Cancel();
    isCharging = false;
    getPower = true;
}

bool Battle::IsOnAuto() const {
    return isAutoBattle || GM->isFullAutoBattle;
}

void Battle::TakeCommand() {
    if (IsOnAuto()) {
        EntryAutoCommand(fight, GM->isFullAutoBattle);
        GM->eventPhase = FIGHT_COMMAND_DONE;
        return;
    }
    // Grants one bead per offer of commands, though this runs again while the player hesitates.
    if (std::exchange(getPower, false)) fight.GetGyokuPower();
    if (GM->gBtnID == BTN_SELECT) ObeyButton(GM->gBtnValue);
    if (GM->gBtnID == BTN_BACK_KEY) AskToFlee();
}

void Battle::ObeyButton(int command) {
    switch (command) {
    case COMMAND_CHARGE: isCharging = true; return theatre.ui->ShowCharge();
    case COMMAND_ATTACK_BEAD: return ChooseBead(BEAD_ATTACK);
    case COMMAND_DEFENSE_BEAD: return ChooseBead(BEAD_DEFENSE);
    case COMMAND_HEAL_BEAD: return ChooseBead(BEAD_HEAL);
    case COMMAND_FLEE: return AskToFlee();
    case COMMAND_UNDO: return BattleCommand_Cancel();
    case COMMAND_AUTO:
        // Beads or a charge picked by hand are taken back first, so that they do not mix with the
        // automatic choice.
        BattleCommand_Cancel();
        EntryAutoCommand(fight, GM->isFullAutoBattle);
        isAutoBattle = true;
        [[fallthrough]];
    case COMMAND_GO: GM->eventPhase = FIGHT_COMMAND_DONE;
    }
}

void Battle::ChooseBead(int kind) {
    PowerBeads& beads = fight.beads;
    if (isCharging || !beads.Choose(kind)) return;
    // Beads are taken from the top of the row: with 3 held, the first choice marks gauge 2 and the
    // second gauge 1.
    theatre.ShowBeadChosen(beads.gyokuPower - beads.usePower, kind);
    theatre.ui->ShowBeadChoice(beads);
    if (kind == BEAD_HEAL && GM->isSkillDebug) GP::gEvt->setEventer("Events/evt00_data", "ENTRY_01G_BATTLE_ACTION");
}

void Battle::BattleCommand_Cancel() {
    PowerBeads& beads = fight.beads;
    const auto& gauges = theatre.ui->powerGage;
    // Has to run before beads.Cancel, since usePower gives the range: 4 held and 2 chosen resets
    // gauges 2 and 3. The gauge after them, if the row has one, may show a charge and is reset
    // too.
    for (int bead = beads.gyokuPower - beads.usePower; bead < beads.gyokuPower; ++bead) gauges[bead]->SetCancelGage();
    if (beads.gyokuPower < BEADS_HELD_MAX) gauges[beads.gyokuPower]->InitPower(false);
    beads.Cancel();
    isCharging = false;
    theatre.ui->OfferCommands();
}

void Battle::ChargePowerSet(int gyoku) {
    PowerBeads& beads = fight.beads;
    if (gyoku > 0) {
        beads.useGyokuNumber = gyoku;
        return;
    }
    beads.Cancel();
    // A full row has no next gauge to show the charge on.
    if (beads.gyokuPower < BEADS_HELD_MAX) theatre.ui->powerGage[beads.gyokuPower]->SetChargeGage();
}

void Battle::AskToFlee() {
    GM->SoundIn(SE_CURSOR);
    GM->SetBuyYesNo(Text{"退却しますか？", "Flee from battle?"});
    GM->eventPhase = FIGHT_ASK_FLEE;
}

void Battle::AwaitFleeAnswer() {
    switch (GM->gBtnID) {
    case BTN_YES: EndFight(FIGHT_FLED); break;
    case BTN_NO:
    case BTN_CLOSE:
    case BTN_BACKSCREEN:
    case BTN_BACK_KEY:
        GM->CheckBackKeySound();
        GM->eventPhase = FIGHT_COMMAND;
        break;
    // Without an answer the question is left up; every answer above leads to its removal.
    default: return;
    }
    GM->RemoveBuyYesNo();
}

/// The time that the command panel takes to slide away.
void Battle::ReadyTurn() {
    if (++GM->eventTimer < 10) return;
    if (isAutoBattle) theatre.scene->omakaseButton->setActive(true);
    if (fight.beads.usePower == 0) return StartTurn();
    fight.beads.Commit();
    GM->EnterPhase(FIGHT_SPEND_BEADS);
}

void Battle::SpendBeads() {
    constexpr int FRAMES_PER_BEAD = 20;
    const int frame = GM->eventTimer++;
    // Frame 0 is a multiple of 20 too and has to be ruled out. Two beads go at frames 20 and 40,
    // and the turn starts with the second.
    if (frame == 0 || frame % FRAMES_PER_BEAD != 0) return;
    theatre.ui->powerGage[fight.beads.SpendOne()]->UseColorGage();
    if (fight.beads.usePower == 0) StartTurn();
}

void Battle::StartTurn() {
    GM->eventPhase = FIGHT_TURN;
    turn.SetTurnStart();
}

void Battle::RunTurn() {
    // Read before the engine runs, so battlePhase holds the step that this call started from.
    GM->battlePhase = turn.Step();
    switch (turn.BattleMainProc()) {
    case TurnOutcome::Running: return;
    case TurnOutcome::Won: return EndFight(FIGHT_WON);
    case TurnOutcome::Lost: return EndFight(FIGHT_LOST);
    case TurnOutcome::NextTurn: break;
    }
    if (IsOnAuto()) {
        // This path skips TakeCommand, which otherwise grants the bead.
        fight.GetGyokuPower();
        EntryAutoCommand(fight, GM->isFullAutoBattle);
        GM->EnterPhase(FIGHT_TURN_READY);
    } else {
        SetBattleCommand();
        GM->eventPhase = FIGHT_COMMAND;
    }
}

void Battle::EndFight(BattlePhase ending) {
    fightEnding = ending;
    GM->eventPhase = FIGHT_OVER;
}

void Battle::PauseAfterFight() {
    constexpr int CLEARS_AT = 60, ENDS_AT = 91;
    const int frame = ++GM->eventTimer;
    if (frame == CLEARS_AT) {
        theatre.log.Clear();
        if (fightEnding == FIGHT_WON) theatre.MoveEnemyDoor(false);
    }
    if (frame >= ENDS_AT) GM->eventPhase = fightEnding;
}

void Battle::LeaveFight() {
    if (theatre.IsScriptRunning()) return;
    const int ending = GM->eventPhase;
    theatre.log.Clear();
    if (ending == FIGHT_WON) {
        theatre.ui->RemoveEnemyStatus();
        // Only a win removes puppets here, and not while notEnemyRemove is set; any left over are
        // cleared by the next StartFight.
        if (!fight.notEnemyRemove) theatre.RemoveEnemyPuppet();
        ResumeScriptAt(winJump);
    } else if (ending == FIGHT_LOST) {
        ResumeScriptAt(loseJump);
    } else {
        theatre.scene->uiDoor->closeDoor();
        theatre.MoveStageDoors(false);
        theatre.StartScript("X_EV_RETREAT");
        GM->eventPhase = BATTLE_SCRIPT;
    }
}
