#pragma once

#include "data/game_enums.h"
#include "frame/sound_list.h"
#include "platform/ref.h"
#include "platform/table.h"
#include "ui/dark_screen.h"

/// What the widgets and the game tell each other in one frame: the winning button, the nearest backdrop, the sounds.
class ButtonRequests {
public:
    /// A report deeper than this never wins.
    static constexpr float NO_BUTTON_Z = 1000;
    /// With no backdrop open, buttons deeper than this are deaf.
    static constexpr float NO_BACKSCREEN_Z = 100;

    /// Forgets last frame's button, all but its value.
    void ResetButtonRequest();
    /// The back key stands as this frame's button until a tap beats it.
    void CheckBackKey();
    /// Help buttons report like any other, so there is nothing to poll.
    void CheckHelpButton() const {}
    void ResetTouchingButtons() { isButtonTouching.fill(false); }
    /// The nearest report of the frame wins; of equals, the later.
    void entryButtonID(gButtonID id, int value, float priZ, SE se, NodeRef button);
    void EntryBackScreenZ(float z);
    void ResetBackScreenZ() { mostUpperBackScreenZ = NO_BACKSCREEN_Z; }
    /// Opens a dimming layer. With a `tapAction` of 0 or more, a tap on it reports BTN_BACKSCREEN with that value.
    void EntryDarknessScreen(const std::string& name, float z, int tapAction = DarkScreen::NO_TAP);

    /// Plays an effect, unless it has been played in this frame already.
    void SoundIn(SE n);
    /// Marks the effect as played; true when it was so before.
    bool checkSoundUseAgain(SE n);
    void ResetUsedSound() { usedSound.fill(false); }

    int GetDisplayNumber(NUMBER_DISP type, int value) const;

    gButtonID gBtnID = BTN_NONE;
    float gBtnPriZ = NO_BUTTON_Z;
    int gBtnValue = 0;
    NodeRef gBtnObject;
    SE gBtnTapSound = SE_NONE;
    Table<bool, 100> isButtonTouching;
    float mostUpperBackScreenZ = NO_BACKSCREEN_Z;
    DarkScreen darkScrn;
    Table<bool, 200> usedSound;
    int exCount = 0;
    /// The picture that each ImageSwitcher shows, and the node that registered for it.
    Table<int, SWITCHES_LENGTH> switchers;
    Table<NodeRef, SWITCHES_LENGTH> switcherObject;
};
