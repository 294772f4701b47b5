// Steps that hand the game to the simulated player; docs/plan.md describes them.

#include "control/game_manager.h"
#include "frame/services.h"
#include "playthrough/housekeeper.h"
#include "playthrough/playthrough.h"

#include <random>

namespace {

// HOUR is in seconds. The absences below add up to 5 + 8 + 11 = 24 hours, so three visits take up
// one day of the clock.
constexpr int VISITS_PER_DAY = 3, HOUR = 60 * 60;
/// From morning to noon, to evening, and overnight.
constexpr Table<int, VISITS_PER_DAY> HOURS_AWAY{5, 8, 11};

// Kept between steps, so a later `live` goes on with the same keeper and visit count. The
// shared_ptr keeps the struct copyable, as std::any requires.
struct Life {
    std::shared_ptr<Housekeeper> keeper;
    int visits = 0;
};

Life& LifeOf(Playthrough& play) {
    std::any& kept = play.kept["life"];
    // The lookup in LifeOf creates an empty entry on first use, which is filled here.
    if (!kept.has_value()) kept = Life{std::make_shared<Housekeeper>(play.player)};
    return std::any_cast<Life&>(kept);
}

/// Grows with every story heard, visitor met and thing bought for the first time.
int Experience() {
    const auto isKnown = [](const CharaStatus& visitor) { return visitor.Has(MET_IN_NOTEBOOK); };
    auto count = std::ranges::count_if(GM->guestStatus, isKnown) + std::ranges::count_if(GM->subDogStatus, isKnown) +
                 std::ranges::count_if(GM->atDogStatus, isKnown);
    for (int row = 0; row < GM->dutyQuestNumber; ++row)
        count += GM->checkQuestClearedFlag3000(GM->dutyQuestData[row].qid);
    // Patrols with a repeat time are left out; the others count once they are done.
    for (int row = 0; row < GM->patrolDataNumber; ++row)
        count += GM->patrolData[row].repeatEnableTime == 0 && GM->checkQuestDoneFlag(GM->patrolData[row].pID);
    // Each set bit is one owned item, so a word of binary 1011 adds 3.
    for (const int owned : GM->player->haveGoodsData) count += std::popcount(static_cast<unsigned>(owned));
    return static_cast<int>(count);
}

bool IsStranger(const CharaStatus& visitor) {
    return visitor.isJoin && !visitor.Has(MET_IN_NOTEBOOK);
}

std::string ListStrangers() {
    std::string lines;
    for (const AtDogStatus& visitor : GM->atDogStatus)
        if (IsStranger(visitor))
            lines += fmt::format("\n  never met {}, who came {} times", visitor.name, visitor.playCount);
    return lines;
}

void LeaveAndReturn(Player& player, int visit) {
    // With three visits a day, visits 2, 5, 8 and so on follow a night, for which the game is quit
    // and started again.
    const bool isOvernight = visit % VISITS_PER_DAY == VISITS_PER_DAY - 1;
    if (isOvernight) player.quit();
    player.goAway(HOURS_AWAY[visit % VISITS_PER_DAY] * HOUR);
    if (isOvernight) player.start();
}

/// `live DAYS [until CONDITION]`: fails when the condition does not hold by that day of the game.
void Live(Playthrough& play, const Step& step) {
    Life& life = LifeOf(play);
    // Counted from the first visit of the playthrough, not of this step: `live 3` ends at 9
    // visits, and `live 5` after it adds 6.
    const int lastVisit = play.number(step.text(1)) * VISITS_PER_DAY;
    const bool hasGoal = step.words.has(2);
    // The goal is tested before each visit, so one that is already met costs no time.
    while (!hasGoal || !play.holds(step.from(3))) {
        if (life.visits >= lastVisit && !hasGoal) return;
        if (life.visits >= lastVisit) throw std::runtime_error("it has not come to that in time" + ListStrangers());
        const int before = Experience();
        LeaveAndReturn(play.player, life.visits++);
        life.keeper->visit();

        // Visits 1 and 2 fall on day 1; visit 3 comes after the night, so 3 / 3 + 1 gives day 2.
        const int day = play.remembered["day"] = life.visits / VISITS_PER_DAY + 1;
        for (const int find : std::exchange(life.keeper->findsRead, {}))
            play.remembered[fmt::format("found_{}_on", find)] = day;
        // Adds 1 for a visit that brought nothing new.
        play.remembered["dull_visits"] += Experience() == before;
        // Emptied even when it is not printed, so that each entry covers one visit only.
        const std::string diary = std::exchange(life.keeper->diary, "");
        if (std::getenv("FENWOL_DIARY"))
            fmt::print("day {}, purse {}/{}, {} new:{}\n", day, GM->player->haveMoney, GM->player->haveToku,
                       Experience() - before, diary);
    }
}

// Way 0 is a second in the background, 1 a proper quit, and anything else a kill; the last two
// start the game again.
void Interrupt(Player& player, unsigned way) {
    // The interruption may have come in the middle of a touch, which must not stay held down.
    engine().input.releaseFinger(0, {});
    if (way == 0) return player.goAway(1);
    way == 1 ? player.quit() : player.kill();
    player.start();
}

/// `stumble until CONDITION`: follows the guide, but keeps leaving, quitting or losing power at any moment.
void Stumble(Playthrough& play, const Step& step) {
    constexpr int MOST_STUMBLES = 600, LONGEST_STRETCH = 500, PATIENCE_PER_STUMBLE = 60;
    struct Interruption {};
    Player& player = play.player;
    // Seeded from Random, so the dice add no source of chance of their own.
    std::mt19937 dice(static_cast<unsigned>(Random(0, 1 << 30)));
    auto progress = GM->player->evflag;
    // A stretch is drawn from 0 to 499 frames while fruitless is 0, and from 0 to 739 when it is
    // 4.
    for (int stumbles = 0, fruitless = 0; stumbles < MOST_STUMBLES; ++stumbles, ++fruitless) {
        // A scene that is cut short starts again, so the stretches grow until one gets through it.
        int framesLeft = static_cast<int>(dice() % (LONGEST_STRETCH + fruitless * PATIENCE_PER_STUMBLE));
        // Only frames in the main room use up the stretch, so a player is never interrupted
        // elsewhere.
        player.afterFrame = [&] {
            if (GM && GM->nowGameEvent == MAINROOM && --framesLeft < 0) throw Interruption();
        };
        try {
            do LifeOf(play).keeper->followGuide();
            while (!play.holds(step.from(2)));
            // The callback refers to framesLeft, which ends with this pass of the loop, so it is
            // removed here and in the catch, before Interrupt starts the game again.
            player.afterFrame = nullptr;
            return;
        } catch (const Interruption&) {
            player.afterFrame = nullptr;
        }
        // Compares the flags of the last stumble with the present ones and stores the present ones
        // for next time. After progress, the loop's own increment makes fruitless 1 for the next
        // stretch.
        if (!std::ranges::equal(std::exchange(progress, GM->player->evflag), GM->player->evflag)) fruitless = 0;
        Interrupt(player, dice() % 3);
    }
    throw std::runtime_error("the player is stuck");
}

const StepKind live("live", Live);
const StepKind stumble("stumble", Stumble);

const GameValue strangers(
    "strangers", [](int) { return static_cast<int>(std::ranges::count_if(GM->atDogStatus, IsStranger)); }, nullptr);

} // namespace
