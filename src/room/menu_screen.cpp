/*
 * Opens and closes the menu panel and decides at each opening whether the flyer dog appears. Once
 * chance has brought the dog, a counter keeps it for the next two openings.
 */
#include "room/menu_screen.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "platform/platform.h"
#include "room/flow.h"
#include "ui/button.h"
#include "ui/icons.h"

namespace {

constexpr int FLYER_PERCENT = 30;
constexpr int FLYER_FURTHER_OPENINGS = 2;

} // namespace

SCRIPT_TYPE(GOS_MenuScreen, PrefabObject) {
    OPTIONAL(inubueButton);
}

void GOS_MenuScreen::initData() {
    if (!std::exchange(isInit, true)) isActive = false;
}

void GOS_MenuScreen::SetUp(bool chirashiEnable) {
    // Has to precede the next line, because its first call clears isActive.
    initData();
    isActive = true;
    node->setActive(true);
    GM->SoundIn(SE_CURSOR);

    const bool isFlyerDue = Random(0, 100) < FLYER_PERCENT || chirashiShowCount > 0;
    if (isFlyerDue && chirashiEnable && GM->chirashiDogNumber >= 0) {
        // A lucky opening sets the count to 2; the next two lower it to 1 and 0, and then chance
        // decides again. Openings on which the flyer is not allowed leave the count untouched.
        chirashiShowCount = chirashiShowCount > 0 ? chirashiShowCount - 1 : FLYER_FURTHER_OPENINGS;
        SetOnChirashiInu();
    } else {
        SetOffChirashiInu();
    }
    if (inubueButton) Show(inubueButton, IsDutyMode() && GP::gEvt->checkFlag(EF_HAVE_INUBIE));
}

void GOS_MenuScreen::SetDown() {
    isActive = false;
    node->setActive(false);
}

void GOS_MenuScreen::SetOnChirashiInu() {
    const NodeRef flyerDog = exObect[0];
    const int dog = GM->chirashiDogNumber;
    Show(flyerDog);
    flyerDog->get<GOS_ChirashiInu>()->dogIcons->SetActiveIcon(dog, GM->dogStatus[dog].hairColor);
    // The button carries the dog's number, so a tap tells which dog was chosen.
    flyerDog->get<buttonAction>()->gBtnValue = dog;
}

void GOS_MenuScreen::SetOffChirashiInu() {
    Hide(exObect[0]);
}
