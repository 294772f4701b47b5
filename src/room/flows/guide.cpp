// What the guide can be asked: to talk, to call for visitors while an ad plays, and to extend the house.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "data/ids.h"
#include "frame/gp.h"
#include "online/ads.h"
#include "room/flow.h"
#include "room/flows/ad_wait.h"
#include "room/room_registry.h"
#include "ui/money_window.h"

namespace {

// GUIDE_TALK brings the commands back when its message closes, while GUIDE_LAST_TALK ends the
// visit and returns to the room.
enum GuidePhase : int {
    GUIDE_LAST_TALK = 2601,
    GUIDE_TALK = 2605,
    GUIDE_CALL_EXPLAIN = 2610,
    GUIDE_CALL_ASK = 2620,
    GUIDE_CALL_START_AD = 2630,
    GUIDE_CALL_AD_SHOWING = 2640,
    GUIDE_CALL_WAIT_FOR_AD = 2641,
    GUIDE_EXTENSION_EXPLAIN = 2650,
    GUIDE_EXTENSION_OFFER = 2651,
    GUIDE_EXTENSION_PAID = 2652,
};

/// The values of BTN_SELECT on his panel.
enum GuideCommand : int { COMMAND_TALK = 0, COMMAND_CALL = 1, COMMAND_EXTEND = 2 };

constexpr int TALKS_IN_TURN = 3;
constexpr int CALL_STEPS = 13, CALL_COOLDOWN_STEPS = 96;
constexpr int EXTENSION_PRICE = 5000, EXTENDED_ROOM = 1;
constexpr int PAYING_FRAMES = 30;

// Starts a script, takes the command panel away so that nothing can be chosen during the talk, and
// sets the phase that waits for it.
void Say(const std::string& script, int next) {
    GM->SetGameEventer("evt02a_event", script, EVENT_DISPLAY_NONE, false);
    GM->RemoveYatsuCommand();
    GM->eventPhase = next;
}

void ShowCommands() {
    GM->EntryYatsuCommand();
    GM->eventPhase = GUIDE_MENU_OPEN;
}

void Talk() {
    // The first talk, on the time of day, is for Japanese only.
    int& index = GM->yatsuTalkIndex;
    if (currentLanguage() == Language::English && index == 0) index = 1;
    Say(GM->GetTalkTitle(GM->player->yatsuTalk[index]), GUIDE_TALK);
    // Goes round the three talks. Japanese hears 0, 1, 2 and 0 again, while English hears 1, 2 and
    // then 1, because the line above moves 0 on to 1.
    index = (index + 1) % TALKS_IN_TURN;
}

void OfferCall() {
    // A call sets callCount and callCooldown together, so the count has to be checked first.
    // Otherwise the guide would speak of the cooldown while the call is still running.
    if (GM->player->callCount != 0) return Say("X_YATSU_CALL_NOW", GUIDE_TALK);
    if (GM->player->callCooldown != 0) return Say("X_YATSU_CALL_COOLDOWN", GUIDE_TALK);
    Say(GP::gEvt->checkFlag(EF_YATSU_CALL_FIRST) ? "X_YATSU_CALL" : "X_YATSU_CALL_FIRST", GUIDE_CALL_EXPLAIN);
}

void ExplainExtension() {
    const bool hasHeard = GP::gEvt->checkFlag(EF_LISTEND_UPGRADE);
    Say(hasHeard ? "X_YATSU_ROOM_UPGRADE_CHECK" : "X_YATSU_ROOM_UPGRADE", GUIDE_EXTENSION_EXPLAIN);
}

void RunCommands() {
    // Closing returns at once, so no command is handled after the panel is gone.
    if (ClosePressed()) {
        GM->RemoveYatsuCommand();
        return ReturnToRoom();
    }
    if (Pressed(BTN_SELECT, COMMAND_TALK)) Talk();
    if (Pressed(BTN_SELECT, COMMAND_CALL)) OfferCall();
    if (Pressed(BTN_SELECT, COMMAND_EXTEND)) ExplainExtension();
}

void WaitForTalk() {
    if (!IsMessageOpen()) ShowCommands();
}

void WaitForLastTalk() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    ReturnToRoom();
}

void AskAboutAd() {
    if (IsEventRunning()) return;
    const Text question{"呼びかける間\n動画広告が表示されます\n広告を視聴しますか？",
                        "An ad will be played while you wait.\nWatch the ad ?"};
    GM->SetBuyYesNo(question, GM->player->isAdsButtonHold);
    GM->eventPhase = GUIDE_CALL_ASK;
}

void RunAdQuestion() {
    if (CancelPressed()) {
        GM->RemoveBuyYesNo();
        ShowCommands();
    } else if (Pressed(BTN_YES)) {
        GM->RemoveBuyYesNo();
        GM->eventPhase = GUIDE_CALL_START_AD;
    }
}

// An ad that is neither showing nor waiting leads to GUIDE_TALK, which brings the command panel
// back once no message is open. The call is then not started and costs the player nothing.
void Follow(AdState ad) {
    GM->eventPhase = ad == AdState::Showing   ? GUIDE_CALL_AD_SHOWING
                     : ad == AdState::Waiting ? GUIDE_CALL_WAIT_FOR_AD
                                              : GUIDE_TALK;
}

// Holds the ad back until the message has closed.
void StartCallAd() {
    if (!IsMessageOpen()) Follow(StartAd(AdKind::Rewarded));
}

void WaitForCallAd() {
    Follow(WaitForAd(AdKind::Rewarded));
}

// Starts the count and the cooldown at the same moment, so the 96 steps of cooldown include the 13
// of the call rather than follow them.
void StartCalling() {
    GM->player->callCount = CALL_STEPS;
    GM->player->callCooldown = CALL_COOLDOWN_STEPS;
    GP::gEvt->ms_EV_SYSTEM_TALK(
        Text{"よびこみを開始しました。%rしばらくの間（約1時間程度）%r妖たちが訪ねてきやすくなります。%w%c"
             "少し時間をおいてから%rアプリを起動してみてください。%w%F",
             "Now attracting visitors.%w%cGuests are more likely to stop by for about one hour."
             "Check back again in a little while.%w%F"});
    GM->eventPhase = GUIDE_LAST_TALK;
}

void WaitForAdToEnd() {
    AdsManager& ads = *GM->unloadsSOM->adsManager;
    if (ads.checkOnShowing()) return;
    EndAd();
    // The call is the reward for an ad watched to its end, and any other ending returns to the
    // commands. The result is read before LoadAd asks for the next ad.
    ads.checkOnComplete() ? StartCalling() : GM->EnterPhase(GUIDE_TALK);
    ads.LoadAd();
}

void ShowExtensionOffer() {
    if (IsMessageOpen()) return;
    Show(GM->objMG->RoomUpgrade);
    GM->objMG->moneyWindow->SetDisp(true);
    GM->eventPhase = GUIDE_EXTENSION_OFFER;
}

void CloseExtensionOffer() {
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->objMG->moneyWindow->SetDisp(false);
    Hide(GM->objMG->RoomUpgrade);
    ReturnToRoom();
}

// The caller must have checked the money, as nothing here does. The payment, the room, the owned
// goods and the flag all change before the one save, so a saved game holds all of them or none.
void BuyExtension() {
    Hide(GM->objMG->RoomUpgrade);
    GM->AddPlayerMoney(-EXTENSION_PRICE, true);
    GM->player->roomNumber = EXTENDED_ROOM;
    GM->SetOnHaveGoods(GOODS_ROOM_EXPANSION);
    GP::gEvt->ms_EV_EF_ON(EF_ROOM_UPGRADE_DONE);
    GM->AutoSave();
    GM->EnterPhase(GUIDE_EXTENSION_PAID);
}

void RunExtensionOffer() {
    if (ClosePressed()) return CloseExtensionOffer();
    if (!Pressed(BTN_YES)) return;
    // Exactly 5000 is enough. With 4999 the message appears and the offer closes.
    if (GM->player->haveMoney >= EXTENSION_PRICE) return BuyExtension();
    GM->DispSystemMessage(Text{"お金が不足しています", "You don't have enough money."}, true);
    CloseExtensionOffer();
}

void WaitForPayment() {
    // Gives the payment 30 frames on screen before the guide speaks, and his script then leads
    // into the restart phase.
    if (++GM->eventTimer >= PAYING_FRAMES) Say("X_YATSU_ROOM_UPGRADE_RUN", ROOM_UPGRADE_RESTART);
}

// Reached from the guide's extension and from the expansion sold in the goods shop. Both wait for
// their message to be read before the game is saved and reset.
void ReloadExtendedRoom() {
    if (IsMessageOpen()) return;
    GM->AutoSave();
    GM->ResetGameNow();
}

const RoomFlow flow{
    {GUIDE_MENU_OPEN, RunCommands},
    {GUIDE_TALK, WaitForTalk},
    {GUIDE_LAST_TALK, WaitForLastTalk},
    {GUIDE_CALL_EXPLAIN, AskAboutAd},
    {GUIDE_CALL_ASK, RunAdQuestion},
    {GUIDE_CALL_START_AD, StartCallAd},
    {GUIDE_CALL_WAIT_FOR_AD, WaitForCallAd},
    {GUIDE_CALL_AD_SHOWING, WaitForAdToEnd},
    {GUIDE_EXTENSION_EXPLAIN, ShowExtensionOffer},
    {GUIDE_EXTENSION_OFFER, RunExtensionOffer},
    {GUIDE_EXTENSION_PAID, WaitForPayment},
    {ROOM_UPGRADE_RESTART, ReloadExtendedRoom},
};

} // namespace
