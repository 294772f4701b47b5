// What a tap on someone in the idle room opens.

#include "album/pending.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/hub.h"
#include "room/room_registry.h"
#include "tamlib/game_clock.h"
#include "ui/money_window.h"

namespace {

void OpenDogMenu(int dogNumber) {
    GM->dispStatusDogNumber = dogNumber;
    GM->SetWancommand(dogNumber);
    GM->HideMenuButton();
    PlayDogVoice(dogNumber);
    GM->eventPhase = DOG_TAP_MENU_OPEN;
}

void OpenGuideMenu() {
    // His talk names today's date and season.
    const auto asWord = [](const std::string& term) { return "%is:100:" + term + "%ie"; };
    GEvent& events = *GP::gEvt;
    events.SetReplaceString(REPLACE_TERM24, asWord(GameClock::getSolarTerm()));
    events.SetReplaceString(REPLACE_TERM72, asWord(GameClock::getSolarTerm72()));
    events.SetReplaceString(REPLACE_MONTH, fmt::format("{}月", GameClock::GetMonthToday()));
    events.SetReplaceString(REPLACE_DAY, fmt::format("{}日", GameClock::GetDayToday()));

    GM->EntryYatsuCommand();
    GM->HideMenuButton();
    GM->eventPhase = GUIDE_MENU_OPEN;
}

/// Shows a note page that has just been filled; `isNews` when that taught the notebook something.
void ShowNote(Ref<DD_FriendNote> note, NoteGenre genre, bool isNews, EntryPhase phase) {
    static constexpr Table<TECHO, 3> bookOfGenre{{Guests, DogPals, Friends}};
    if (isNews) GM->UpDateTechoMessage(bookOfGenre[genre]);
    GM->HideMenuButton();
    Show(note);
    Show(GM->objMG->returnButton);
    GM->friendListGenre = genre;
    GM->guestTalk = 0;
    GM->isTapGuest = true;
    GM->eventPhase = phase;
}

void OpenVisitorNote(int characterID) {
    const Ref<DD_FriendNote> note = GM->objMG->subDogNote;
    ShowNote(note, NOTE_VISITORS, note->SetAtDogData(characterID, false), DOG_NOTE_OPEN);
}

void OpenSubDogNote(int number) {
    const Ref<DD_FriendNote> note = GM->objMG->subDogNote;
    ShowNote(note, NOTE_SUB_DOGS, note->SetSubDogData(number, false), DOG_NOTE_OPEN);
}

void OpenGuestNote(int number) {
    const Ref<DD_FriendNote> note = GM->objMG->friendNote;
    if (IsCollectMode())
        ShowNote(note, NOTE_VISITORS, note->SetAtGuestData(number, false), VISITING_GUEST_NOTE_OPEN);
    else
        ShowNote(note, NOTE_GUESTS, note->SetGuestData(number, false), GUEST_NOTE_OPEN);
}

void OpenWhiteDogShop(bool sellsGoods) {
    sellsGoods ? GM->OpenGoodsShop(true) : GM->OpenItemShop(true);
    GM->HideMenuButton();
    GM->activeTabNumber = 0;
    GM->nowMenuScreen = MENU_SHOPS;
    GM->objMG->moneyWindow->SetDisp(true);
    GM->isTapWhiteDog = true;
}

} // namespace

void HandleRoomTap() {
    const int number = GM->gBtnValue;
    switch (GM->gBtnID) {
    case BTN_TAP_DOG: return IsCollectMode() ? OpenVisitorNote(number) : OpenDogMenu(number);
    case BTN_TAP_SUBDOG: return IsCollectMode() ? OpenVisitorNote(SUBDOG_ID_BASE + number) : OpenSubDogNote(number);
    case BTN_TAP_ATDOG: return OpenVisitorNote(number);
    case BTN_TAP_GUEST: return OpenGuestNote(number);
    case BTN_TAP_YATSU: return OpenGuideMenu();
    case BTN_WHITE_DOG: return OpenWhiteDogShop(number != 0);
    case BTN_FOOD_DISPENSER: return GM->OpenFoodDispenser();
    default: return;
    }
}

void PlayDogVoice(int dogNumber) {
    if (GM->dogVoice.has(dogNumber)) GM->SoundIn(GM->dogVoice[dogNumber][0]);
}
