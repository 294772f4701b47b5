/*
 * Switches between the panels of the duty screen and fills the parts that show how an order
 * stands. The scripts hold references to nodes, and a switch hides some of them and shows others,
 * so a panel that a method does not name stays as it was. DispStartActiveList brings up the
 * starting state, with the genre list in front. An order slot gets its content from the game
 * manager, and the progress number of an order picks the one state text to show.
 */
#include "world/duty_screen.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/room_registry.h"
#include "shop/item_on_list.h"
#include "ui/scroll_list.h"
#include "world/auto_battle_window.h"
#include "world/patrol_report_view.h"

SCRIPT_TYPE(GOS_WorkIcon, NodeScript) {
    STORED(icons);
}
SCRIPT_TYPE(GOS_DispWorkState, NodeScript) {
    STORED(dogFace, stateText);
}
SCRIPT_TYPE(DD_QuestList, NodeScript) {
    STORED(myNumber, isOnOderInfo, isInOderInfo, titleTMP, questInfo, workTime, workIcon, dogStateDisp);
    STORED(clockIcon, omakaseIcon);
}
SCRIPT_TYPE(GOS_OrderedQuestList, NodeScript) {
    STORED(list);
}
SCRIPT_TYPE(GOS_FreeQuestInfo, NodeScript) {
    STORED(title, info_short, time_cost, workIcon, orderedDisp);
}
SCRIPT_TYPE(GOS_QuestInfomation, NodeScript) {
    STORED(title, info, dogLimit, workIcon, needItemName, doneButton, closeButton, redutyButton, sign_complate);
    // The duty panel and the battle panel share this type, so parts that just one of them has
    // cannot be required.
    OPTIONAL(time_cost, cancelButton, sign_faild, workDogsWindow, dogStateDisp);
    OPTIONAL(normalBattleButton, hardBattleButton, yOmakaseButton);
}
SCRIPT_TYPE(GOS_ChooseDogs, NodeScript) {
    STORED(selectButton, checkStatusButton, checkBox, checkImage, dogImage, dogName);
}
SCRIPT_TYPE(GOS_Screen_Quest, NodeScript) {
    STORED(genreList, mimawariNotif, fenwolNotif, toubatsuNotif, mimawariNotifCount, fenwolNotifCount);
    STORED(toubatsuNotifCount, mimawariDogImage, fenwolDogImage, yOmakaseWindow, yOmakaseCheck, yOmakaseButtonColor);
    STORED(oderedList, dQuestList, dBattleList, questLogWindow, dQuestListBoard, dBattleListBoard, questLogBoard);
    STORED(QuestInfomation, BattleInfomation, OmakaseBattleCheckWindow);
    STORED(chooseDogs, WithItemImage, chooseDogsBoard, chooseDogsIcon, chooseDogNumber, SelectDogDone);
    STORED(notifList, GetSachiWindow, GetSachiBoard, yOmakaseNoticeMatome, notifListBoard, NotificationSetWindow);
    STORED(GetSachiTotalPrice);
}

GOS_Screen_Quest& DutyScreen() {
    // Looks the screen up afresh on each call, through the room's objects, which must exist by
    // then.
    return *GM->objMG->ScreenQuest->get<GOS_Screen_Quest>();
}

void ShowDogIcons(const List<Ref<SpriteRenderer>>& places, std::span<const int> dogs) {
    // Runs over the places, not the dogs: with 3 places and 2 dogs the third place is hidden, and
    // dogs beyond the last place are left out.
    for (int place = 0; place < places.count(); ++place) {
        const bool isTaken = place < std::ssize(dogs);
        if (isTaken) places[place]->sprite = GM->EntryDogIcon(dogs[place]);
        Show(places[place], isTaken);
    }
}

int GOS_DispWorkState::SetDispData(int qNum) {
    const int progress = GM->player->orderedQuestProgress[qNum];
    ShowDogIcons(dogFace, GM->OrderedDogs(qNum));
    ShowOnly(stateText, progress);
    return progress;
}

void DD_QuestList::Setup() {
    const bool isInUse = GM->GetQuestListData(myNumber, *this);
    Show(isOnOderInfo, isInUse);
    Show(isInOderInfo, !isInUse);
}

void DD_QuestList::AddClockLeft() {
    clockIcon->localPosition = {currentLanguage() == Language::English ? -110.f : -100.f, 0, 0};
}

void DD_QuestList::AddClockCenter() {
    clockIcon->localPosition = {};
}

void DD_QuestList::AddClockHide() {
    // This is a shift in depth and not a Hide, so AddClockLeft and AddClockCenter bring the clock
    // back just by setting all three coordinates.
    clockIcon->localPosition = {0, 0, 30};
}

void GOS_OrderedQuestList::SetupAll() {
    for (const Ref<DD_QuestList>& row : list) row->Setup();
}

void GOS_Screen_Quest::DispStartActiveList() {
    DispGenreList();
    // DispGenreList hides the four lists alone, so windows that were left open have to be closed
    // here.
    Hide(QuestInfomation, BattleInfomation, chooseDogs, questLogWindow, OmakaseBattleCheckWindow);
    Hide(NotificationSetWindow, GetSachiWindow, yOmakaseNoticeMatome);
    Show(yOmakaseWindow, GP::gEvt->checkFlag(EF_Y_OMAKASE_ENABLE));
    SetYOmakaseButton();
}

void GOS_Screen_Quest::SetYOmakaseButton() {
    const bool isOn = GM->CheckYOmakaseMode(OMAKASE_DUTY);
    Show(yOmakaseCheck, isOn);
    ShowOnly(yOmakaseButtonColor, isOn ? 1 : 0);
}

void GOS_Screen_Quest::DispGenreList() {
    Hide(notifList, dQuestList, oderedList, dBattleList);
    Show(genreList);
}

void GOS_Screen_Quest::DispQuestList(int genere) {
    Hide(genreList, oderedList);
    // The order of this list gives `genere` its meaning and must match DutyListGenre: 0 shows the
    // reports, 1 the duties, 2 the battles.
    ShowOnly(List<NodeRef>{notifList, dQuestList, dBattleList}, genere);
}

void GOS_Screen_Quest::DispOrderedtList() {
    Hide(genreList, notifList, dQuestList);
    Show(oderedList);
}
