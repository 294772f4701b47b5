/*
 * Plays whole fights by the real rules with nothing drawn. PlayFight enters the enemies and
 * repeats PlayTurn until an outcome other than NextTurn comes up. Within a turn the engine is
 * stepped frame by frame and calls back into this view: SetBattleAction stores the number of
 * impacts an action holds, and TakeImpact counts them down until the puppet no longer acts.
 */
#include "rehearsal.h"

Rehearsal::Rehearsal(const List<Dog>& dogs, int tool) : tool(tool) {
    List<PartyMember> party;
    for (const Dog& dog : dogs) {
        const auto& base = GM->dogBaseStatus[dog.id];
        party.push_back({dog.id,
                         fmt::format("Dog{}", dog.id),
                         {base[0], base[1], base[2], base[3], base[4]},
                         dog.weapon,
                         dog.armor,
                         GM->GetDogSkill(dog.id, dog.weapon)});
    }
    fight.EntryParty(party, tool);
}

TurnOutcome Rehearsal::PlayTurn(bool byHand) {
    ++turns;
    if (!byHand) EntryAutoCommand(fight, true);
    fight.beads.Commit();
    while (fight.beads.usePower > 0) fight.beads.SpendOne();

    engine.SetTurnStart();
    TurnOutcome outcome = TurnOutcome::Running;
    // The limit keeps a turn that never finishes from hanging the test; it comes back as Running,
    // which also ends PlayFight.
    for (int frame = 0; frame < 10'000 && outcome == TurnOutcome::Running; ++frame) outcome = engine.BattleMainProc();
    if (outcome == TurnOutcome::NextTurn) fight.GetGyokuPower();
    return outcome;
}

TurnOutcome Rehearsal::PlayFight(const Table<int, ENEMY_SLOTS>& enemies, int bossScript) {
    fight.EntryEnemies(enemies, bossScript);
    for (int turn = 0; turn < 200; ++turn) {
        const TurnOutcome outcome = PlayTurn();
        if (outcome != TurnOutcome::NextTurn) return outcome;
    }
    return TurnOutcome::Running;
}

Ints Rehearsal::LinesWith(const std::string& text) const {
    Ints places;
    for (int i = 0; i < std::ssize(log); ++i)
        if (log[i].find(text) != std::string::npos) places.push_back(i);
    return places;
}

// An action without impacts stores 0, so its puppet is done at once.
void Rehearsal::SetBattleAction(const BattleCharaData& who, int action) {
    impacts[who.pos_side][who.cID] = ImpactsOf(action);
}

/// Of all that the scripts do, only the change of a boss's form matters to the rules.
void Rehearsal::StartScript(const std::string& name) {
    scripts.push_back(name);
    if (name == "X_EV_MAIN_BATTLE_SEIRYU") fight.EntryEnemy(BOSS_SLOT, ENEMY_SEIRYU);
    if (name == "X_EV_SUZAKU_BATTLE_PHASE2") fight.EntryEnemy(BOSS_SLOT, ENEMY_SUZAKU);
}

// Steps lie end to end in one flat list, armDataLength numbers each, with the motion second. An
// empty list gives 0.
int ImpactsOf(int action) {
    const List<int>& steps = GM->armSetData[action];
    int count = 0;
    for (int at = 0; at < steps.count(); at += armDataLength) count += steps[at + 1] == MOTION_IMPACT;
    return count;
}
