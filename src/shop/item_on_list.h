#pragma once

#include "platform/label.h"
#include "ui/icons.h"

/// The row with which every list shows an item or an amount (content/prefabs/ItemOnList.yaml). Pick its form first,
/// then add badges, count or colour: every form takes the badges off again.
class GOS_ItemOnList : public NodeScript {
public:
    /// `size` is the amount's width; it starts at the node unless centred on it.
    void SetToMoney(int value, int size, bool isCenter);
    void SetToMoney(int value);
    void SetToToku(int value, int size, bool isCenter);
    void SetToToku(int value);
    void SetToNoto(int kind, int value, int size, bool isCenter);
    void SetToNoto(int kind, int value);

    void SetToItem(const std::string& name, int icon_genre, int iconNumber, int baseRare);
    /// A found treasure. `priceObject` is a second row, in the centred money form, which this one adopts.
    void SetToGetSachi(const std::string& name, int value, NodeRef priceObject, int iconNumber, int iconBaseRare);

    // The item form for a row of the master tables.
    void SetToWeapon(int weaponID);
    void SetToArmor(int armorID);
    void SetToTool(int itemID);
    /// An empty slot.
    void SetToNothing() { SetToItem("", GOS_ItemIcon::KIND_NONE, 0, 0); }

    /// `genre` is a GOS_ItemIcon::Kind; any but weapon, armour and tool hides the icon.
    void SetToIcon(int genre, int number, int baseRare);
    void SetToWeaponIcon(int iconNumber, int baseRare) { SetToIcon(GOS_ItemIcon::KIND_WEAPON, iconNumber, baseRare); }
    void SetToArmorIcon(int iconNumber, int baseRare) { SetToIcon(GOS_ItemIcon::KIND_ARMOR, iconNumber, baseRare); }
    void SetToItemIcon(int iconNumber, int baseRare) { SetToIcon(GOS_ItemIcon::KIND_TOOL, iconNumber, baseRare); }

    void SetToCount(int value);
    void AddEquipIcon(int dogNumber, int color);
    void AddGoodAtIcon(int dogNumber, int color);
    /// The guide's recommendation.
    void SetYatuRec();
    /// Keeps the name's alpha.
    void ChangeTextColor(Color color);

    NodeRef money_obj, money_icon;
    Ref<Label> money_value;
    NodeRef toku_obj, toku_icon;
    Ref<Label> toku_value;
    NodeRef noto_obj;
    /// By charm kind; it may have gaps.
    List<NodeRef> noto_icon;
    Ref<Label> noto_value;
    NodeRef item_obj, item_icon;
    Ref<GOS_ItemIcon> iconGOS;
    Ref<Label> item_name, item_count;
    NodeRef item_price;
    NodeRef item_equiping;
    Ref<GOS_DogIcon> equiped_dog_icon;
    NodeRef item_goodat;
    Ref<GOS_DogIcon> goodat_dog_icon;
    NodeRef yatuRecObj;

private:
    void ShowAmount(NodeRef part, Label& label, int value);
};

/// The currency icons on a row of the goods and food shops.
class GOS_PriceIcon : public NodeScript {
public:
    /// By game mode * 10 + Currency; it may have gaps.
    List<NodeRef> icons;
};
