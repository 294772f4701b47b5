/*
 * Runs one battle turn as a state machine that moves on a little with each call of BattleMainProc.
 * SetTurnStart must come first: it plans the skills and orders the turn list. Each action then
 * goes from PickActor through StartAction to RunAction, where the puppets' impacts set off the
 * skills, and FinishAction either returns for the next actor or closes the turn. EndTurn decides
 * between victory, defeat, a boss script, reinforcements and the next turn. The caller goes on
 * until the outcome is no longer Running.
 */
#include "battle/turn_engine.h"

#include <algorithm>
#include <utility>

#include "battle/boss_scripts.h"
#include "battle/decisions.h"
#include "battle/skills.h"
#include "data/master_records.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

/// An action is over when the puppets have kept still for longer than this: time to read the log.
constexpr int QUIET_FRAMES = 60;
constexpr int LOG_PAUSE_FRAMES = 50;
constexpr int DOOR_FRAMES = 30;
constexpr int REINFORCEMENT_PAUSE_FRAMES = 150;

// Moments of the death countdown, in frames left.
constexpr int DEFEAT_LINE_AT = 60;
constexpr int FALL_AT = 30;

} // namespace

int SpeedKey(const BattleCharaData& who, const SkillData& skill) {
    // The base keeps the key of the slowest skill above nought.
    constexpr int BASE_KEY = 400;
    // A speed of 80 with a skill speed of 1 gives a key from 540 to 580. While GetSpd stays below
    // 100, one level of skill speed outweighs any luck of the draw.
    const int half = who.GetSpd() / 2;
    return Random(0, half) + half + 100 * skill.speed + BASE_KEY;
}

void SortBySpeedKey(Battlers& battlers, List<int> keys) {
    for (int front = 0; front < keys.count(); ++front) {
        for (int later = front + 1; later < keys.count(); ++later) {
            // Sorts from the largest key down, moving battlers along with their keys: 500, 560,
            // 530 becomes 560, 530, 500. Equal keys are swapped as well, so a tie does not keep
            // its order.
            if (keys[front] > keys[later]) continue;
            std::swap(keys[front], keys[later]);
            std::swap(battlers[front], battlers[later]);
        }
    }
}

void TurnEngine::SetTurnStart() {
    fight.counterQueue.clear();
    isDoneRegene = false;
    fight.ListBattlers();
    // Must precede the keys below, which depend on the speed of each planned skill.
    ThinkBattleSkill(fight);

    List<int> keys;
    for (const BattleCharaData* who : fight.btChara) keys.push_back(SpeedKey(*who, fight.Skill(who->turnUseSkill)));
    SortBySpeedKey(fight.btChara, std::move(keys));

    nextInList = 0;
    outcome = TurnOutcome::Running;
    GoTo(TURN_PICK_ACTOR);
}

TurnOutcome TurnEngine::BattleMainProc() {
    switch (step) {
    case TURN_PICK_ACTOR: PickActor(); break;
    case TURN_REVIVE: StartRevival(); break;
    case TURN_ACTION: RunAction(); break;
    case TURN_REINFORCEMENTS_ENTER:
        // The timer is compared before it is raised, so the step passes on the 32nd call, not the
        // 30th.
        if (timer++ > DOOR_FRAMES) EnterReinforcements();
        break;
    case TURN_REINFORCEMENTS_NAMED:
        if (timer++ > DOOR_FRAMES) NameReinforcements();
        break;
    case TURN_REINFORCEMENTS_PAUSE:
        if (timer++ > REINFORCEMENT_PAUSE_FRAMES) GoTo(TURN_END);
        break;
    case TURN_WEAR_OFF_PAUSE:
        if (HasPausedForLog()) GoTo(TURN_END);
        break;
    case TURN_END: EndTurn(); break;
    case TURN_BOSS_SCRIPT:
        if (!view.IsScriptRunning()) GoTo(TURN_END);
        break;
    case TURN_FINAL_PAUSE:
        if (HasPausedForLog()) Conclude(result);
        break;
    case TURN_IDLE: break;
    }
    return outcome;
}

// Steps are changed through here so that each one counts its pause from zero.
void TurnEngine::GoTo(TurnStep next) {
    step = next;
    timer = 0;
}

void TurnEngine::Conclude(TurnOutcome how) {
    // Stays set while the engine idles, so further calls give the same answer until SetTurnStart
    // resets it.
    outcome = how;
    GoTo(TURN_IDLE);
}

/// Beads and the revival go before everybody, then the counters, then the turn list.
void TurnEngine::PickActor() {
    view.RestartLog();
    const Standing standing = CheckBattleFinish();
    if (standing == Standing::Reviving) return StartRevival();
    if (standing != Standing::Undecided) return EndFight(standing);

    if (fight.beads.useGyokuPower > 0) return StartAction(fight.battleCDog[0], fight.beads.TakeSkill(), SIGNAL_PARTY);
    // The entry is a living one because FinishAction has stepped over the fallen before coming
    // back here. Bead skills and counters leave nextInList where it is.
    if (fight.counterQueue.empty()) return StartListedAction(*fight.btChara[nextInList++]);
    // Copied, because the entry is removed from the queue before the action starts.
    const Fight::ExtraAction extra = fight.counterQueue[0];
    fight.RemoveCounterData(0);
    StartAction(*extra.actor, extra.skill, extra.target->signal);
}

void TurnEngine::StartListedAction(BattleCharaData& actor) {
    const bool isTaunted = actor.provNumber != SIGNAL_NONE;
    // A taunt redirects only an action already aimed at the taunter's side; one meant for the
    // actor's own side keeps its target.
    if (isTaunted && SideOfSignal(actor.turnUseTarget) == SideOfSignal(actor.provNumber)) {
        actor.turnUseTarget = actor.provNumber;
    }
    StartAction(actor, actor.turnUseSkill, actor.turnUseTarget);
}

void TurnEngine::StartRevival() {
    StartAction(fight.battleCDog[0], SKILL_REVIVAL, SIGNAL_PARTY);
}

void TurnEngine::StartAction(BattleCharaData& actor, int skillID, int targetSignal) {
    const SkillData& skill = fight.Skill(skillID);
    fight.activeBattler = &actor;
    actor.useSkill = skillID;
    actor.useTarget = SkillTargetRecheck(targetSignal);
    // The draw settles on one combatant now, so that the puppet has somebody to face.
    if (skill.area == AREA_RANDOM) actor.useTarget = fight.DrawBattler(actor.useTarget, actor).signal;

    const BattleCharaData* named = fight.GetTargetBattler(actor.useTarget);
    // If the signal names no single combatant, the actor stands in for the target, and its own
    // signal then guides the effects and the log.
    const BattleCharaData& target = named ? *named : actor;
    view.SetBattleAction(actor, skill.action);
    SetEffectToTarget(skill, actor, target);
    view.AimAt(actor, target);
    view.RestartLog();
    fight.EntrySkillLog(skillID, actor, target);

    quietFrames = 0;
    isFinishAction = false;
    GoTo(TURN_ACTION);
}

/// Passes a blow that was meant for the fallen on to one of its side.
int TurnEngine::SkillTargetRecheck(int signal) const {
    const BattleCharaData* meant = fight.GetTargetBattler(signal);
    if (!meant || meant->isLive) return signal;
    const int count = fight.btChara.count();
    // Makes one full lap of the list, so the signal comes back unchanged only when nobody on that
    // side is left alive.
    for (int i = 1; i <= count; ++i) {
        const BattleCharaData& other = *fight.btChara[(signal % SIGNAL_ENEMY + i) % count];
        if (other.isLive && other.pos_side == meant->pos_side) return other.signal;
    }
    return signal;
}

void TurnEngine::SetEffectToTarget(const SkillData& skill, const BattleCharaData& actor,
                                   const BattleCharaData& target) {
    // A random skill takes this branch too, which spares it another draw that could differ from
    // the one aimed at.
    if (skill.area != AREA_SIDE && skill.area != AREA_EVERYBODY)
        return view.SetSkillEffect(skill.action, actor, target);
    for (const BattleCharaData* each : SkillTargets(fight, skill, actor, target.signal)) {
        view.SetSkillEffect(skill.action, actor, *each);
    }
}

void TurnEngine::RunAction() {
    ++quietFrames;
    // A waiting timer counts as movement, as does a puppet in action. Otherwise an added effect
    // could still be due when the turn moves on.
    if (SetTimerProc()) quietFrames = 0;
    for (BattleCharaData* who : fight.btChara) {
        if (!who->isLive) continue;
        if (view.TakeImpact(*who)) impactSkill(fight, *who);
        if (view.IsActing(*who)) quietFrames = 0;
    }
    // Stays true until the next StartAction, so a falling puppet does not restart the quiet wait;
    // the action ends as soon as the countdowns are over.
    if (quietFrames > QUIET_FRAMES) isFinishAction = true;

    const bool isSomebodyFalling = RunDeathCountdowns();
    if (isFinishAction && !isSomebodyFalling) FinishAction();
}

bool TurnEngine::SetTimerProc() {
    bool isPending = false;
    for (Fight::TimedAction& timed : fight.timedActions) {
        // Zero marks a timer that has already fired; it stays in the list and is skipped.
        if (timed.framesLeft == 0) continue;
        isPending = true;
        if (--timed.framesLeft == 0) view.SetBattleAction(*timed.who, timed.action);
    }
    return isPending;
}

bool TurnEngine::RunDeathCountdowns() {
    bool isCounting = false;
    for (BattleCharaData* who : fight.btChara) {
        if (!who->isLive || who->deadCount == 0) continue;
        isCounting = true;
        // Counted down before the comparisons, so a countdown that starts at 60 shows no defeat
        // line. The combatant stays live, and holds up the end of the action, until it reaches 0.
        const int left = --who->deadCount;
        if (left == DEFEAT_LINE_AT) {
            view.EntryBattleLog(Text{who->name + "をたおした！", who->name + " has been defeated!"});
        }
        if (left == FALL_AT && who->downMotion >= 0) view.SetBattleAction(*who, who->downMotion);
        if (left == 0) who->isLive = false;
    }
    return isCounting;
}

void TurnEngine::FinishAction() {
    view.RestartLog();
    if (GetNextBattlerNumber() != NO_ACTOR) return GoTo(TURN_PICK_ACTOR);

    Fight::Regeneration& wind = fight.regeneration;
    if (wind.turnsLeft > 0 && !isDoneRegene) {
        // The regeneration is played as an extra action through the counter queue, once a turn
        // after everybody else. The actors are then asked for again, since the entry is dropped if
        // its target has fallen; the turn is spent either way.
        fight.EntryCounter(*wind.user, wind.skill, *wind.user);
        --wind.turnsLeft;
        isDoneRegene = true;
        if (GetNextBattlerNumber() != NO_ACTOR) return GoTo(TURN_PICK_ACTOR);
    }

    GoTo(CheckFinishBuff(fight) ? TURN_WEAR_OFF_PAUSE : TURN_END);
    // Said in the turn that used up the last count. It has to read isDoneRegene before the next
    // line clears it.
    if (isDoneRegene && wind.turnsLeft == 0) view.EntryBattleLog(Text{"回生の風がやんだ", "Healing Wind subsides."});
    isDoneRegene = false;
}

/// Drops counters against the fallen and steps over the fallen in the turn list.
int TurnEngine::GetNextBattlerNumber() {
    while (!fight.counterQueue.empty()) {
        if (fight.CheckTargetLive(0)) return COUNTER_FRONT;
        fight.RemoveCounterData(0);
    }
    while (nextInList < fight.btChara.count() && !fight.btChara[nextInList]->isLive) ++nextInList;
    return nextInList < fight.btChara.count() ? nextInList : NO_ACTOR;
}

void TurnEngine::EnterReinforcements() {
    // The newcomers enter while the door is shut, then it opens. The list is kept because
    // NameReinforcements still reads it, and cleared there so that EndTurn does not send them in
    // again.
    for (const auto& [slot, enemyID] : fight.reinforcements) fight.EntryEnemy(slot, enemyID);
    view.MoveEnemyDoor(true);
    GoTo(TURN_REINFORCEMENTS_NAMED);
}

void TurnEngine::NameReinforcements() {
    for (const Fight::Reinforcement& newcomer : fight.reinforcements) {
        const std::string& name = fight.battleCEnemy[newcomer.slot].name;
        view.EntryBattleLog(Text{name + "が戦いに加わった", name + " joins the battle."});
    }
    fight.reinforcements.clear();
    GoTo(TURN_REINFORCEMENTS_PAUSE);
}

bool TurnEngine::HasPausedForLog() {
    // The timer stands still while the log is typing, so the pause starts with the finished text
    // and ends on the 51st call after it.
    return !view.IsLogTyping() && ++timer > LOG_PAUSE_FRAMES;
}

void TurnEngine::EndTurn() {
    view.RestartLog();
    const Standing standing = CheckBattleFinish();
    if (standing == Standing::Reviving) return GoTo(TURN_REVIVE);
    if (standing != Standing::Undecided) return EndFight(standing);

    view.EntryBattleLog("%c");
    // Script and reinforcements both lead back to TURN_END, so this method runs again from the top
    // and checks once more whether the battle is decided.
    if (CheckBattleScripte(fight)) return GoTo(TURN_BOSS_SCRIPT);
    if (fight.reinforcements.empty()) return Conclude(TurnOutcome::NextTurn);
    view.MoveEnemyDoor(false);
    GoTo(TURN_REINFORCEMENTS_ENTER);
}

TurnEngine::Standing TurnEngine::CheckBattleFinish() {
    const auto isLiveEnemy = [](const BattleCharaData* who) { return who->isLive && !who->IsDog(); };
    // Victory is tested first, so the party wins if both sides fall together. An enemy counts
    // until its death countdown has ended, while the dogs are judged by their shared hit points
    // alone.
    if (std::ranges::none_of(fight.btChara, isLiveEnemy)) return Standing::Won;
    if (fight.dogsHp != 0) return Standing::Undecided;
    // Asked last because a yes uses up the tool.
    if (view.SpendRevivalTool()) return Standing::Reviving;
    for (const BattleCharaData* who : fight.btChara) {
        if (who->IsDog()) view.SetBattleAction(*who, ALLY_DOWN);
    }
    return Standing::Lost;
}

void TurnEngine::EndFight(Standing standing) {
    result = standing == Standing::Won ? TurnOutcome::Won : TurnOutcome::Lost;
    // The result waits in `result` during the pause, which lets the player read which buffs wore
    // off.
    if (CheckFinishBuff(fight)) return GoTo(TURN_FINAL_PAUSE);
    Conclude(result);
}
