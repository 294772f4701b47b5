#pragma once

#include "platform/label.h"

class DogStatus;
class GOS_ScrollBoard;

/// The mirror in which a dog tries on its coats.
class DD_DogColor : public NodeScript {
public:
    void SetDogSkinChanger(const DogStatus& dStatus);
    /// Shows the colour even while coat colours are switched off.
    void SetDogSkinPreview(const DogStatus& dStatus, int color);
    void RemoveDogObject();

    void SetDogSkinList(const DogStatus& dStatus);
    /// Moves the mark of the coat that the dog wears.
    void ChangeNowSkin(int newNumber);
    void SetDogSkinCursor(int activeNumber);
    /// Offers to wear, unlock or wash off the previewed coat. `unlockFlag` has a bit per coat.
    void ChangeYesButton(int nowHairNumber, int previewNumber, int unlockFlag);

    NodeRef useItemSelectWindow;
    NodeRef dogObj; ///< with a GOS_MirrorDog
    Ref<Label> dogName;
    NodeRef skinLock;
    Ref<GOS_ScrollBoard> skinListBoard;
    NodeRef dogColorEnableCheck;
    NodeRef SkinSetButton, SkinUnlockButton, SkinRefreshButton;
    NodeRef hamonBase;
    NodeRef dObj;
};
