// What skills do, and what a dog expects them to do.
#pragma once

#include "battle/fight.h"

/// The combatants that a skill reaches when it is aimed at `targetSignal`. A random target is drawn anew each time.
Battlers SkillTargets(const Fight& fight, const SkillData& skill, const BattleCharaData& user, int targetSignal);

/// Resolves the user's `useSkill` on its `useTarget`.
void impactSkill(Fight& fight, BattleCharaData& user);

/// How much the user expects of a skill, in points that compare with damage. Changes nothing.
int ScoreSkill(const Fight& fight, const BattleCharaData& user, int skillID, int targetSignal);

/// Gives the target a buff, unless this is only a simulation, and answers its BuffGain.
int AddBattleStatus(int buff, BattleCharaData& target, int power, int turns, bool isSim);

/// Counts every buff down by a turn and ends the one-turn stances. True when a buff wore off.
bool CheckFinishBuff(Fight& fight);
