// Steps and values for battles; docs/battle.md lists them.

#include "battle/battle.h"
#include "battle/battle_ui.h"
#include "battle/gauges.h"
#include "frame/services.h"
#include "playthrough/playthrough.h"

namespace {

// Looked up anew on each call, so the values below follow whichever battle is current at the
// moment they are used.
Fight& TheFight() {
    return GM->CurrentBattle().fight;
}

// Takes `DOG[:WEAPON[:ARMOR]]`, where parts left out stay 0: `12:3` is dog 12 with weapon 3 and
// armor 0.
void JoinParty(const std::string& member) {
    int dog = 0, weapon = 0, armor = 0;
    // Only the dog is required. SetOut passes on every word it does not know, so a misspelt option
    // also ends in this error.
    if (std::sscanf(member.c_str(), "%d:%d:%d", &dog, &weapon, &armor) < 1)
        throw std::runtime_error("not a dog: " + member);
    // A dog that has already joined keeps its status as it is.
    if (!GM->dogStatus[dog].isJoin) DogStatus::EntryNewDog(GM->dogStatus[dog], dog);
    // The slot is the count before this dog, so SetOut must reset the count before the first
    // member joins.
    const int slot = GM->battleDogNumber++;
    GM->battleDogs[slot] = dog;
    GM->SetBattleDogEquip(slot, weapon, armor);
    GM->SetBattleDogSkill(slot, dog, weapon);
}

// `set_out QUEST [hard] [full_auto] [stage=N] [tool=N] DOG[:WEAPON[:ARMOR]]...`: the order of the
// dogs gives their slots.
void SetOut(Playthrough& play, const Step& step) {
    GM->selectingOrderedQuest = play.number(step.text(1));
    const QuestData& battle = GM->DutyByID(GM->selectingOrderedQuest);
    // The quest supplies the default stage and tool; they are set before the words are read so
    // that `stage=` and `tool=` can replace them.
    GM->battleStageNumber = battle.successRateBase;
    GM->questSelectItemID = battle.needItem;
    GM->battleDogNumber = 0;
    // Cleared first, so that the bit does not carry over from an earlier battle unless `full_auto`
    // sets it again.
    GM->player->yOmakaseMode &= ~(1 << OMAKASE_BATTLE);
    for (const std::string& word : step.from(2)) {
        if (word == "hard")
            GM->battleAddQuestNumber = 1;
        else if (word == "full_auto")
            GM->player->yOmakaseMode |= 1 << OMAKASE_BATTLE;
        else if (word.starts_with("stage="))
            GM->battleStageNumber = play.number(word.substr(6));
        else if (word.starts_with("tool="))
            GM->questSelectItemID = play.number(word.substr(5));
        else
            JoinParty(word);
    }
    GM->mainRoomObject->setActive(false);
    // Black, as the duty screen leaves the screen on its way in.
    GP::gFad->set(0, GFad::BLACK, GFad::AT_ONCE);
    GP::gSys->loadNextScene("Scene_BattleMachine");
    GM->nextGameEvent = BATTLE_MACHINE;
    play.player.runFrames(3);
}

/// One moment of a player who reads whatever waits to be read, saves the beads and collects the rewards.
void Idle(Player& player) {
    const bool isInBattle = GM->nowGameEvent == BATTLE_MACHINE;
    if (GP::gMes->isMessageWaiting() || (isInBattle && SceneNode::findActive("logWaitMark"))) {
        player.tapAt({0, 200});
    } else if (isInBattle && GM->eventPhase == FIGHT_COMMAND) {
        player.runFrames(); // On auto the command input lasts for just this frame.
        // A command phase that outlasts the frame waits for the player, so the turn is given by
        // hand: charge first, then go.
        if (GM->eventPhase != FIGHT_COMMAND) return;
        player.tap(Target("chargeButton"));
        player.tap(Target("goButton"));
    } else if (isInBattle && (GM->isBattleResult || GM->isTreasureResult)) {
        player.tap(Target("BTN_DONE"));
    }
    // Every way through this function runs at least one frame, which is what moves Watch towards
    // its deadline.
    player.runFrames();
}

// `watch until CONDITION`: the condition starts at word 2. If it holds already, no frame is run.
void Watch(Playthrough& play, const Step& step) {
    // Fifteen minutes counted in frames of the game, not in real time; at 60 frames per second
    // that would be 54,000 frames.
    constexpr int PATIENCE = 15 * 60 * FRAMES_PER_SECOND;
    const long long deadline = engine().frameCount() + PATIENCE;
    while (!play.holds(step.from(2))) {
        if (engine().frameCount() > deadline) throw std::runtime_error("the battle never came to that");
        Idle(play.player);
    }
}

// `film NAME COUNT FRAMES`: `film hit 3 10` takes hit_00, hit_01 and hit_02, and runs ten frames
// after each, 30 in all.
void Film(Playthrough& play, const Step& step) {
    for (int i = 0; i < play.number(step.text(2)); ++i) {
        // Without a shot folder the frames still run, so the steps that follow find the game at
        // the same point.
        if (!play.shotFolder.empty()) play.player.screenshot(play.shotFile(fmt::format("{}_{:02}", step.text(1), i)));
        play.player.runFrames(play.number(step.text(3)));
    }
}

const StepKind setOut("set_out", SetOut);
const StepKind watch("watch", Watch);
const StepKind film("film", Film);

const GameValue listedBattle(
    "listed_battle",
    [](int id) {
        const auto& listed = GM->player->listupBattle;
        // Only the first listupBattleNumber entries are in use, so the count stops there instead
        // of at the end of the array.
        return static_cast<int>(std::count(listed.begin(), listed.begin() + GM->player->listupBattleNumber, id));
    },
    [](int id, int isListed) { isListed ? GM->EntryListupBattle(id) : GM->RemoveListupBattle(id); });
const GameValue stageRow("stage_row", [](int) -> int& { return GM->battleStageNumber; });
const GameValue partyHp("party_hp", [](int) -> int& { return TheFight().dogsHp; });
const GameValue partyHpMax("party_hp_max", [](int) -> int& { return TheFight().dogsHpMax; });
const GameValue beads("beads", [](int) -> int& { return TheFight().beads.gyokuPower; });
const GameValue beadKind("bead_kind", [](int) -> int& { return TheFight().beads.useGyokuNumber; });
const GameValue healDown("heal_down", [](int) -> bool& { return TheFight().isHealDown; });
const GameValue enemy("enemy", [](int slot) -> int& { return TheFight().battleCEnemy[slot].kind; });
const GameValue enemyHp("enemy_hp", [](int slot) -> int& { return TheFight().battleCEnemy[slot].st_hp; });
/// The beads of the gauge that the talk window covers, wholly or in part.
const GameValue beadsUnderTalk(
    "beads_under_talk",
    [](int) {
        // With no active talk window nothing is covered, and its bounds could not be asked for.
        const NodeRef talk = SceneNode::findActive("EPF_MESSAGE/basesize");
        if (!talk) return 0;
        const Rect window = talk->get<SpriteRenderer>()->bounds();
        const auto& gauge = GM->CurrentBattle().theatre.ui->powerGage;
        return static_cast<int>(std::ranges::count_if(gauge, [&](const Ref<GOS_PowerGage>& bead) {
            return !window.intersection(bead->powerGage->bounds()).empty();
        }));
    },
    nullptr);

} // namespace
