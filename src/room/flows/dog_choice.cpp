// Choosing who goes, and what they take along. A duty and a battle run the same phases under their own numbers.

#include "control/game_manager.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/flows/dog_menu.h"
#include "room/flows/duty.h"
#include "room/flows/equipment.h"
#include "room/room_registry.h"
#include "shop/dog_status.h"
#include "shop/item_box_screen.h"
#include "ui/button.h"
#include "world/duty_screen.h"

namespace {

// First phase of each run of numbers; a Step is added to it. Viewing a status is 1430 + 5 = 1435
// for a duty and 1535 for a battle.
constexpr int FOR_DUTY = 1430, FOR_BATTLE = 1530;
enum Step : int { CHOOSING = 0, PICKING_TOOL = 3, SORTING_TOOLS = 4, VIEWING_STATUS = 5, VIEWING_SKILL = 6 };

// Relies on isQuestDogs, which OpenDogChoice sets before the first phase is entered.
int PhaseOf(Step step) {
    return (GM->isQuestDogs ? FOR_DUTY : FOR_BATTLE) + step;
}

// Also runs after a change of tool, so that the picture matches questSelectItemID.
void ShowChoice() {
    GM->SetChooseDogsItem(DutyScreen().WithItemImage, GM->questSelectItemID);
    Show(DutyScreen().chooseDogs);
    GM->eventPhase = PhaseOf(CHOOSING);
}

void BackToInfo() {
    const GOS_Screen_Quest& screen = DutyScreen();
    Hide(screen.chooseDogs);
    Show(GM->isQuestDogs ? screen.dQuestList : screen.dBattleList);
    Show(GM->isQuestDogs ? screen.QuestInfomation : screen.BattleInfomation);
    GM->eventPhase = GM->isQuestDogs ? DUTY_INFO : CAMPAIGN_INFO;
}

void OrderDuty() {
    const int tool = GM->questSelectItemID;
    // The span covers the first selectedDogCount entries of selectedDog; those after them are not
    // part of the party.
    GM->PlaceOrder(GM->selectingQuestID, std::span(GM->selectedDog.data(), GM->selectedDogCount), tool, false);
    // Boost tools are used up when the order is placed. Cancelling the order in duty.cpp gives
    // this one back.
    if (IsBoostTool(tool)) GM->SpendItem(tool, 1);
    if (GP::gEvt->checkFlag(EF_TT_QUEST_INFO_MAIN2_BEFORE)) {
        GP::gEvt->ms_EV_EF_OFF(EF_TT_QUEST_INFO_MAIN2_BEFORE);
        GP::gEvt->ms_EV_EF_ON(EF_TT_QUEST_INFO_MAIN2);
    }
    Hide(DutyScreen().chooseDogs);
    BackToSlots();
}

void SendParty() {
    GM->SetBattleData(GM->selectedDogCount, GM->selectedDog, GM->questSelectItemID);
    // Battle data goes by slot and dogStatus by dog number. With selectedDog starting 4, 1, slot 0
    // gets the equipment of dog 4 and slot 1 that of dog 1.
    for (int slot = 0; slot < GM->selectedDogCount; ++slot) {
        const DogStatus& dog = GM->dogStatus[GM->selectedDog[slot]];
        GM->SetBattleDogEquip(slot, dog.equipWeaponID, dog.equipArmorID);
        GM->SetBattleDogSkill(slot, GM->selectedDog[slot], dog.equipWeaponID);
    }
    SetOutForBattle();
}

void ShowStatus(int dogID) {
    // Set first, because ShownDog reads it.
    GM->dispStatusDogNumber = dogID;
    Show(GM->objMG->ScreenStatus);
    StatusScreen().SetDogStatus(ShownDog(), false);
    GM->eventPhase = PhaseOf(VIEWING_STATUS);
}

void RunChoice() {
    if (ClosePressed()) return BackToInfo();
    if (Pressed(BTN_TAB)) return ShowStatus(GM->gBtnValue);
    // With no dog chosen the press has no effect, so an empty party cannot leave.
    if (Pressed(BTN_YES) && GM->selectedDogCount > 0) return GM->isQuestDogs ? OrderDuty() : SendParty();
    if (Pressed(BTN_USE)) {
        GM->CheckChangeChooseDogState(GM->gBtnValue);
        GM->CheckGoToButton();
    } else if (Pressed(BTN_SELECT)) {
        // False covers two cases, a fixed tool and a tool just dropped. Both stay on the choice,
        // and redrawing it removes the dropped tool's picture.
        if (!ToggleTool()) return ShowChoice();
        Hide(DutyScreen().chooseDogs);
        GM->eventPhase = PhaseOf(PICKING_TOOL);
    }
}

void PickTool() {
    if (RunToolPicker(PhaseOf(SORTING_TOOLS))) ShowChoice();
}

void SortTools() {
    GM->ProcItemSortWindow(PhaseOf(PICKING_TOOL));
}

void RunStatus() {
    if (ClosePressed()) {
        StatusScreen().RemoveDogObject();
        Hide(GM->objMG->ScreenStatus);
        GM->eventPhase = PhaseOf(CHOOSING);
    } else if (Pressed(BTN_USE) && OpenSkillInfo(GM->gBtnValue)) {
        GM->eventPhase = PhaseOf(VIEWING_SKILL);
    } else if (Pressed(BTN_SELECT)) {
        // The choice is hidden only if the equipment pick has really opened; otherwise the status
        // screen carries on as it was.
        if (OpenEquipmentPickOf(GM->gBtnValue, PhaseOf(VIEWING_STATUS))) Hide(DutyScreen().chooseDogs);
    } else if (Pressed(BTN_TAB)) {
        ShowStatus(GM->getDogNumberNext(GM->dispStatusDogNumber, GM->gBtnValue == NEXT_DOG));
    }
}

void RunSkillInfo() {
    if (!ClosePressed()) return;
    StatusScreen().RemoveSkillInfo();
    GM->eventPhase = PhaseOf(VIEWING_STATUS);
}

// Builds the same five entries at either base. The functions find their base again through
// PhaseOf, so a new step needs a value in Step and an entry here.
RoomFlow FlowAt(int first) {
    return {{first + CHOOSING, RunChoice},
            {first + PICKING_TOOL, PickTool},
            {first + SORTING_TOOLS, SortTools},
            {first + VIEWING_STATUS, RunStatus},
            {first + VIEWING_SKILL, RunSkillInfo}};
}

const RoomFlow dutyFlow = FlowAt(FOR_DUTY), battleFlow = FlowAt(FOR_BATTLE);

} // namespace

void ChooseOrder(int questID) {
    GM->selectingQuestID = questID;
    GM->selectedDogCount = 0;
    GM->questSelectItemID = GM->DutyByID(questID).needItem;
    // A duty that needs a tool fixes the choice, and ToggleTool then refuses to change it.
    GM->isDisableChangeQItem = GM->questSelectItemID > 0;
}

void OpenDogChoice(bool isDuty) {
    GM->isQuestDogs = isDuty;
    ShowChoice();
    GM->SetChooseDogs();
}

bool ToggleTool(const YOmakaseBattleData* advice) {
    if (GM->isDisableChangeQItem) return false;
    // Empties the choice whether or not a tool was held, so closing the item box without a pick
    // leaves no tool.
    const bool hadTool = std::exchange(GM->questSelectItemID, 0) > 0;
    GM->SoundIn(hadTool ? SE_CANCEL : SE_SELECT);
    if (hadTool) return false;

    GM->activeItemBoxTab = ITEM_TAB_TOOLS;
    // The mask has one bit for each tab to offer, here tools and valuables.
    GM->InitItemBoxTabs(1 << ITEM_TAB_TOOLS | 1 << ITEM_TAB_VALUABLES, true, 0, Belongings::NO_DOG, false, advice);
    GM->questSelectedItem = -1;
    return true;
}

bool RunToolPicker(int sortPhase) {
    GM->ProcCheckItemBox(false, sortPhase);
    // Asked of the box itself, since a change of tab or of order forgets the marked row.
    const int tab = GM->activeItemBoxTab, row = GM->selectingBoxItem[tab];
    // Packs tab and row into one number: tab 2, row 3 gives 2 times ITEM_TAB_STRIDE plus 3. No
    // marked row gives -1.
    GM->questSelectedItem = row < 0 ? -1 : tab * ItemBox::ITEM_TAB_STRIDE + row;
    GM->objMG->ScreenItemBox->get<GOS_Screen_ItemBox>()->ketteiButton->get<buttonAction>()->SetButtonActive(row >= 0);
    if (Pressed(BTN_USE) && row >= 0)
        GM->questSelectItemID = GM->GetHeldID(tab, row);
    else if (!ClosePressed())
        return false;
    Hide(GM->objMG->ScreenItemBox);
    return true;
}
