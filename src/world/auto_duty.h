#pragma once

/// The steps of the guide's report (`yOmakasePhase`).
enum AutoReportStep : int {
    REPORT_OFF = 0,
    REPORT_PATROL_TALK = 1,
    REPORT_PATROL_LIST = 2,
    REPORT_FINDS_TALK = 3,
    REPORT_FINDS_ASK = 4,
    REPORT_EACH_FIND = 5,
    REPORT_PATROL_DONE = 19,
    REPORT_DUTIES_TALK = 20,
    REPORT_EACH_DUTY = 21,
    REPORT_DUTIES_DONE = 39,
    REPORT_CLOSING_TALK = 100,
    REPORT_NO_NEWS_TALK = 110,
    REPORT_TO_DUTY_SCREEN = 998,
    REPORT_TO_ROOM = 999,
};

/// The guide gives the orders while the player is away, and reports when the duty screen is opened.
class AutoDuty {
public:
    static constexpr int NO_SLOT = -1;

    /// Tries to order one listed duty, with some of the dogs that are at home.
    void EntryYOmakaseFenwol();

    // `modeNumber` is an OmakaseMode.
    void SwitchYOmakase(int modeNumber);
    void SwitchToOnYOmakase(int modeNumber);
    void SwitchToOffYOmakase(int modeNumber);

    /// The first slot whose result waits, or NO_SLOT.
    int CheckFenwolReportFinished() const;
    // Each answers an AutoReportStep for the caller to store.
    int CheckYOmakaseStartPhase();
    int CheckYOmakaseNextPhase();

    int yOmakasePhase = REPORT_OFF;
    int watchReportIndex = 0; ///< the notice that REPORT_EACH_FIND opens next
    bool isReported = false;  ///< the running report has had something to tell
    bool isFirstOmakaseReport = true;

private:
    AutoReportStep StepAfterPatrols();
    AutoReportStep ClosingStep();
};
