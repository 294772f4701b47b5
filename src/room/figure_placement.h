#pragma once

#include "data/game_enums.h"
#include "platform/geometry.h"
#include "platform/ref.h"
#include "platform/table.h"

class CharaStatus;

/// Whether a character is on some goods and has time left there.
bool IsStayingInRoom(const CharaStatus& character);

/// Turns the characters' status into figures in the room, and sends them away when their goods go.
class FigurePlacement {
public:
    /// The status that stands for a character id in the current game mode.
    CharaStatus& CharacterByID(int characterID);

    /// Builds the nodes of the placed goods, and the figures of everyone on them.
    void PlaceGoodsAndCharacters();
    // Each gives every staying character of its kind one figure.
    void SetDogOnRoom();
    void SetGuestOnRoom();
    void SetSubDogOnRoom();
    void SetAtDogOnRoom();
    /// Brings a dog onto goods of the player's at once.
    void SetDogOnGoods(int dogID);
    void ResetRoomDogs();

    void RemoveDogFromSpot(int spotID);
    void RemoveAllDogFromGoods();

    /// The world position of a seat.
    Vec3 GetStructObjectUsingPosition(NodeRef spotGoodsObject, int pNum) const;

    // One figure in the pose `actionNum`. `isMainScreen` is false for a figure that is shown on some other screen.
    NodeRef EntryDogObject(int dNum, float x, float y, float z, int actionNum, bool isMainScreen);
    NodeRef EntryDogObject(int dNum, float x, float y, float z, int actionNum, bool isMainScreen, int color);
    NodeRef EntryGuestObject(int gNum, float x, float y, float z, int actionNum, bool isMainScreen);
    NodeRef EntrySubDogObject(int gNum, float x, float y, float z, int actionNum, bool isMainScreen);
    NodeRef EntryAtDogObject(int gNum, float x, float y, float z, int actionNum, bool isMainScreen);

    // Who got a figure when the room was entered
    Table<bool, 64> isGuestOnRoom;
    Table<bool, SUBDOG_NUMBER_MAX> isSubDogOnRoom;
    Table<bool, ATDOG_NUMBER_MAX> isAtDogOnRoom;
    bool isOnComingA = false; ///< the two white dogs
    bool isOnComingUn = false;
};
