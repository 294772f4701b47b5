/*
 * Gives callers a set of shop types whose methods take their arguments and do nothing, next to a
 * few plain data members.
 */
#pragma once

#include "data/master_records.h"
#include "platform/platform.h"

// A forward declaration is enough, as SetDogStatus takes the type by reference and never looks
// inside.
class DogStatus;

/// TODO(shop)
class DD_DogStatus : public NodeScript {
public:
    void SetDogStatus(DogStatus&) {}
};

/// TODO(shop)
class GOS_DispSpec : public NodeScript {};

/// TODO(shop)
class GOS_Screen_ItemBox : public NodeScript {
public:
    void SetInfoMessage(const std::string&) {}
    NodeRef goodAtWeaponObj;
    Ref<GOS_DispSpec> specGOS;
};

/// TODO(shop): what other folders already call.
class ShopPending {
public:
    void OpenFoodDispenser() {}
    void CloseFoodDispenser() {}
    void SetDogMikagamiCursor(int /*colour*/) {}
    // Starts at -1, which is no valid index, so it must be checked before it is used as one.
    int shopSelectNumber = -1;

    // Called by the main room
    void InitItemBoxTabs(int, bool, int, int, bool) {}
    void GoGoodsShop() {}
    void SetGoodsShop(int /*shopDataID*/, bool /*isWhiteDogShop*/) {}
    void SetWeaponShop(Ref<GOS_Screen_ItemBox>, const List<ShopData>&, int /*count*/, int /*tabLength*/) {}
    void ShopListHaveCheck() {}
    void RemoveSpecInfo(Ref<GOS_DispSpec>) {}
    void CheckNewItemArrival() {}
    void SetFoodWindow() {}
    bool isHairChanging = false;
};
