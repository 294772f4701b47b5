/*
 * Gathers what buttons, backdrops and sound effects report during a frame. ResetButtonRequest has
 * to come first, then CheckBackKey, then the reports through entryButtonID, where the smaller z
 * wins. The sound marks are separate state and last until ResetUsedSound clears them.
 */
#include "control/button_requests.h"

#include "frame/gp.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tamlib/audio_player.h"
#include "ui/button.h"

void ButtonRequests::ResetButtonRequest() {
    gBtnID = BTN_NONE;
    gBtnPriZ = NO_BUTTON_Z;
    gBtnTapSound = SE_NONE;
    gBtnObject = nullptr;
}

void ButtonRequests::CheckBackKey() {
    // gBtnPriZ stays at 1000, so a report at that depth or nearer still replaces the back key.
    if (engine().input.backKeyDown()) gBtnID = BTN_BACK_KEY;
}

void ButtonRequests::entryButtonID(gButtonID id, int value, float priZ, SE se, NodeRef button) {
    Log("check button {} val{}", static_cast<int>(id), value);
    if (priZ > gBtnPriZ) return Log("return !!");
    gBtnPriZ = priZ;
    gBtnID = id;
    gBtnValue = value;
    gBtnTapSound = se;
    gBtnObject = button;
}

void ButtonRequests::EntryBackScreenZ(float z) {
    mostUpperBackScreenZ = std::min(mostUpperBackScreenZ, z);
}

void ButtonRequests::EntryDarknessScreen(const std::string& name, float z, int tapAction) {
    if (const Ref<buttonAction> button = darkScrn.EntryDarknessScreen(name, z, tapAction)) {
        button->gBtnID = BTN_BACKSCREEN;
        button->gBtnValue = tapAction;
    }
}

void ButtonRequests::SoundIn(SE n) {
    const std::string& clip = SoundList::soundName[n];
    Log("soundin {}", clip);
    if (!checkSoundUseAgain(n)) GP::gAp->playSE(clip);
}

bool ButtonRequests::checkSoundUseAgain(SE n) {
    // Asking also marks, so a separate check before SoundIn would silence that effect.
    return std::exchange(usedSound[n], true);
}

int ButtonRequests::GetDisplayNumber(NUMBER_DISP type, int value) const {
    if (type == NORMAL) return value;
    return type == EX_COUNT ? exCount : 0;
}
