#pragma once

#include "platform/label.h"

class GOS_DogIcon;
class GOS_ScrollBoard;
struct YOmakaseBattleData;

/// The power and the skills of the picked weapon or armour.
class GOS_DispSpec : public NodeScript {
public:
    void begin() override { dispReset(); }
    void SetWeaponSpec(int atkPower, const std::string& skill, const std::string& exSkill);
    void SetArmorSpec(int defPower, const std::string& skill);
    void dispReset();

    NodeRef specWindow, weaponSpec, armorSpec;
    Ref<Label> atkVal, atkSkill, defVal, defSkill;
    bool isWeaponDisp = false, isArmorDisp = false;
};

class GOS_SortWindow : public NodeScript {
public:
    void SetCheckMark(int sortKind);

    /// By SortKind.
    List<NodeRef> checkBoxs;
};

/// A tabbed list of items over a card that describes the picked one: the item box, and the item shop.
class GOS_Screen_ItemBox : public NodeScript {
public:
    static constexpr int NO_ITEM = -1;

    /// Rebuilds an ItemBoxTab. `isEquip` adds the row that takes gear off. The row of tool `lightItemID` becomes the
    /// one that carries the highlight.
    void setupWindow(int num, int goodAtDogNumber, bool isEquip, int sortKind, int lightItemID,
                     const YOmakaseBattleData* yoData);
    /// Rebuilds a tab as it was last set up, in another order.
    void resetSortWindow(int num, int sortKind);
    void ShowTab(int tab);
    GOS_ScrollBoard& Board(int tab) const;

    void SetInfoMessage(const std::string& text) { infoText->text = text; }
    /// Fills the card for a ProductKind and an id.
    void ShowDetails(int kind, int id);
    void ClearDetails();

    // By tab
    List<NodeRef> plateObj, boardObj, tabObj, tabOnObj, tabOffObj;

    Ref<Label> infoText;
    NodeRef ketteiButton;
    NodeRef goodAtWeaponObj;
    List<Ref<GOS_DogIcon>> goodAtWeapon;
    Ref<GOS_DispSpec> specGOS;

    // The shop's
    Ref<Label> buyButtonText;
    float tabTotalWidth = 0;

    // The item box's
    NodeRef baikyakuButton, sortButton, SortCommandWindow;
    Ref<Label> sellPrice;
    /// For weapons, for armour, and for tools and valuables.
    List<Ref<GOS_SortWindow>> SortWindow;
    int nowGoodAtDogNumber = -1;
    bool nowIsEquip = false;
    /// The auto battle whose recommended tools are marked; a row of the master table.
    const YOmakaseBattleData* yoData = nullptr;
};
