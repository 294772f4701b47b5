/*
 * Scrolls a picture larger than the screen and keeps its goods, food display and dark overlay up
 * to date. begin works out the scroll range from the screen size; Proc then lets dragging and
 * focus moves change boardX and boardY, and ShowBoardAt turns the result into the node's position.
 * The methods that take a spot id look it up in `spots`, so InitDataOfSpots has to run before
 * goods can be placed.
 */
#include "room/room_view.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "online/modem.h"
#include "platform/platform.h"
#include "room/goods_scripts.h"
#include "tamlib/graphics.h"
#include "ui/button.h"
#include "ui/move_toward.h"
#include "ui/show.h"

namespace {

constexpr int FOCUS_ORIGIN = 480; ///< the `boardX` that scripts call 0
constexpr int DARK_STEP = 15;

/// Goods lower in the room are nearer. Those high up stand behind everything else.
float GoodsDepth(float y) {
    // A y of 0 gives -25 and a y of -300 gives -28, which is nearer. Above 400 the result would
    // pass -21, and the fixed depth of 2 takes over.
    const float z = y / 100 - 25;
    return z > -21 ? 2 : z;
}

/// Keeps the layers of one goods item from reaching into those of its neighbours.
void ReSetAllChildrenZ(NodeRef parent) {
    for (const NodeRef child : parent->children()) {
        ReSetAllChildrenZ(child);
        // A z of 5 becomes 0.5, while 1.2 stays as it is. The step is not repeatable: 20 becomes
        // 2, and a second pass would make it 0.2.
        if (std::abs(child->localPosition.z) >= 1.5f) child->localPosition.z /= 10;
    }
}

/// The dispenser's window shows how much food is left: empty, a little, half, full.
class GOS_FeederWindow final : public NodeScript {
public:
    Ref<SpriteRenderer> body;

    void tick() override {
        const int charge = GM->player->foodCharge;
        // The upper bounds are inclusive: 24 is still a little, 25 to 60 is half, and 61 is full.
        const int level = charge <= 0 ? 0 : charge <= 24 ? 1 : charge <= 60 ? 2 : 3;
        if (level == shownLevel) return;
        shownLevel = level;
        body->sprite =
            resources::sprite(level == 3 ? "Images/Rooms/dispenser" : fmt::format("Images/Rooms/dispenser_{}", level));
    }

private:
    // Matches no level, so the first tick sets a sprite whatever the charge is.
    int shownLevel = -1;
};

SCRIPT_TYPE(GOS_FeederWindow, NodeScript) {
    STORED(body);
}

} // namespace

SCRIPT_TYPE(GOS_Room, DrugBoard) {
    STORED(bgWidth, bgHeight, positonSizeS, positonSizeL, playArea, sizeSRoot, sizeLRoot, playAreaRoot);
    STORED(goodsSpots, dogs, initPosition, foodImage, foodLamp, foodEmpty, mainScreenImages, bgDark);
    OPTIONAL(modem);
}

void GOS_Room::begin() {
    const float width = GP::g->screenWidth, height = GP::g->screenHeight;
    boardMaxX = bgWidth - width;
    boardMaxY = bgHeight - height;
    SetPreRect(static_cast<int>(-width / 2), static_cast<int>(-height / 2), static_cast<int>(width),
               static_cast<int>(height));
    ShowBoardAt({boardX, boardY});
    for (const NodeRef image : mainScreenImages) image->get<SpriteRenderer>()->layer = SortingLayer::MainScreen;

    CheckSetGohanImage();
    // Has to follow CheckSetGohanImage, which can both switch this flag on and leave isDispedEmpty
    // true. Read earlier, the flag's answer would be overwritten.
    isDispedEmpty = !GP::gEvt->checkFlag(EF_FODD_EMPTY_DISP_ENABLE);
    CheckFoodEmptyDisp();
    DrugBoard::begin();
}

bool GOS_Room::Proc() {
    StepDrag();
    StepFocusMove();
    // A photo tile only changes what is shown. boardX and boardY keep their values, so the room is
    // back in its old place once isPhotoPos is -1 again.
    if (isPhotoPos >= 0) {
        const auto& tile = GM->photoSplitData[isPhotoPos];
        ShowBoardAt({boardMaxX - tile.x, boardMaxY - tile.y});
    } else {
        ShowBoardAt({boardX, boardY});
    }
    StepDark();
    CheckSetGohanImage();

    // Stored as an offset from the centred position, in whole units, which is the form that
    // SetDefaultPos takes back.
    const Vec2 offCentre = Vec2{boardX, boardY} - CentredBoard();
    GM->player->roomPosX = static_cast<int>(offCentre.x);
    GM->player->roomPosY = static_cast<int>(offCentre.y);
    return true;
}

// Equals half of boardMaxX and boardMaxY: a picture 2000 wide on a screen 1000 wide is centred at
// a boardX of 500.
Vec2 GOS_Room::CentredBoard() const {
    return {bgWidth / 2 - GP::g->screenWidth / 2.0, bgHeight / 2 - GP::g->screenHeight / 2.0};
}

void GOS_Room::ShowBoardAt(Vec2 board) {
    const Vec2 offCentre = board - CentredBoard();
    // y is negated because a larger boardY shows more of the picture's top, for which the picture
    // itself must move down.
    node->localPosition = {offCentre.x, -offCentre.y, node->localPosition.z};
}

void GOS_Room::SetDefaultPos(float x, float y) {
    boardX = CentredBoard().x + x;
    boardY = CentredBoard().y + y;
}

void GOS_Room::StepDrag() {
    // A roomSpeed of 0 gives 1, 5 gives 1.5 and 10 gives 2. Values below 0 stay at 1, and those
    // from 20 up stay at 3.
    const float speed = std::clamp((GM->player->roomSpeed + 10) / 10.f, 1.f, 3.f);
    if (isCanMoveRoom) CheckWheel(true, WHEEL_STEP * speed);
    CheckDrugBoard(DRAG_VERTICAL, true, isCanMoveRoom, speed);
    CheckDrugBoard(DRAG_RIGHTWARD, false, isCanMoveRoom, speed);
    // The permission lasts for one step. Without a new one before the next Proc, the room stops
    // following the player.
    isCanMoveRoom = false;
}

void GOS_Room::SetFocusMoveX(int goalX, float speed) {
    isFocusMoveX = true;
    focusX = goalX + FOCUS_ORIGIN;
    fMoveX = speed;
}

// Runs after StepDrag, so while a focus move is under way its position replaces the one the drag
// produced. A speed of 0 or less jumps straight to the goal.
void GOS_Room::StepFocusMove() {
    if (!isFocusMoveX) return;
    // A goal beyond the picture would never be reached, and the room could not be dragged again.
    const float goal = std::clamp(focusX, 0.f, std::max(boardMaxX, 0.f));
    boardX = fMoveX > 0 ? MoveToward(boardX, goal, fMoveX) : goal;
    isFocusMoveX = boardX != goal;
}

void GOS_Room::StepDark() {
    if (bgDarkAlpha == bgDarkAlphaGoal) return;
    // A full fade between 0 and 255 takes 17 steps of 15.
    bgDarkAlpha = MoveToward(bgDarkAlpha, bgDarkAlphaGoal, DARK_STEP);
    ChangeBGDark(bgDarkAlpha);
}

// Leaves bgDarkAlpha alone: after a direct call from outside, the next fade still starts from the
// alpha that StepDark last reached.
void GOS_Room::ChangeBGDark(int alpha) {
    bgDark->get<SpriteRenderer>()->color.a = alpha / 255.f;
    Show(bgDark, alpha > 0);
}

void GOS_Room::CheckSetGohanImage() {
    const int food = GM->player->useFoodID;
    // Proc asks in every step, so the sprite is loaded and the flag raised only when the food in
    // use has changed.
    if (gohanImageNumber == food) return;
    gohanImageNumber = food;
    foodImage->sprite = food > FOOD_NONE ? resources::sprite(fmt::format("Images/System/food_0{}", food)) : nullptr;
    GP::gEvt->ms_EV_EF_ON(EF_FODD_EMPTY_DISP_ENABLE);
    CheckFoodEmptyDisp();
}

// The notice is shown by at most one call: the first one marks it as done, and the next call hides
// it even if the food is still empty. The lamp has no such memory and follows the charge alone.
void GOS_Room::CheckFoodEmptyDisp() {
    const bool isEmpty = GM->player->foodCharge == 0;
    Show(foodEmpty, isEmpty && !isDispedEmpty);
    Show(foodLamp, isEmpty);
    isDispedEmpty = true;
}

void GOS_Room::InitDataOfSpots() {
    spots.clear();
    const auto addSpots = [this](const List<NodeRef>& markers, SpotSize size) {
        for (const NodeRef markerNode : markers) {
            const Ref<GOS_GoodsPosition> marker = markerNode->get<GOS_GoodsPosition>();
            // The button carries the spot's id, so that a tap on the marker tells which spot was
            // meant.
            markerNode->get<buttonAction>()->gBtnValue = marker->spotID;
            spots.push_back({marker->spotID, size, marker, nullptr});
        }
    };
    addSpots(positonSizeS, SPOT_SMALL);
    addSpots(positonSizeL, SPOT_LARGE);
    addSpots(playArea, SPOT_PLAY_AREA);
    HideAllArea();
}

int GOS_Room::GetSpotIndex(int spotID) const {
    const auto found = std::ranges::find(spots, spotID, &Spot::id);
    return found == spots.end() ? -1 : static_cast<int>(found - spots.begin());
}

NodeRef GOS_Room::GetSpotObject(int spotID) const {
    const int index = GetSpotIndex(spotID);
    return index < 0 ? nullptr : spots[index].marker->node;
}

NodeRef GOS_Room::GetSpotGoodsObject(int spotID) const {
    const int index = GetSpotIndex(spotID);
    return index < 0 ? nullptr : spots[index].goods;
}

NodeRef GOS_Room::SetGoodsToSpot(int sID, NodeRef obj) {
    const int index = GetSpotIndex(sID);
    // With an unknown spot `obj` is left untouched, neither placed nor destroyed, and remains the
    // caller's to deal with.
    if (index < 0) return nullptr;
    Spot& spot = spots[index];
    Destroy(std::exchange(spot.goods, obj));

    const Vec2 place = spot.marker->node->position().xy();
    obj->setParent(goodsSpots);
    // The depth goes by the height in the picture, so that it is the same however far the room is scrolled.
    obj->setPosition({place, GoodsDepth(place.y - node->position().y)});
    ReSetAllChildrenZ(obj);
    return spot.marker->node;
}

// The spot keeps its entry with no goods, ready for the next SetGoodsToSpot. The dogs are told to
// leave even when the id is not in the list.
void GOS_Room::RemoveGoodsFromSpot(int sID) {
    if (const int index = GetSpotIndex(sID); index >= 0) Destroy(std::exchange(spots[index].goods, nullptr));
    GM->RemoveDogFromSpot(sID);
}

// Play areas and unknown sizes are ignored. The markers of the other size are not hidden here, so
// changing from one size to the other needs HideAllArea first.
void GOS_Room::SetupArea(int aSize) {
    if (aSize != SPOT_SMALL && aSize != SPOT_LARGE) return;
    Show(aSize == SPOT_SMALL ? sizeSRoot : sizeLRoot);
    for (const Spot& spot : spots)
        if (spot.size == aSize) spot.marker->Setup(0);
}

void GOS_Room::HideAllArea() {
    Hide(sizeSRoot, sizeLRoot, playAreaRoot);
}
