// An old map that a patrol has found: sell it, or have the guide decipher it while an ad runs.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/services.h"
#include "online/ads.h"
#include "room/flow.h"
#include "room/flows/ad_wait.h"
#include "room/flows/duty.h"
#include "room/flows/patrol_report.h"
#include "world/duty_screen.h"
#include "world/patrol_report_view.h"

namespace {

// The usual way runs from the popup through the ad question, the start of the ad and its showing
// to the deciphering; OLD_MAP_OPEN and OLD_MAP_ASK_AD are handled below too, but are not declared
// in this enum.
enum OldMapPhase : int {
    OLD_MAP_CONFIRM_SALE = 1471,
    OLD_MAP_CONFIRM_AD = 1476,
    OLD_MAP_START_AD = 1478,
    OLD_MAP_AD_SHOWING = 1480,
    OLD_MAP_WAIT_FOR_AD = 1481,
    OLD_MAP_DECIPHERING = 1482,
};

constexpr int MAP_PRICE = 50, SALE_COUNTING_FRAMES = 20;
constexpr int DECIPHERING_FRAMES = 150;

// The guide's walk goes on at its own phase, while a player who reads the list alone comes back to
// it.
void ClosePopup() {
    CloseFindPopup();
    GM->eventPhase = IsGuided() ? int{AUTO_DUTY_REPORT} : PATROL_REPORT_LIST;
}

/// False when a tester has asked for the ad alone.
bool IsMapOpen() {
    return DutyScreen().NotificationSetWindow->node->activeSelf();
}

void RunPopup() {
    GM->isNonReset = false;
    // Without an open popup the ad was run alone, so there is nothing to return to when Decipher
    // comes back here.
    if (!IsMapOpen()) return GM->EnterPhase(ROOM_IDLE);
    // Buttons count only once the talk is over, so no second choice can start while a line is
    // still showing.
    if (IsMessageOpen()) return;
    if (ClosePressed()) {
        // The map stays among the notices, so the guide's walk has to step over it.
        if (IsGuided()) ++GM->watchReportIndex;
        ClosePopup();
    } else if (Pressed(BTN_YES)) {
        GM->EntryFaceObject("yatsu", FACE_CALM);
        GP::gEvt->ms_EV_SYSTEM_TALK("dedo", Text{"ほな解読してるあいだ%rこれを見といてや%w%F",
                                                 "Why don't ya take a look at this while I decipher the map?%w%F"});
        GM->eventPhase = OLD_MAP_ASK_AD;
    } else if (Pressed(BTN_NO)) {
        GM->SetBuyYesNo(Text{"古びた地図を\n売りますか？", "Sell Old map?"});
        GM->eventPhase = OLD_MAP_CONFIRM_SALE;
    }
}

void ConfirmSale() {
    // Nothing is paid or deleted until Answered returns true.
    if (!Answered(OLD_MAP_OPEN)) return;
    GM->AddPlayerMoney(MAP_PRICE, SALE_COUNTING_FRAMES);
    // The notice itself goes, so watchReportIndex is not moved on here as it is when the popup is
    // closed with the map kept.
    GM->DeleteDogNotificaton(GM->lastSelectValue);
    ClosePopup();
}

// Waits for the talk that RunPopup started, then clears the face that was put up for it before the
// question appears.
void AskAboutAd() {
    if (IsMessageOpen()) return;
    GM->RemoveAllFaceObject();
    const Text question{
        "地図の解読の間\n動画広告が表示されます\n広告を視聴しますか？",
        "<line-height=85%>An ad will be played while the map is deciphered.\nWatch the ad?</line-height>"};
    // The second argument is the setting that the options screen toggles as its child lock.
    GM->SetBuyYesNo(question, GM->player->isAdsButtonHold);
    // The English question carries a line-height tag, so the markup is read after the text has
    // been set.
    GM->ReadBuyYesNoMarkup();
    GM->eventPhase = OLD_MAP_CONFIRM_AD;
}

void ConfirmAd() {
    if (Answered(OLD_MAP_OPEN)) GM->eventPhase = OLD_MAP_START_AD;
}

// Serves both the start of an ad and the wait for one, so a waiting ad leads back to the same
// phase until its state changes. Any state other than Showing or Waiting returns to the popup.
void Follow(AdState ad) {
    GM->eventPhase = ad == AdState::Showing   ? OLD_MAP_AD_SHOWING
                     : ad == AdState::Waiting ? OLD_MAP_WAIT_FOR_AD
                                              : int{OLD_MAP_OPEN};
}

void StartMapAd() {
    if (!IsMessageOpen()) Follow(StartAd(AdKind::Rewarded));
}

void WaitForAdToEnd() {
    if (!GM->unloadsSOM->adsManager->checkOnShowing()) GM->EnterPhase(OLD_MAP_DECIPHERING);
}

// Needs the popup still open, because the find's number is read from its window. It ends in the
// find talk phase of the patrol report, whose handler closes the popup and picks the way back.
void HandOverMap() {
    const int findID = DutyScreen().NotificationSetWindow->entryPID, battleID = GM->FindByID(findID).setupQuestID;
    GM->questFlag_ON(findID);
    GM->EntryListupBattle(battleID);
    std::string talk = GM->SetTalkAddQuest(Haken, GM->DutyByID(battleID).title);
    // The item is optional; when there is one, its message is put in front of the talk about the
    // new duty.
    if (const int map = GM->getFoundItem; map > 0) {
        GM->GetQuestItem(map, 1);
        talk = GM->CreateGetItemMessage(GM->questItem[map].name) + "%w%c" + talk;
    }
    GM->DeleteDogNotificaton(GM->lastSelectValue);
    GP::gEvt->ms_EV_SYSTEM_TALK(talk);
    GM->eventPhase = PATROL_REPORT_FIND_TALK;
}

void Decipher() {
    // The timer is compared before it is raised, so 150 calls return here and the next one goes
    // on.
    if (GM->eventTimer++ < DECIPHERING_FRAMES) return;
    AdsManager& ads = *GM->unloadsSOM->adsManager;
    EndAd();
    // The duty is given only for an ad that was completed and with the popup open. Otherwise
    // OLD_MAP_OPEN lets the player choose again, or leaves for the idle room if there is no popup.
    ads.checkOnComplete() && IsMapOpen() ? HandOverMap() : GM->EnterPhase(OLD_MAP_OPEN);
    // The next ad is loaded after the result of this one has been read, and whichever way it went.
    ads.LoadAd();
}

const RoomFlow flow{
    {OLD_MAP_OPEN, RunPopup},
    {OLD_MAP_CONFIRM_SALE, ConfirmSale},
    {OLD_MAP_ASK_AD, AskAboutAd},
    {OLD_MAP_CONFIRM_AD, ConfirmAd},
    {OLD_MAP_START_AD, StartMapAd},
    {OLD_MAP_WAIT_FOR_AD, [] { Follow(WaitForAd(AdKind::Rewarded)); }},
    {OLD_MAP_AD_SHOWING, WaitForAdToEnd},
    {OLD_MAP_DECIPHERING, Decipher},
};

} // namespace
