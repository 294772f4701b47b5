/*
 * Builds the quest log's board: a foldable window for each story, and a row for each of its pages.
 * SetQuestLogList clears the board, then titles each story and gives it its rows, and only then
 * lays the titles out, since the layout adds up their elementHeight. Folding changes that height
 * but moves no other title, so GetQuestLogListBoardHeight has to run again afterwards. The buttons
 * carry their target in gBtnValue: the title's place on the board for folding, the questID for a
 * page.
 */
#include "world/quest_log.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

SCRIPT_TYPE(GOD_QuestLogList, NodeScript) {
    STORED(listName, checkButton);
}
SCRIPT_TYPE(GOD_QuestLogTitle, NodeScript) {
    STORED(mainWindow, titleName, openListButton, closeListButton, checkButton, qlistBase);
}

namespace {

constexpr float PAGE_HEIGHT = 110, TITLE_GAP = 8;

bool IsReached(const QuestLogList& page) {
    return GP::gEvt->checkFlag(page.dispFlag);
}

} // namespace

void GOD_QuestLogTitle::SetTitle(const QuestLogTitle& titleData, int numberObList) {
    titleName->text = titleData.name;
    Hide(closeListButton);
    Show(openListButton, titleData.pageNumber != 1);
    Show(checkButton, titleData.pageNumber == 1);
    openListButton->gBtnValue = closeListButton->gBtnValue = numberObList;
    defWindowHeight = elementHeight = mainWindow->drawnSize().y;
}

int GOD_QuestLogTitle::SetListData(const List<QuestLogList>& qlistData) {
    for (const QuestLogList& page : qlistData) {
        if (!IsReached(page)) continue;
        // The count is taken before the row is added, so the first page sits at -110 and the
        // second at -220.
        const NodeRef row = GM->CreatePrefabObject("QuestLogList", 0, -PAGE_HEIGHT * (qlist.count() + 1), -1);
        row->setParent(qlistBase, false);
        row->get<GOD_QuestLogList>()->listName->text = GM->DutyByID(page.questID).title;
        row->get<GOD_QuestLogList>()->checkButton->gBtnValue = page.questID;
        Hide(row);
        qlist.push_back(row);
    }
    return qlist.count();
}

void GOD_QuestLogTitle::Unfold(bool isOpen) {
    const float added = isOpen ? PAGE_HEIGHT * qlist.count() : 0;
    elementHeight = defWindowHeight + added;
    mainWindow->setHeight(elementHeight);
    // Two pages add 220 to the height and move the window down by 110, which keeps a centred
    // window's top edge in place.
    mainWindow->node->localPosition.y = -added / 2;
    for (const NodeRef row : qlist) Show(row, isOpen);
    Show(openListButton, !isOpen);
    Show(closeListButton, isOpen);
}

void QuestLog::SetQuestLogList(GOS_ScrollBoard& board) {
    board.Clear();
    for (int story = 0; story < GM->qLogTitleNumber; ++story) {
        const List<QuestLogList>& pages = GM->qLogList[story];
        // The first page stands for its story: until it is reached, the whole story is left out.
        if (pages.empty() || !IsReached(pages[0])) continue;
        const int place = board.elementNumber;
        GOD_QuestLogTitle& row = *board.AddRow("QuestLogTitle")->get<GOD_QuestLogTitle>();
        row.SetTitle(GM->qLogTitle[story], place);
        row.checkButton->gBtnValue = pages[0].questID;
        GM->qLogTitle[story].dispPageNumber = row.SetListData(pages);
    }
    board.Finish();
    board.Plate()->ResetBoardElement(GetQuestLogListBoardHeight(board));
}

float QuestLog::GetQuestLogListBoardHeight(GOS_ScrollBoard& board) {
    float height = TITLE_GAP;
    for (int place = 0; place < board.elementNumber; ++place) {
        const NodeRef row = board.element[place];
        row->localPosition.y = board.baseY - height;
        height += row->get<GOD_QuestLogTitle>()->elementHeight + TITLE_GAP;
    }
    return height;
}
