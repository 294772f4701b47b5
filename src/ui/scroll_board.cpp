/*
 * Keeps the rows of a list in a table of fixed length and places them in a grid. A rebuild goes
 * Clear, AddRow for each row, then Finish, which lays out the rows and has the plate fit itself to
 * them. Single rows can also be put in or taken out, and those behind a removed one may glide into
 * the gap through GOS_MoveLocalposition.
 */
#include "control/game_manager.h"
#include "platform/platform.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(GOS_ScrollBoard, NodeScript) {
    STORED(elementHeight, elementWidth, rowNumber, bottomHeight, baseElement, parentPlate, setGenre, elementMax);
}
SCRIPT_TYPE(GOS_MoveLocalposition, NodeScript) {}

namespace {
constexpr float ROW_Z = -1;
constexpr int GLIDE_FRAMES = 5;
} // namespace

void GOS_ScrollBoard::Clear() {
    // A rebuild can come before begin, and the template's place must be read first.
    firstInit();
    RemoveAllElement();
}

NodeRef GOS_ScrollBoard::AddRow(const std::string& path) {
    const NodeRef row = GM->CreatePrefabObject(path, 0, 0, ROW_Z);
    row->setParent(node, false);
    return AddElement(row) ? row : nullptr;
}

void GOS_ScrollBoard::Finish(bool scrollToTop) {
    const Ref<GOS_ListPlate> plate = Plate();
    plate->ClipRowButtons();
    plate->ResetBoardElement();
    RepositionElements();
    if (scrollToTop) plate->ResetBoardY();
    plate->ResetListBar();
}

Ref<GOS_ListPlate> GOS_ScrollBoard::Plate() const {
    return parentPlate->get<GOS_ListPlate>();
}

void GOS_ScrollBoard::firstInit() {
    if (std::exchange(isFirstInit, true)) return;
    baseDefPos = baseElement->localPosition;
    baseElement->setActive(false);
    elementNumber = 0;
    baseX = baseDefPos.x;
    baseY = baseDefPos.y;
}

void GOS_ScrollBoard::firstInit(bool /*forceInit*/) {
    isFirstInit = false;
    firstInit();
}

void GOS_ScrollBoard::SetElementSize(float w, float h) {
    elementWidth = w;
    elementHeight = h;
}

void GOS_ScrollBoard::changeElementMax(int num) {
    element.assign(num, nullptr);
    elementMax = num;
}

bool GOS_ScrollBoard::AddElement(NodeRef obj, int insertPos) {
    if (insertPos < 0 || insertPos > elementNumber || elementNumber >= elementMax) {
        Destroy(obj);
        return false;
    }
    // Takes off an empty entry at the end, which the test above guarantees, so that the length
    // stays elementMax.
    element.pop_back();
    element.insert(element.begin() + insertPos, obj);
    ++elementNumber;
    Plate()->CheckNoItemDisp();
    return true;
}

void GOS_ScrollBoard::RemoveElement(int removePos, bool changePosition) {
    Log("remove pos {}", removePos);
    if (removePos < 0 || removePos >= elementNumber) return;
    // Comes before the erase, since the next row needs the removed one's place.
    if (changePosition) CloseGap(removePos);
    Destroy(element[removePos]);
    element.erase(element.begin() + removePos);
    element.emplace_back();
    --elementNumber;
    Plate()->CheckNoItemDisp();
}

void GOS_ScrollBoard::CloseGap(int removePos) {
    // Works from the last row back, so each row reads its neighbour's place before that one moves.
    // With row 1 of rows 0 to 3 removed, row 3 takes the place of row 2, then row 2 that of row 1.
    for (int row = elementNumber - 1; row > removePos; --row) {
        const Vec3 goal = element[row - 1]->localPosition;
        if (const auto glide = element[row]->get<GOS_MoveLocalposition>())
            glide->SetMove(goal, GLIDE_FRAMES);
        else
            element[row]->localPosition = goal;
    }
}

void GOS_ScrollBoard::RemoveElement(NodeRef obj) {
    // An unknown node yields the table's length, which the range check turns away.
    RemoveElement(static_cast<int>(std::ranges::find(element, obj) - element.begin()), true);
}

void GOS_ScrollBoard::RemoveAllElement() {
    Log(" c remove all element {}", elementNumber);
    while (elementNumber > 0) RemoveElement(elementNumber - 1, false);
}

void GOS_ScrollBoard::RepositionElements() {
    Log("defpos y: {}", baseDefPos.y);
    for (int i = 0; i < elementNumber; ++i) {
        const int column = i % rowNumber, line = i / rowNumber;
        element[i]->localPosition = {baseX + elementWidth * column, baseY - elementHeight * line, ROW_Z};
    }
}

void GOS_ScrollBoard::AddBasePosition(float addY) {
    // Counted from the stored template place, so repeated calls do not add up.
    baseX = baseElement->localPosition.x = baseDefPos.x;
    baseY = baseElement->localPosition.y = baseDefPos.y + addY;
    RepositionElements();
}

float GOS_ScrollBoard::GetBoardHeight() const {
    // Rounds up: 7 rows in 3 columns make 9 / 3 = 3 lines, and an empty board makes none.
    const int lines = (elementNumber + rowNumber - 1) / rowNumber;
    return bottomHeight + elementHeight * lines;
}

void GOS_MoveLocalposition::SetMove(Vec3 goalPos, int moveTime) {
    isMoving = true;
    // At least one frame, which also keeps the divisions below off zero.
    moveTimer = std::max(moveTime, 1);
    spX = (goalPos.x - node->localPosition.x) / moveTimer;
    spY = (goalPos.y - node->localPosition.y) / moveTimer;
}

void GOS_MoveLocalposition::tick() {
    if (!isMoving) return;
    node->localPosition += {spX, spY};
    isMoving = --moveTimer > 0;
}
