#pragma once

#include "ui/button.h"

class GOS_GuestFaceIcon;

/// The head of the post box: today's date and season.
class DD_PostBox : public NodeScript {
public:
    void wake() override { ResetDateTerm(); }
    void begin() override;
    void ResetDateTerm();

    Ref<Label> dateMoji, term24Moji, term72Moji;
    NodeRef promotionButton; ///< shown only while the settings name something to promote
};

/// A gift in the post box; a tap takes it.
class GiftRow : public buttonAction {
public:
    /// `faceNumber` is the giver as the stock holds it, `oreiKind` a GiftKind.
    virtual void SetData(int faceNumber, const std::string& name, int oreiKind, int value) = 0;

    Ref<Label> text, oreiValue;
    NodeRef zeniIcon, tokuIcon;

protected:
    void ShowGift(const std::string& name, int oreiKind, int value);
};

class GOS_OreiListElement final : public GiftRow {
public:
    void SetData(int faceNumber, const std::string& name, int oreiKind, int value) override;

    Ref<GOS_GuestFaceIcon> faceIcon;
};

/// Collect mode's row, whose giver may be any character.
class GOS_OreiBotanListElement final : public GiftRow {
public:
    void SetData(int faceNumber, const std::string& name, int oreiKind, int value) override;

    Ref<GOS_GuestFaceIcon> mainDogFaces, guestFaces, subDogFaces;
};
