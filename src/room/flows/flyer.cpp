// The flyer that a dog brings to the menu: an ad, if the player cares to look.

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "online/ads.h"
#include "room/flow.h"
#include "room/flows/ad_wait.h"
#include "room/menu_screen.h"
#include "room/room_registry.h"
#include "world/patrol_report_view.h"

namespace {

enum FlyerPhase : int { FLYER_WAIT_FOR_AD = 510, FLYER_SHOWING = 550, FLYER_DONE = 560 };

constexpr int NO_FLYER_DOG = -1;

// Any state other than showing or waiting leads back to the question, so an ad that cannot be had
// does not strand the player in a waiting phase.
void Follow(AdState ad) {
    GM->eventPhase = ad == AdState::Showing   ? FLYER_SHOWING
                     : ad == AdState::Waiting ? FLYER_WAIT_FOR_AD
                                              : int{FLYER_ASK};
}

void RunQuestion() {
    GM->isNonReset = false;
    if (Answered(MENU_OPEN)) Follow(StartAd(AdKind::Interstitial));
}

void WaitForFlyer() {
    Follow(WaitForAd(AdKind::Interstitial));
}

// Polled each frame until the ad is off the screen. The dog then loses its flyer on the menu and
// chirashiDogNumber is cleared, whatever the player did with the ad, and ReturnToMenu closes the
// popup in the next phase.
void WaitForAdToClose() {
    if (GM->unloadsSOM->interstitialAdManager->isShowing) return;
    EndAd();
    GM->objMG->MenuScreen->get<GOS_MenuScreen>()->SetOffChirashiInu();
    GM->chirashiDogNumber = NO_FLYER_DOG;
    GM->EnterPhase(FLYER_DONE);
}

void ReturnToMenu() {
    CloseFindPopup();
    GM->eventPhase = MENU_OPEN;
}

const RoomFlow flow{
    {FLYER_ASK, RunQuestion},
    {FLYER_WAIT_FOR_AD, WaitForFlyer},
    {FLYER_SHOWING, WaitForAdToClose},
    {FLYER_DONE, ReturnToMenu},
};

} // namespace
