#pragma once

#include "platform/label.h"

class buttonAction;

/// The dog menu: it shows the variant that fits the game mode and what the player owns.
class GOS_SelectDogMenu : public NodeScript {
public:
    void begin() override;
    void onShown() override { tick(); }
    /// Only ever switches to the mirror's variant.
    void tick() override;

    NodeRef defaultMenu, utushimiMenu, atMenu;
};

/// The parts of a "selectDog" row.
class DD_SelectDog : public NodeScript {
public:
    Ref<Label> nameText;
    NodeRef ex_stateWindow, ex_state_duty, ex_state_patrol, ex_kagami;
    Ref<SpriteRenderer> image;
    Ref<buttonAction> buttonBase;
};

/// The dogs of the pack, to pick one for the status screen or the mirror.
class GOS_DogStatusList : public NodeScript {
public:
    enum DispState : int { WITH_WHEREABOUTS = 0, NAMES_ONLY = 1 };

    void SetNowStatus(int dispState);
    /// After a dog has been renamed.
    void ReSetName();

    NodeRef boardObj;
};
