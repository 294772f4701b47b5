#pragma once

#include "online/server_records.h"
#include "platform/label.h"

class GOS_DogIcon;
class GOS_ScrollBoard;

/// The parts of the connect screen.
class DD_ConnectNotice final : public NodeScript {
public:
    void begin() override;

    NodeRef mainWindow;
    Table<NodeRef, OfficialNoticeData::MOST_SHOWN> notices;
    NodeRef loadingDisp, connectError;
    Ref<GOS_DogIcon> dogIcon;

    NodeRef inputUserText; ///< the feedback form
    Ref<Label> text;       ///< the comment on it

    NodeRef uploadWindow;   ///< the transfer menu
    NodeRef downloadWindow; ///< the code window
};

DD_ConnectNotice& ConnectScreen();
/// A notice's button and its popup both keep two labels as their extra objects.
void FillNoticeTexts(NodeRef holder, const std::string& first, const std::string& second);

/// The feedback form's counter and device switch.
class GOD_ReviewCount final : public NodeScript {
public:
    void begin() override;
    void tick() override { UpdateMojiLimit(); }
    void UpdateMojiLimit() const;

    Ref<Label> mojilimit, text, kisyumoji;
    NodeRef kisyu_check;
};

/// Lets the comment's frame grow with it, and shows a hint while there is none.
class GOS_UserReviewText final : public NodeScript {
public:
    void begin() override;
    void tick() override;
    void ResizeWindow();

    Ref<Label> review_text;
    Ref<GOS_ScrollBoard> board;
    Ref<SpriteRenderer> window;
    float lastHeight = 0, windowHeightAdd = 50, defHeight = 0;
    Table<NodeRef, 2> noneText; ///< by language
};

class InAppReviewManager {
public:
    /// Asks the store for its review dialog. Nothing waits for the task, and errors are dropped.
    static FrameTask RequestReview();
};
