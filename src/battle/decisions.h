// Nobody picks skills by hand: dogs weigh theirs, plain enemies draw lots, and bosses follow a routine.
#pragma once

#include <optional>

#include "battle/fight.h"

struct SkillChoice {
    int skill = SKILL_NONE;
    int target = 0; ///< A battler signal.
};

/// The signals of a chooser's own side, itself among them, and of the other side, in the order of the turn list.
struct TargetLists {
    List<int> allyTarget, enemyTarget;
};
/// Reads the turn list, which must still be unsorted.
TargetLists SetTarget(const Fight& fight, const BattleCharaData& who);

/// Sets this turn's skill and target of everybody on the turn list, which must still be unsorted.
void ThinkBattleSkill(Fight& fight);

/// The next step of a scripted enemy's routine. Nothing leaves the choice to the usual rule.
std::optional<SkillChoice> PatternThink(Fight& fight, BattleCharaData& who);

/// Chooses this turn's beads. Only the guide, in a full-auto battle, knows when a boss must be guarded against.
void EntryAutoCommand(Fight& fight, bool isFullAuto);
