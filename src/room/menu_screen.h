#pragma once

#include "frame/prefab_object.h"

/// The menu's panel. Its first extra object is the dog who sometimes brings a flyer.
class GOS_MenuScreen : public PrefabObject {
public:
    /// The panel starts down; only the first call counts.
    void initData();
    void SetUp(bool chirashiEnable);
    void SetDown();
    void SetOnChirashiInu();
    void SetOffChirashiInu();

    NodeRef inubueButton; ///< only on the duty-mode panel
    bool isActive = false;
    bool isInit = false;
    int chirashiShowCount = 0; ///< openings for which the flyer dog is sure to stay
};
