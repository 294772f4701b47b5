/*
 * Runs the connect screen: the notices, the feedback form, the request for a store review and the
 * way into the transfer menu. OpenConnect shows the screen and starts the download, after which
 * the phase in GM->eventPhase picks the function that runs, and each function moves on by setting
 * the next phase. Requests are polled rather than waited for, through isNoticedataDownloading for
 * the notices and savedataUploadState for the feedback. The exported helpers pair up with the
 * phases: AwaitRequest shows the sign that HasRequestEnded hides, and TellConnectError may enter
 * the phase that ends its talk.
 */
#include "room/flows/connect.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/gp.h"
#include "online/connect_screen.h"
#include "room/flow.h"
#include "tamlib/system.h"
#include "ui/icons.h"

namespace {

/// The values of BTN_SELECT on the main window, after those of the notices.
enum Entry : int { ENTRY_FEEDBACK = 10, ENTRY_REVIEW = 11, ENTRY_TRANSFER = 12 };

constexpr float NOTICE_Z = -60;
constexpr int LONGEST_COMMENT = 400;

// One slot for the open notice, web view or prefab: OpenNotice fills it and RunNotice destroys
// what it holds.
NodeRef& NoticeWindow() {
    return GM->exObj[1];
}

void TakeNotices() {
    if (GM->isNoticedataDownloading <= REQUEST_RUNNING) return;
    // Reading the state also resets it to idle, so one result is handled once and the next
    // OpenConnect may ask for the list again.
    const bool hasArrived = std::exchange(GM->isNoticedataDownloading, REQUEST_IDLE) == REQUEST_SUCCEEDED;
    Hide(ConnectScreen().loadingDisp);
    Show(ConnectScreen().connectError, !hasArrived);
    if (hasArrived) GM->ConvertNoticeData();
}

void OpenNotice(const OfficialNoticeData& notice) {
    GM->eventPhase = CONNECT_NOTICE;
    if (notice.genre == OfficialNoticeData::GENRE_WEB) {
        NoticeWindow() = GM->CreateWebViewWindow(notice.text, WEB_WINDOW_SMALL);
        return;
    }
    GM->connectFaild = false;
    NoticeWindow() = GM->entryPrefabObject("Prefabs/EventPF/EPF_NOTICE", 0, 0, NOTICE_Z);
    // Notice text marks line breaks with %r, so "a%rb" becomes two lines.
    FillNoticeTexts(NoticeWindow(), notice.title, replaceAll(notice.text, "%r", "\n"));
}

void Choose(int entry) {
    const DD_ConnectNotice& screen = ConnectScreen();
    switch (entry) {
    case ENTRY_FEEDBACK:
        Show(screen.inputUserText);
        // Stays set through typing, asking and a failed send; closing the form or a successful
        // send clears it.
        GM->isNonReset = true;
        GM->eventPhase = FEEDBACK_FORM;
        break;
    case ENTRY_REVIEW:
        GM->startTask(InAppReviewManager::RequestReview());
        GM->eventPhase = CONNECT_REVIEW_THANKS;
        break;
    case ENTRY_TRANSFER:
        Show(screen.uploadWindow);
        Hide(screen.downloadWindow, screen.mainWindow);
        GM->eventPhase = TRANSFER_MENU;
        break;
    // Any other value is the index of a notice, so 2 opens oNoticeData[2].
    default: OpenNotice(GM->oNoticeData[entry]);
    }
}

void RunMainWindow() {
    TakeNotices();
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (Pressed(BTN_SELECT)) Choose(GM->gBtnValue);
}

void RunNotice() {
    if (GM->connectFaild)
        TellConnectError(false, CONNECT_OPEN);
    else if (ClosePressed())
        GM->eventPhase = CONNECT_OPEN;
    else
        return;
    // Reached after an error or a close; while neither has happened the return above keeps the
    // window.
    Destroy(NoticeWindow());
}

void WaitForErrorTalk() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->eventPhase = GM->messageReturnPhase;
}

void ThankForReview() {
    TalkThenEnter(Text{"レビューありがとうございます%w%cすでにレビューをいただいている場合は%r"
                       "レビューダイアログが表示されないことが%rあります%w%c"
                       "改めてレビューいただける場合は%rストアページにてお願いいたします%w%F",
                       "Thank you for your review!%rIf you've already left a review before, then the prompt may not "
                       "appear.%w%cIn that case, please feel free to leave a review at the store page.%w%F"},
                  CONNECT_OFFER_STORE);
}

void OfferStore() {
    GM->SetBuyYesNo(Text{"いぬのぬらぺこの\nストアページへ移動\nしてもよろしいですか？",
                         "Go to the Fenwol:\nBarkwise store page?"});
    GM->eventPhase = CONNECT_ASK_STORE;
}

void AskStore() {
    if (Answered(CONNECT_OPEN)) engine().desktop.openUrl(GM->StorePageUrl());
}

void RunFeedbackForm() {
    const DD_ConnectNotice& screen = ConnectScreen();
    if (ClosePressed()) {
        Hide(screen.inputUserText);
        GM->isNonReset = false;
        GM->eventPhase = CONNECT_OPEN;
    } else if (Pressed(BTN_YES)) {
        engine().keyboard.open({.text = screen.text->text, .characterLimit = LONGEST_COMMENT, .multiline = true});
        GM->eventPhase = FEEDBACK_TYPING;
    } else if (Pressed(BTN_USE)) {
        GM->isEnableKisyuSend = !GM->isEnableKisyuSend;
    } else if (Pressed(BTN_SELECT)) {
        // The form gives way to the question; AskSend shows it again on a refusal.
        Hide(screen.inputUserText);
        GM->SetBuyYesNo(Text{"ご意見・ご要望を送信\nしてもよろしいですか？", "Send your comment?"});
        GM->eventPhase = FEEDBACK_ASK_SEND;
    }
}

/// A keyboard hidden without an answer comes back on the next tap, with what was typed.
void FollowTyping() {
    Keyboard& keyboard = engine().keyboard;
    // Copied before the status is read, so that the frame that reports Done also brings over the
    // final text.
    ConnectScreen().text->text = keyboard.text();
    if (keyboard.status() == Keyboard::Status::Done)
        GM->eventPhase = FEEDBACK_FORM;
    else if (!keyboard.visible() && GP::gSys->checkClick())
        keyboard.reopen();
}

void AskSend() {
    if (IsCancel(GM->gBtnID)) Show(ConnectScreen().inputUserText);
    if (!Answered(FEEDBACK_FORM)) return;
    ServerSaveData record{.dataName = GM->dispUserID, .dbID = GM->player->userID};
    record.CreateNow();
    GM->UserReviewUpload(record, ConnectScreen().text->text);
    AwaitRequest(FEEDBACK_SENDING);
}

void WaitForSending() {
    if (!HasRequestEnded()) return;
    // The typed text is still in the form, so after the error talk the player can send it again.
    if (GM->savedataUploadState != REQUEST_SUCCEEDED) {
        Show(ConnectScreen().inputUserText);
        return TellConnectError(true, FEEDBACK_FORM);
    }
    GM->isNonReset = false;
    TalkThenEnter(
        Text{"送信が完了しました。%rありがとうございます。%w%F", "Your message has been sent. Thank you.%w%F"},
        CONNECT_OPEN);
}

const RoomFlow flow{
    {CONNECT_OPEN, RunMainWindow},     {CONNECT_REVIEW_THANKS, ThankForReview},
    {CONNECT_OFFER_STORE, OfferStore}, {CONNECT_ASK_STORE, AskStore},
    {CONNECT_NOTICE, RunNotice},       {CONNECT_ERROR_TALK, WaitForErrorTalk},
    {FEEDBACK_FORM, RunFeedbackForm},  {FEEDBACK_TYPING, FollowTyping},
    {FEEDBACK_ASK_SEND, AskSend},      {FEEDBACK_SENDING, WaitForSending},
};

} // namespace

void OpenConnect() {
    DD_ConnectNotice& screen = ConnectScreen();
    Show(screen.node);
    Show(screen.loadingDisp);
    Hide(screen.connectError);
    for (const NodeRef notice : screen.notices) Hide(notice);
    GM->SetModemConnect(true);
    screen.dogIcon->SetActiveIcon(GM->loadingDogNumber, GM->dogStatus[GM->loadingDogNumber].hairColor);
    // A request still running, or a result not yet taken, is left for TakeNotices. Only an idle
    // state starts a new download.
    if (GM->isNoticedataDownloading == REQUEST_IDLE) GM->GetNoticeList();
    GM->eventPhase = CONNECT_OPEN;
}

void TalkThenEnter(const std::string& text, int phase) {
    GP::gEvt->ms_EV_SYSTEM_TALK(text);
    GM->WhileInMessage(phase);
}

void TellConnectError(bool isFinish, int phase) {
    GM->SetTalk_ConnectError(isFinish);
    GM->WhileInMessage(phase);
    // Must follow WhileInMessage, which is given the phase to return to. WaitForErrorTalk then
    // kills the talk and enters messageReturnPhase.
    if (!isFinish) GM->eventPhase = CONNECT_ERROR_TALK;
}

void AwaitRequest(int phase) {
    Show(GM->unloadsSOM->connectLoadingDisp);
    GM->eventPhase = phase;
}

// True means ended, not succeeded: WaitForSending compares savedataUploadState with
// REQUEST_SUCCEEDED itself.
bool HasRequestEnded() {
    if (GM->savedataUploadState == REQUEST_RUNNING) return false;
    Hide(GM->unloadsSOM->connectLoadingDisp);
    return true;
}
