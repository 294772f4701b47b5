// A guest who has become a regular steps out of the dark and gives the player its talisman.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "room/small_scripts.h"
#include "tamlib/markup.h"
#include "world/talisman_view.h"

namespace {

enum TalismanPhase : int {
    TALISMAN_OFFER = 110,
    TALISMAN_STAMP = 111,
    TALISMAN_WAIT_FOR_TAP = 120,
    TALISMAN_RECEIVED = 130,
    TALISMAN_LIGHTS_UP = 140,
};

// Both are counted from the start of Arrive: the guest appears at 130 and speaks at 245.
constexpr int APPEAR_FRAME = 130, SPEAK_FRAME = 245;
constexpr int BRIGHTEN_A_FRAME = 5;
constexpr int STAMP_FRAMES = 11;
// Eleven steps of 0.982 bring the card from 1.2 down to about 0.98 of its size.
constexpr float STAMP_FROM_SCALE = 1.2f, STAMP_SHRINK = 0.982f;
constexpr int LIGHT_SPEED = 9, LIGHTS_UP_FRAMES = 31;

// Depends on gettingFuda, so whatever needs the giver must run before that field is cleared.
int GiverNumber() {
    return GM->player->gettingFuda - GUEST_ID_BASE;
}

void TalkOfGiver(const Text& line) {
    // The name is escaped so that characters in it are not read as markup.
    GP::gEvt->ms_EV_SYSTEM_TALK(line.format(EscapeMarkup(GM->GuestName(GiverNumber()))));
}

void ScaleCard(float factor) {
    Vec2& scale = GM->objMG->senjaFuda->node->localScale;
    scale = {scale.x * factor, scale.y * factor};
}

// The common way out, used both after the gift and when there is no valid giver.
void BringLightBack() {
    GM->SetBGLight(0, LIGHT_SPEED);
    Hide(GM->objMG->senjaFuda, GM->objMG->fudaGuest);
    GM->EnterPhase(TALISMAN_LIGHTS_UP);
}

void SetUpScene() {
    const SceneObjectManager_MainRoom& screens = *GM->objMG;
    screens.fudaGuest->SetImage(GiverNumber());
    screens.fudaGuest->ResetPosition(true);
    Show(screens.fudaGuest);
    screens.senjaFuda->SetFuda(GiverNumber());
    // The card stays hidden until Offer shows it, after the guest has spoken.
    Hide(screens.senjaFuda);
    Show(screens.GetFudaScreen);
}

void Arrive() {
    // A number outside the guest table is dropped before it can be used as an index, and the scene
    // ends at once.
    if (GiverNumber() < 0 || GiverNumber() >= GUEST_DATA_NUMBER) {
        GM->player->gettingFuda = 0;
        return BringLightBack();
    }
    const int frame = GM->eventTimer++;
    if (frame < APPEAR_FRAME) return;
    // The equality makes this run a single time, on the frame the guest appears.
    if (frame == APPEAR_FRAME) SetUpScene();
    // The colour starts at 0 on frame 130 and gains 5 a frame, so it reaches its limit of 255 on
    // frame 181, well before the guest speaks.
    GM->objMG->fudaGuest->SetColorPoint(std::min((frame - APPEAR_FRAME) * BRIGHTEN_A_FRAME, 255));
    if (frame < SPEAK_FRAME) return;
    TalkOfGiver({"{}は%rわたしたいものがあるようです。%w%F", "{} has something to give you.%w%F"});
    GM->EnterPhase(TALISMAN_OFFER);
}

void Offer() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    GM->objMG->senjaFuda->ResetPosition(0);
    Show(GM->objMG->senjaFuda);
    // The enlargement multiplies the present scale, so it comes after the card's position has been
    // reset.
    ScaleCard(STAMP_FROM_SCALE);
    GM->EnterPhase(TALISMAN_STAMP);
}

void Stamp() {
    // The card shrinks on eleven calls; the twelfth plays the sound and leaves the size alone.
    if (GM->eventTimer++ < STAMP_FRAMES) return ScaleCard(STAMP_SHRINK);
    GM->SoundIn(SE_STAMP);
    GM->EnterPhase(TALISMAN_WAIT_FOR_TAP);
}

void ReceiveOnTap() {
    if (!GP::gSys->checkClick()) return;
    GM->objMG->senjaFuda->ResetPosition(1);
    GM->objMG->fudaGuest->ResetPosition(false);
    TalkOfGiver({"{}から%rおふだをもらいました。%w%F", "You received a talisman from {}.%w%F"});
    // Adds its bit to those already set, so what was known of earlier meetings is kept.
    GM->guestStatus[GiverNumber()].isMeet |= MET_TALISMAN_GIVEN;
    // Cleared last, because the talk and the guest's status above still need the giver's number.
    GM->player->gettingFuda = 0;
    GM->eventPhase = TALISMAN_RECEIVED;
}

void Leave() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    BringLightBack();
}

void WaitForLight() {
    // Raised before the comparison, so the 31st call returns to the room.
    if (++GM->eventTimer >= LIGHTS_UP_FRAMES) ReturnToRoom();
}

const RoomFlow flow{
    {TALISMAN_ARRIVE, Arrive},  {TALISMAN_OFFER, Offer},
    {TALISMAN_STAMP, Stamp},    {TALISMAN_WAIT_FOR_TAP, ReceiveOnTap},
    {TALISMAN_RECEIVED, Leave}, {TALISMAN_LIGHTS_UP, WaitForLight},
};

} // namespace
