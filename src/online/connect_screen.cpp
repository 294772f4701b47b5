/*
 * Runs the connect screen's feedback form and gives other code access to the screen's parts.
 * ConnectScreen() reaches the screen through the game manager's objMG, so it may be called only
 * while that and its ScreenConnect exist. On the form, the counter and the comment's frame are
 * worked out again each frame from the current text, so nothing has to report an edit.
 */
#include "online/connect_screen.h"

#include "control/game_manager.h"
#include "platform/http.h"
#include "platform/review_prompt.h"
#include "room/room_registry.h"
#include "ui/icons.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

SCRIPT_TYPE(DD_ConnectNotice, NodeScript) {
    STORED(mainWindow, notices, loadingDisp, connectError, dogIcon, inputUserText, text, uploadWindow, downloadWindow);
}

SCRIPT_TYPE(GOD_ReviewCount, NodeScript) {
    STORED(mojilimit, text, kisyumoji, kisyu_check);
}

SCRIPT_TYPE(GOS_UserReviewText, NodeScript) {
    STORED(review_text, board, window, windowHeightAdd, noneText);
}

void DD_ConnectNotice::begin() {
    Hide(inputUserText, connectError);
}

DD_ConnectNotice& ConnectScreen() {
    return *GM->objMG->ScreenConnect->get<DD_ConnectNotice>();
}

void FillNoticeTexts(NodeRef holder, const std::string& first, const std::string& second) {
    const List<NodeRef>& labels = holder->get<PrefabObject>()->exObect;
    labels[0]->get<Label>()->text = first;
    labels[1]->get<Label>()->text = second;
}

void GOD_ReviewCount::begin() {
    UpdateMojiLimit();
    kisyumoji->text = GM->DeviceText();
}

void GOD_ReviewCount::UpdateMojiLimit() const {
    constexpr int ASKED_LIMIT = 300; // a longer comment is still sent
    const int length = utf16Length(text->text);
    // The limit itself is still within bounds: 300 shows plainly, 301 turns red. Lengths are in
    // UTF-16 units, so one emoji can count as two.
    mojilimit->text = length > ASKED_LIMIT ? fmt::format("<color=#C41E1E>{}</color>/{}", length, ASKED_LIMIT)
                                           : fmt::format("{}/{}", length, ASKED_LIMIT);
    Show(kisyu_check, GM->isEnableKisyuSend);
}

void GOS_UserReviewText::begin() {
    // Must be read before the first resize, because it is the height below which the window never
    // shrinks.
    defHeight = window->drawnSize().y;
    lastHeight = 0;
    ResizeWindow();
}

void GOS_UserReviewText::tick() {
    ResizeWindow();
    Show(noneText[GM->langNumber], review_text->text.empty());
}

void GOS_UserReviewText::ResizeWindow() {
    constexpr float MARGIN = 16;
    const float height = review_text->preferredHeight() + 2 * MARGIN;
    board->elementHeight = height;
    // A text 100 high gives a height of 132 and, with windowHeightAdd at 50, passes 198 on here.
    board->Plate()->ResetBoardElement(height + windowHeightAdd + MARGIN);
    board->Plate()->ResetListBar();
    window->setHeight(std::max(defHeight, height + windowHeightAdd));
    // The frame grows about its centre, so it moves down to keep its top in place.
    window->node->localPosition.y = height <= defHeight ? 0 : (defHeight - height) / 2 - 1.5f * MARGIN;
    lastHeight = height;
}

// Ends early without a network. Otherwise it lives as long as the prompt's node, so a null prompt
// ends it at once.
FrameTask InAppReviewManager::RequestReview() {
    co_await nextFrame();
    if (!isNetworkReachable()) co_return;
    const NodeRef prompt = openReviewPrompt();
    while (prompt) co_await nextFrame();
}
