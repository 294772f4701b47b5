#pragma once

#include "battle/battle_ids.h"
#include "data/game_enums.h"

/// Up to three beads of one kind.
struct BeadChoice {
    int kind = BEAD_NONE;
    int count = 0;

    bool operator==(const BeadChoice&) const = default;
};

/// The party's power beads: the one thing in a fight that the player decides.
struct PowerBeads {
    /// Adds a bead to the choice. False when three are chosen or none is left.
    bool Choose(int kind);
    void Cancel();
    /// The chosen beads will be cast at the start of the turn.
    void Commit() { useGyokuPower = usePower; }
    /// Pays for one chosen bead, and answers its place in the row.
    int SpendOne();
    /// The skill that the committed beads cast. They are used up by this.
    int TakeSkill();

    int gyokuPower = 2;    ///< Held.
    int usePower = 0;      ///< Chosen and not yet paid for.
    int useGyokuPower = 0; ///< Committed and not yet cast.
    int useGyokuNumber = BEAD_NONE;
};

/// What auto battle wishes to spend at this health (in percent); it may be more than is held.
BeadChoice PlanBeads(BattlePlan plan, int health, int held);
