/*
 * Gives the characters that stay in the room their figures, and sends them away when their spot is
 * cleared. Whether someone is there is read from the status (joined, state, spot and remaining
 * time), and `inRoomObject` holds the node that stands for it. A figure's position comes from the
 * seats of the goods on its spot, so those goods have to be in place first. In collect mode
 * `atDogStatus` takes the place of the three separate groups of dogs, guests and sub dogs.
 */
#include "room/figure_placement.h"

#include "control/game_manager.h"
#include "frame/gp.h"
#include "platform/random.h"
#include "room/figures.h"
#include "room/flow.h"
#include "room/goods_scripts.h"
#include "room/room_view.h"
#include "tamlib/system.h"

namespace {

// Taken off the seat's z, so that the figure does not lie in the same plane as its goods.
constexpr float IN_FRONT_OF_SEAT = 0.1f;

NodeRef BuildFigure(const std::string& name, const CharaStatus& character, Vec3 seat, int pose, bool isMainScreen) {
    const NodeRef node = GM->CreatePrefabObject("Inus/" + name, seat.x, seat.y, seat.z - IN_FRONT_OF_SEAT);
    node->setParent(GM->RoomView().dogs);
    GOS_InuObject& figure = *node->get<GOS_InuObject>();
    figure.SetInit();
    ShowOnly(figure.action, pose);
    ShowOnly(figure.touchRect, pose);
    // Anywhere but on the main screen the figure stays as its prefab has it, without the offset
    // for the goods and without the main screen's sorting layer.
    if (!isMainScreen) return node;

    // The tap areas below get the same x and y, so that they stay on the picture, but keep their
    // own z.
    figure.rootObject->localPosition = character.goodsMetaPos;
    if (const NodeRef taps = figure.tapRootObject)
        taps->localPosition = {character.goodsMetaPos.xy(), taps->localPosition.z};
    GP::gSys->SetSpriteSortLayerAllChildren(node, SortingLayer::MainScreen);
    return node;
}

using EntryFigure = NodeRef (FigurePlacement::*)(int, float, float, float, int, bool);

/// Gives a character that stays in the room its one figure. False for anyone else.
bool PlaceFigure(CharaStatus& character, int number, EntryFigure entry) {
    // Leaves an existing figure alone. Whoever ends a stay has to destroy the figure, as
    // SendAway() does.
    if (!IsStayingInRoom(character)) return false;
    const NodeRef goods = GM->RoomView().GetSpotGoodsObject(character.staySpotID);
    const Vec3 seat = GM->GetStructObjectUsingPosition(goods, character.SeatNumber());
    // Goes before the new figure is made, so placing someone twice replaces the figure instead of
    // doubling it.
    Destroy(character.inRoomObject);
    // The pointer's type picks the EntryDogObject() without a colour, which uses the dog's own
    // coat.
    character.inRoomObject = ((*GM).*entry)(number, seat.x, seat.y, seat.z, character.stayAction, true);
    return true;
}

// The room flag is written anew for each visitor on every call, while the mark for having met one
// is only ever added.
void PlaceVisitors(auto& visitors, auto& isOnRoom, EntryFigure entry) {
    for (int number = 0; number < visitors.size(); ++number) {
        isOnRoom[number] = PlaceFigure(visitors[number], number, entry);
        if (isOnRoom[number]) visitors[number].isMeet |= MET_IN_ROOM;
    }
}

// Unlike IsStayingInRoom(), this ignores the remaining time, so a character whose count is down to
// 0 is still found and sent away.
bool IsOnSpot(const CharaStatus& character, int spotID) {
    return character.isJoin && character.state == CharaStatus::STAY && character.staySpotID == spotID;
}

// Wipes the spot and the state, so anything that needs them has to run before. `stayTimeCount`
// holds the remaining rest from here on, no longer the remaining stay.
void SendAway(CharaStatus& character, int restSteps) {
    Destroy(character.inRoomObject);
    character.staySpotID = 0;
    character.stayTimeCount = restSteps;
    character.state = CharaStatus::REST;
}

/// Rebuilding the goods that a character has just chosen gives them their look and the character its offset.
void RefreshGoodsUnder(const CharaStatus& character) {
    const int spotID = character.staySpotID;
    GM->SetGoodsPrefab(spotID, character.stayGoodsID, character.SeatGoodsAction(), GM->GetThisSpotUsers(spotID));
}

} // namespace

bool IsStayingInRoom(const CharaStatus& character) {
    return character.isJoin && character.state == CharaStatus::STAY && character.staySpotID != 0 &&
           character.stayTimeCount > 0;
}

CharaStatus& FigurePlacement::CharacterByID(int characterID) {
    // In collect mode the ID itself is the index: the guest GUEST_ID_BASE + 2 is
    // atDogStatus[GUEST_ID_BASE + 2] here and guestStatus[2] otherwise.
    if (IsCollectMode()) return GM->atDogStatus[characterID];
    // Tested from the highest range down, which needs SUBDOG_ID_BASE to be above GUEST_ID_BASE.
    // The other way round, sub dogs would be looked up among the guests.
    if (characterID >= SUBDOG_ID_BASE) return GM->subDogStatus[characterID - SUBDOG_ID_BASE];
    if (characterID >= GUEST_ID_BASE) return GM->guestStatus[characterID - GUEST_ID_BASE];
    return GM->dogStatus[characterID];
}

void FigurePlacement::PlaceGoodsAndCharacters() {
    GM->SetOnAllSat();
    if (IsCollectMode()) return SetAtDogOnRoom();
    SetDogOnRoom();
    SetSubDogOnRoom();
    SetGuestOnRoom();
}

void FigurePlacement::SetDogOnRoom() {
    for (int number = 0; number < GM->dogStatus.size(); ++number)
        PlaceFigure(GM->dogStatus[number], number, &FigurePlacement::EntryDogObject);
}

void FigurePlacement::SetGuestOnRoom() {
    PlaceVisitors(GM->guestStatus, isGuestOnRoom, &FigurePlacement::EntryGuestObject);
    // These two are only set here. A white dog that is gone at the next call does not reset them.
    if (isGuestOnRoom[GUEST_WHITE_DOG_A]) isOnComingA = true;
    if (isGuestOnRoom[GUEST_WHITE_DOG_UN]) isOnComingUn = true;
}

void FigurePlacement::SetSubDogOnRoom() {
    PlaceVisitors(GM->subDogStatus, isSubDogOnRoom, &FigurePlacement::EntrySubDogObject);
}

void FigurePlacement::SetAtDogOnRoom() {
    PlaceVisitors(GM->atDogStatus, isAtDogOnRoom, &FigurePlacement::EntryAtDogObject);
}

void FigurePlacement::SetDogOnGoods(int dogID) {
    DogStatus& dog = GM->dogStatus[dogID];
    // A dog that has no seat on the player's goods only loses its figure. The goods and the other
    // dogs are left as they are.
    if (!GM->SeatOnPlayerGoods(dog)) return Destroy(dog.inRoomObject);
    // Has to come before the figures, because BuildFigure() reads the offset that this step
    // provides, and the seats are looked up on the goods node. After it all dogs in the room are
    // placed again, not just this one.
    RefreshGoodsUnder(dog);
    SetDogOnRoom();
}

void FigurePlacement::ResetRoomDogs() {
    for (int number = 0; number < GM->dogStatus.size(); ++number) {
        DogStatus& dog = GM->dogStatus[number];
        if (!dog.isJoin || dog.state != CharaStatus::STAY || !dog.resetRoomObject) continue;
        GM->ChoiseRoomGoods(dog, 0, 100, false);
        // Tests the dog once more after the choice above, so one that no longer stays in the room
        // gets no new figure.
        PlaceFigure(dog, number, &FigurePlacement::EntryDogObject);
    }
}

void FigurePlacement::RemoveDogFromSpot(int spotID) {
    if (IsCollectMode()) {
        // Goes through everyone without stopping at the first match, since several characters can
        // share one spot.
        for (AtDogStatus& visitor : GM->atDogStatus) {
            if (!IsOnSpot(visitor, spotID)) continue;
            // Called while the visitor's spot and state are still set, which SendAway() then
            // clears.
            GM->PutOreiBotan(visitor, 0);
            SendAway(visitor, Random(1 * STEPS_PER_HOUR, 4 * STEPS_PER_HOUR));
        }
        return;
    }
    // A dog's rest count is a single step, while guests and sub dogs get a random count worth
    // several hours. Only the guests go through PutOrei() on the way out.
    for (DogStatus& dog : GM->dogStatus)
        if (IsOnSpot(dog, spotID)) SendAway(dog, 1);
    for (GuestStatus& guest : GM->guestStatus) {
        if (!IsOnSpot(guest, spotID)) continue;
        GM->PutOrei(guest, 0);
        SendAway(guest, Random(7 * STEPS_PER_HOUR, 9 * STEPS_PER_HOUR));
    }
    for (SubDogStatus& dog : GM->subDogStatus)
        if (IsOnSpot(dog, spotID)) SendAway(dog, Random(5 * STEPS_PER_HOUR, 9 * STEPS_PER_HOUR));
}

void FigurePlacement::RemoveAllDogFromGoods() {
    // Only the first `satonGoodsNumber` rows are read, and each gives the spot whose users have to
    // go.
    for (int row = 0; row < GM->player->satonGoodsNumber; ++row)
        RemoveDogFromSpot(GM->player->satonSpotGoods[row][SATON_SPOT]);
}

Vec3 FigurePlacement::GetStructObjectUsingPosition(NodeRef spotGoodsObject, int pNum) const {
    // Without a goods node there is no position to fall back on, so the result is a default Vec3.
    if (!spotGoodsObject) return {};
    const NodeRef seatsNode = spotGoodsObject->get<GoodsState>()->goodsStates[GoodsState::SEATS_STATE];
    const List<NodeRef>& seats = seatsNode->get<GoodsPosition>()->goodsPoses;
    // A save may name a seat that the goods no longer have.
    return (seats.has(pNum) ? seats[pNum] : spotGoodsObject)->position();
}

NodeRef FigurePlacement::EntryDogObject(int dNum, float x, float y, float z, int actionNum, bool isMainScreen) {
    return EntryDogObject(dNum, x, y, z, actionNum, isMainScreen, GM->dogStatus[dNum].hairColor);
}

NodeRef FigurePlacement::EntryDogObject(int dNum, float x, float y, float z, int actionNum, bool isMainScreen,
                                        int color) {
    // The coat's suffix is part of the prefab's name, so each name it can yield needs a prefab
    // under "Inus/".
    const std::string name = GM->dogPrefabName[dNum] + CoatSuffix(color, "_");
    return BuildFigure(name, GM->dogStatus[dNum], {x, y, z}, actionNum, isMainScreen);
}

NodeRef FigurePlacement::EntryGuestObject(int gNum, float x, float y, float z, int actionNum, bool isMainScreen) {
    return BuildFigure(GM->guestPrefabName[gNum], GM->guestStatus[gNum], {x, y, z}, actionNum, isMainScreen);
}

NodeRef FigurePlacement::EntrySubDogObject(int gNum, float x, float y, float z, int actionNum, bool isMainScreen) {
    return BuildFigure(GM->subDogPrefabName[gNum], GM->subDogStatus[gNum], {x, y, z}, actionNum, isMainScreen);
}

NodeRef FigurePlacement::EntryAtDogObject(int gNum, float x, float y, float z, int actionNum, bool isMainScreen) {
    // The number is a whole character ID here. The name comes from the table of the character's
    // own group, with the base taken off, while the status is read with the full ID, in line with
    // CharacterByID().
    const std::string& name = gNum >= SUBDOG_ID_BASE  ? GM->subDogPrefabName[gNum - SUBDOG_ID_BASE]
                              : gNum >= GUEST_ID_BASE ? GM->guestPrefabName[gNum - GUEST_ID_BASE]
                                                      : GM->dogPrefabName[gNum];
    return BuildFigure(name, GM->atDogStatus[gNum], {x, y, z}, actionNum, isMainScreen);
}
