/*
 * Keeps the whistle's menu in step with the save by reading the values again at each tick: the
 * charges, the filling of the arcs, and whether a guest's button is covered.
 */
#include "world/whistle_view.h"

#include <algorithm>

#include "control/game_manager.h"
#include "ui/show.h"

SCRIPT_TYPE(DD_InubueMenu, NodeScript) {
    STORED(nokoriText);
}

SCRIPT_TYPE(GOS_CircleGauge, NodeScript) {
    STORED(circleImage);
}

SCRIPT_TYPE(GOS_ButtonToCallGuest, NodeScript) {
    STORED(guestID, grayout, guestName);
}

void DD_InubueMenu::tick() {
    nokoriText->text = std::to_string(GM->GetInubuePoint());
}

void GOS_CircleGauge::SetPowerValue() {
    constexpr float FULL_ARC = 0.32f;
    constexpr Color FULL{1, 115 / 255.f, 81 / 255.f}, FILLING{197 / 255.f, 83 / 255.f, 55 / 255.f};

    // At 250 per cent of a charge the arcs get 250, 150 and 50, so two are full and the third is
    // half filled.
    int percent = GM->player->inubuePoint * 100 / Wallet::INUBUE_CHARGE;
    for (const Ref<SpriteRenderer> arc : circleImage) {
        arc->fillAmount = static_cast<float>(std::clamp(percent, 0, 100)) * FULL_ARC / 100;
        arc->color = percent >= 100 ? FULL : FILLING;
        percent -= 100;
    }
}

void GOS_ButtonToCallGuest::onShown() {
    guestName->text = GM->guestGiftData[guestID].guestDefName;
    CheckGrayOut();
}

void GOS_ButtonToCallGuest::CheckGrayOut() {
    Show(grayout, GM->CheckTheGuestAtRoom(guestID));
}
