// What a tap on someone in the idle room opens.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/hub.h"
#include "room/room_registry.h"
#include "tamlib/game_clock.h"
#include "ui/money_window.h"

namespace {

// Makes the tapped dog the current one for the dog menus: `dispStatusDogNumber` is what the later
// phases read, so it is set before the phase changes.
void OpenDogMenu(int dogNumber) {
    GM->dispStatusDogNumber = dogNumber;
    GM->SetWancommand(dogNumber);
    GM->HideMenuButton();
    PlayDogVoice(dogNumber);
    GM->eventPhase = DOG_TAP_MENU_OPEN;
}

// The four replacement strings are filled in again at each tap, before his menu is entered, so a
// date that changed while the room stayed open shows up the next time he is tapped.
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

// Opens a note straight from the room. With `isTapGuest` set, the notebook flow lets no page be
// turned, since there is no list behind the note, and closing it leads back to the room.
void OpenNote(NoteGenre genre, int index) {
    GM->HideMenuButton();
    Show(GM->objMG->returnButton);
    GM->friendListGenre = genre;
    GM->isTapGuest = true;
    GM->ShowNote(index, false);
}

/// Collect mode has one book for everyone, by character id.
void OpenNote(NoteGenre dutyGenre, int firstID, int number) {
    // `number` counts from 0 within its own group. The duty books take it as it is, while the
    // shared book needs the group's first id added to it.
    IsCollectMode() ? OpenNote(NOTE_VISITORS, firstID + number) : OpenNote(dutyGenre, number);
}

// The menu was not used to get here, so `nowMenuScreen` is set by hand; `ReturnToMainMenu` reads
// it to know which screen to put away.
void OpenWhiteDogShop(bool sellsGoods) {
    sellsGoods ? GM->OpenGoodsShop(true) : GM->OpenItemShop(true);
    GM->HideMenuButton();
    GM->activeTabNumber = 0;
    GM->nowMenuScreen = MENU_SHOPS;
    GM->objMG->moneyWindow->SetDisp(true);
    GM->isTapWhiteDog = true;
}

} // namespace

// The meaning of `gBtnValue` depends on the button: a dog's number, a place within a group, or,
// for the white dog, whether goods (not 0) or items (0) are sold.
void HandleRoomTap() {
    const int number = GM->gBtnValue;
    switch (GM->gBtnID) {
    case BTN_TAP_DOG: return IsCollectMode() ? OpenNote(NOTE_VISITORS, number) : OpenDogMenu(number);
    case BTN_TAP_SUBDOG: return OpenNote(NOTE_SUB_DOGS, SUBDOG_ID_BASE, number);
    case BTN_TAP_ATDOG: return OpenNote(NOTE_VISITORS, number);
    case BTN_TAP_GUEST: return OpenNote(NOTE_GUESTS, GUEST_ID_BASE, number);
    case BTN_TAP_YATSU: return OpenGuideMenu();
    case BTN_WHITE_DOG: return OpenWhiteDogShop(number != 0);
    case BTN_FOOD_DISPENSER: return GM->OpenFoodDispenser();
    default: return;
    }
}

void PlayDogVoice(int dogNumber) {
    // A dog with no entry stays silent; the check comes first so that the table is not read for a
    // number it lacks.
    if (GM->dogVoice.has(dogNumber)) GM->SoundIn(GM->dogVoice[dogNumber][0]);
}
