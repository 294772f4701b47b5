#pragma once

#include "platform/platform.h"

/// TODO(shop): what other folders already call.
class ShopPending {
public:
    void GetQuestItem(int /*iID*/, int /*val*/) {}
    void OpenFoodDispenser() {}
    void CloseFoodDispenser() {}
    void SetDogMikagamiCursor(int /*colour*/) {}
    int shopSelectNumber = -1;
};
