#pragma once

#include "battle/battle_commands.h"
#include "battle/battle_machine.h"
#include "battle/battle_switches.h"
#include "battle/party.h"
#include "battle/rewards.h"

/// The game manager's share of src/battle/.
class BattleFacets : public BattleMachine,
                     public BattleCommands,
                     public BattleParty,
                     public BattleSwitches,
                     public Rewards {};
