#pragma once

#include <span>

enum CatchUpPhase : int { CATCH_UP_START = 0, CATCH_UP_STEPPING = 10, CATCH_UP_FINISHING = 20 };

/// Turns the time away into five-minute steps while the game loads.
class WorldSteps {
public:
    static constexpr int STEP_SECONDS = 300;
    static constexpr int AWAY_SECONDS_MAX = 7 * 24 * 60 * 60;
    /// In a longer absence guests and sub dogs stop coming.
    static constexpr int ARRIVAL_STEPS = 432;
    static constexpr int INUBUE_POINT_MAX = 720;

    /// Banks the time since the last loading. False when the clock went back; nothing changes then.
    bool SetElapsedTime();
    /// One frame's batch of steps in duty mode, and in collect mode. True once the catch-up is over.
    bool MathInus();
    bool MathInus_AT();

    /// Charges the dog whistle, a point a step.
    void InubueTimeMath(int steps);
    /// Lets patrol finds be made again once their cooldown has run out.
    void CountdownQuestCoolTime(int steps);

    // Each writes the numbers of the joined characters of its kind into `isCheck`, and returns how many.
    /// In random order; with `isStayCheck` only those who are in the room.
    int GetCheckDogJunjo(std::span<int> isCheck, bool isStayCheck) const;
    int GetCheckAtDogJunjo(std::span<int> isCheck, bool isStayCheck) const;
    int GetCheckSubDog(std::span<int> isCheck) const;
    int GetCheckGuest(std::span<int> isCheck) const;

    /// Main dogs out on patrol.
    int CheckPatrolDogNumber() const;
    /// Visiting dogs in the room.
    int GetNowDogCount() const;

    int mathInusPhase = CATCH_UP_START;
    int mathCount = 0;        ///< steps of this catch-up
    int mathInusCounter = 0;  ///< steps done
    int mathInusOneCount = 0; ///< steps a frame

private:
    void TakeBankedSteps();
    void StartStepping();
    void StartDutyMode();
    void StartCollectMode();
    void RunBatch(void (*step)());
};
