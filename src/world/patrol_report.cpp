/*
 * Turns the stored notices into rows on the duty screen, and counts the treasures among them by id
 * as it goes. SetBoardGetSachi reads those counts, so SetNotifList has to run first.
 * SetMimawariReport opens the popup for a single patrol find and sets the event phase that deals
 * with what follows.
 */
#include "world/patrol_report.h"

#include "control/game_manager.h"
#include "data/ids.h"
#include "room/flow.h"
#include "room/flows/patrol_report.h"
#include "shop/item_on_list.h"
#include "ui/scroll_list.h"
#include "world/duty_screen.h"
#include "world/patrol_report_view.h"

namespace {

constexpr int PRICE_WIDTH = 150;

std::string WhereLine(const DogNotifData& notice) {
    if (notice.areaGenre == FINDER_SUB_DOG) return Text{"みまわり手伝い", "Assist"};
    const Text line{"{}のみまわり", "<size=432>Patrolled </size><size=456>{}</size>"};
    return line.format(GM->areaDrop[FINDER_MAIN_DOG][notice.areaID].name);
}

// Reached only for a notice that is no patrol find and has passed IsNoticeSound, so the id is
// either FOUND_NOTHING or a known treasure.
std::string WhatWasBrought(const DogNotifData& notice) {
    if (notice.foundID != FOUND_NOTHING) return GM->sachiItem[notice.foundID - FOUND_TREASURE_BASE].name;
    return Text{"特に無し", notice.areaGenre == FINDER_SUB_DOG ? "Nothing" : "<size=456>Nothing</size>"};
}

void FillRow(GOS_NotifWindow& row, const DogNotifData& notice) {
    row.SetDogFaceName(notice.dogID);
    if (IsPatrolFind(notice.foundID))
        row.SetElementsNotification(WhereLine(notice), GM->FindByID(notice.foundID).found_any, notice.foundID);
    else
        row.SetElementsItem(WhereLine(notice), WhatWasBrought(notice));
}

} // namespace

void PatrolReport::SetNotifList() {
    GOS_ScrollBoard& board = *DutyScreen().notifListBoard;
    board.Clear();
    notifGetItems = {};
    notifGetSachiCount = 0;
    for (int place = 0; place < GM->player->dogNotifNumber; ++place) {
        const DogNotifData& notice = GM->player->dogNotif[place];
        // An unsound notice gets no row, because the names and tables read below would be indexed
        // with its ids.
        if (!GM->IsNoticeSound(notice)) continue;
        GOS_NotifWindow& row = *board.AddRow("notifWindow")->get<GOS_NotifWindow>();
        // Set before FillRow, which copies it into the button of a find. It is the place in the
        // stored list, not the row's: if notice 0 is skipped, the first row holds 1.
        row.numberOfList = place;
        FillRow(row, notice);
        if (notice.foundID < FOUND_TREASURE_BASE) continue;
        ++notifGetItems[notice.foundID - FOUND_TREASURE_BASE];
        ++notifGetSachiCount;
    }
    // Reading a find leaves the list where it was scrolled to.
    board.Finish(!DutyScreen().NotificationSetWindow->node->activeSelf());
}

void PatrolReport::HideNotifList() {
    Hide(DutyScreen().notifList);
}

void PatrolReport::SetMimawariReport(int val, int dogNumber) {
    const PatrolData& find = GM->FindByID(val);
    getFoundItem = find.foundItem;
    const bool isOldMap = getFoundItem >= ITEM_MAP_FIRST && getFoundItem <= ITEM_MAP_LAST;
    const Ref<GOS_Notification_Disp> popup = DutyScreen().NotificationSetWindow;
    // The dog must be one of the main dogs, since its number indexes dogStatus.
    popup->Setup(find, dogNumber, GM->dogStatus[dogNumber].hairColor,
                 isOldMap ? GOS_Notification_Disp::OLD_MAP : GOS_Notification_Disp::PLAIN_FIND, false);
    Show(popup);
    GM->eventPhase = isOldMap ? int{OLD_MAP_OPEN} : int{PATROL_REPORT_FIND};
}

int PatrolReport::SetBoardGetSachi(NodeRef boardObj) {
    GOS_ScrollBoard& board = *boardObj->get<GOS_ScrollBoard>();
    board.Clear();
    int total = 0;
    for (int id = 0; id < notifGetItems.size(); ++id) {
        const int count = notifGetItems[id];
        if (count == 0) continue;
        const SachiItemData& treasure = GM->sachiItem[id];
        const NodeRef price = GM->CreatePrefabObject("ItemOnList", 0, 0, 0);
        price->get<GOS_ItemOnList>()->SetToMoney(treasure.price, PRICE_WIDTH, true);
        const Ref<GOS_ItemOnList> row = board.AddRow("SachiElement")->getInChildren<GOS_ItemOnList>();
        row->SetToGetSachi(treasure.name, count, price, treasure.icon, treasure.baseRare);
        // The row shows the price of one, while the total takes them all: two at 300 add 600.
        total += treasure.price * count;
    }
    board.Finish();
    return total;
}
