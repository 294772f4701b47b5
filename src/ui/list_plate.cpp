/*
 * Runs a scrolling list: a plate that takes the input, a board of rows that moves behind it, and
 * an optional bar. The plate measures the board against its own collider to get the scroll ranges,
 * and each frame it turns wheel and drag into offsets, moves the board and then places the bar.
 * Stretching the plate changes the collider, mask, ranges, row clips and bar together. The bar
 * sets itself up on first use, as the plate may call it before it begins.
 */
#include "platform/platform.h"
#include "tamlib/node_tools.h"
#include "ui/button.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(GOS_ListPlate, DrugBoard) {
    STORED(board);
    OPTIONAL(maskObject, barObject, noItemDisp);
}
SCRIPT_TYPE(GOS_ListBar, PrefabObject) {
    STORED(image);
    OPTIONAL(track);
}

namespace {
/// The side of a list's mask at scale 1.
constexpr float MASK_UNIT = 100;
} // namespace

void GOS_ListPlate::begin() {
    size = defSize = get<BoxCollider>()->size;
    // A screen builds its list in the frame that opens it, which is before this.
    ResetBoardElement(givenHeight);
    boardX = boardY = 0;
    DrugBoard::begin();
}

bool GOS_ListPlate::Proc() {
    // The wheel adds to the offset without a limit, so it must come before the drag checks, which
    // clamp it.
    CheckWheel(false);
    CheckDrugBoard(DRAG_VERTICAL, false, true, 1);
    CheckDrugBoard(DRAG_LEFTWARD, false, true, 1);
    board->localPosition = {boardX, boardY, board->localPosition.z};
    PlaceBar();
    return true;
}

void GOS_ListPlate::PlaceBar() {
    if (!barObject) return;
    barObject->setActive(boardMaxY > 0);
    if (boardMaxY > 0) barObject->get<GOS_ListBar>()->resetPosition(std::min(boardY, boardMaxY), boardMaxY);
}

void GOS_ListPlate::ResetBoardElement(std::optional<float> nowHeight) {
    NodeTools::SetMaskInteractionAllChildren(board);
    const Ref<GOS_ScrollBoard> rows = board->get<GOS_ScrollBoard>();
    // Kept so that `begin` can measure again with the same height; without one the rows are asked.
    givenHeight = nowHeight;
    boardHeight = nowHeight.value_or(rows->GetBoardHeight());
    boardWidth = rows->GetBoardWidth();
    ResizeBoard();
}

void GOS_ListPlate::ResizeBoard() {
    const Ref<BoxCollider> box = get<BoxCollider>();
    // A board 900 high in a box 600 high can scroll 300. Zero or less means that it fits, and that
    // axis then stays at 0.
    boardMaxX = boardWidth - box->size.x;
    boardMaxY = boardHeight - box->size.y;
    preRect = ToIntRect(Rect::around(node->position().xy() + box->offset, box->size));
    CheckNoItemDisp();
}

void GOS_ListPlate::CheckNoItemDisp() {
    if (noItemDisp) noItemDisp->setActive(board->get<GOS_ScrollBoard>()->elementNumber == 0);
}

void GOS_ListPlate::ResetBoardY() {
    // The node moves too, so the list is at its top before the next `Proc`.
    boardY = board->localPosition.y = 0;
}

void GOS_ListPlate::ResetListBar() {
    // The bar's length comes first, because its position is worked out from it.
    if (barObject) barObject->get<GOS_ListBar>()->resetBar(GetPlateHeight(), boardHeight);
    PlaceBar();
}

float GOS_ListPlate::GetPlateHeight() const {
    return get<BoxCollider>()->size.y;
}

void GOS_ListPlate::Resize(float addHeight, int stretchAngle) {
    // `addHeight` counts from the original size, not from the last call. With 200, an upward
    // stretch lifts the plate by 100 and keeps the lower edge; a negative angle leaves the plate
    // and puts the mask at -100, which keeps the upper edge.
    const float addY = stretchAngle < 0 ? 0 : addHeight / 2;
    const Vec2 stretched{defSize.x, defSize.y + addHeight};
    if (maskObject) {
        maskObject->localScale = stretched / MASK_UNIT;
        maskObject->localPosition.y = addY - addHeight / 2;
    }
    node->localPosition.y = addY;
    // The box keeps to the mask, so that a downward stretch neither drags nor clips above the list.
    get<BoxCollider>()->size = stretched;
    get<BoxCollider>()->offset.y = addY - addHeight / 2;
    board->get<GOS_ScrollBoard>()->AddBasePosition(addY);
    ResizeBoard();
    ClipRowButtons();
    if (!barObject) return;
    // The bar stands beside the mask, under the plate or beside it.
    const float maskY = addY - addHeight / 2;
    barObject->get<GOS_ListBar>()->Stretch(addHeight, barObject->parent() == node ? maskY : addY + maskY);
    ResetListBar();
}

void GOS_ListPlate::ClipRowButtons() {
    for (const Ref<buttonAction>& button : board->getAllInChildren<buttonAction>()) button->SetClipArea(node);
}

void GOS_ListBar::begin() {
    DoStartInit();
    PrefabObject::begin();
}

void GOS_ListBar::DoStartInit() {
    if (std::exchange(isStart, true)) return;
    image->setActive(true);
    imgPos = image->localPosition;
    zeroPosY = imgPos.y;
    // The image's y in the template is the track's upper end, measured from its middle: 250 makes
    // a track of 500.
    maxHeight = 2 * imgPos.y;
    nowImageSize = image->get<SpriteRenderer>()->drawnSize();
    minImageSizeY = nowImageSize.y;
    defPos = node->localPosition;
    image->localPosition = {};
}

void GOS_ListBar::resetBar(float plateHeight, float boardHeight) {
    DoStartInit();
    image->setActive(plateHeight < boardHeight);
    if (!image->activeSelf()) return;
    barDataSize = maxHeight * plateHeight / boardHeight;
    image->get<SpriteRenderer>()->size = {nowImageSize.x, barDataSize + minImageSizeY};
    Log(" bar size {} max height:{} plate Height:{} boardHeight:{}", barDataSize, maxHeight, plateHeight, boardHeight);
}

void GOS_ListBar::Stretch(float addHeight, float centreY) {
    DoStartInit();
    node->localPosition.y = defPos.y + centreY;
    // Only the change since the last stretch is added: going from 200 to 50 lowers the upper end
    // by 75.
    zeroPosY += (addHeight - stretchedBy) / 2;
    maxHeight = 2 * zeroPosY;
    if (track) track->setHeight(track->drawnSize().y + addHeight - stretchedBy);
    stretchedBy = addHeight;
}

void GOS_ListBar::resetPosition(float boardY, float boardMaxY) {
    DoStartInit();
    // This is the bar's centre. On a track of 500 with a bar of 300 it runs from 100 to -100, so
    // the ends meet 250 and -250. `boardMaxY` must be above 0.
    imgPos.y = zeroPosY - (maxHeight - barDataSize) * boardY / boardMaxY - barDataSize / 2;
    image->localPosition = imgPos;
}
