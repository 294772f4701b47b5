#pragma once

// Picture selectors. A number that has no picture shows nothing. Each swaps the sprite of one renderer, since long
// lists carry several icons on every row.

#include "platform/renderers.h"

/// The face of one kind of character.
class GOS_GuestFaceIcon : public NodeScript {
public:
    void begin() override;
    void AllRemove();
    void SetOnIcon(int num);
    /// The face as a black or dark grey silhouette.
    void SetOnIconSil(int num, bool isBlack, bool isQuestion);

    Ref<SpriteRenderer> picture;
    List<SpriteRef> faceImages;
    bool isInit = false;

private:
    void Show(int num, float brightness);
};

/// The main dogs' faces, one icon per coat.
class GOS_MainDogIcon : public NodeScript {
public:
    List<Ref<GOS_GuestFaceIcon>> colorRoot;
};

/// The coats of one dog, for the sprite on this node; the first is the plain one.
class DD_dogFaceColor : public NodeScript {
public:
    List<SpriteRef> faces;
};

/// Any main dog in any coat.
class GOS_DogIcon : public NodeScript {
public:
    static constexpr int NO_ICON = -1;

    void begin() override { SetActiveIcon(); }
    /// The coat is the plain one while the player has coat colours switched off.
    void SetActiveIcon(int num, int color);
    void SetActiveIcon();
    void DeleteIcon();

    /// One node per dog, each with a DD_dogFaceColor.
    List<NodeRef> iconObj;
    int activeIcon = NO_ICON, activeColor = 0;
};

/// The frames of an item icon; the first is rarity 1.
class GOS_ItemIconBase : public NodeScript {
public:
    List<NodeRef> bases;
};

/// A weapon, armour, tool or money picture in its rarity frame. A rarity below 1 has no frame.
class GOS_ItemIcon : public NodeScript {
public:
    enum Kind : int { KIND_NONE = -1, KIND_WEAPON = 0, KIND_ARMOR = 1, KIND_TOOL = 2, KIND_MONEY = 3 };
    /// The numbers for SetZeniIcon.
    enum MoneyPicture : int { ZENI = 0, MERIT = 1, BOLO = 2, GOLD_BOLO = 3 };

    void SetWeaponIcon(int number, int baseRare) { Show(KIND_WEAPON, number, baseRare); }
    void SetArmorIcon(int number, int baseRare) { Show(KIND_ARMOR, number, baseRare); }
    void SetItemIcon(int number, int baseRare) { Show(KIND_TOOL, number, baseRare); }
    void SetZeniIcon(int number, int baseRare) { Show(KIND_MONEY, number, baseRare); }
    void SetBase(int number);
    /// Both hide the picture and leave the frame.
    void LastRemove();
    void AllRemove() { LastRemove(); }

    Ref<SpriteRenderer> picture;
    Ref<GOS_ItemIconBase> iconBase;
    List<SpriteRef> zeniImage;
    Kind lastKind = KIND_NONE;
    int lastNumber = -1;

private:
    void Show(Kind kind, int number, int baseRare);
};

/// The two icons of the buy dialog.
class DD_YesNoItemIcon : public NodeScript {
public:
    NodeRef notoIcon, itemIcon;
};

/// The dog that holds the flyer on the menu.
class GOS_ChirashiInu : public NodeScript {
public:
    Ref<GOS_DogIcon> dogIcons;
};

/// Picks a notebook's picture, once, by language and game mode.
class GOS_NoteSpriteChanger : public NodeScript {
public:
    void begin() override;

    Ref<SpriteRenderer> targetRenderer;
    /// Duty mode in Japanese and English, then collect mode in both.
    Table<SpriteRef, 4> images;
};
