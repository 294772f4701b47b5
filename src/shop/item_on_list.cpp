/*
 * Dresses one list row either as an amount (money, merits or charms) or as an item with icon and
 * name. The amount forms end in ShowAmount, and the weapon, armour, tool and treasure forms go
 * through SetToItem. Both of these hide the badges, so badges, like a count, have to be added
 * after the form is chosen. The overloads that take a size lay the amount out first and then call
 * the plain ones, which change the number but not the layout.
 */
#include "shop/item_on_list.h"

#include "control/game_manager.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_ItemOnList, NodeScript) {
    STORED(money_obj, money_icon, money_value, toku_obj, toku_icon, toku_value, noto_obj, noto_icon, noto_value);
    STORED(item_obj, item_icon, iconGOS, item_name, item_count, item_price);
    STORED(item_equiping, equiped_dog_icon, item_goodat, goodat_dog_icon, yatuRecObj);
}
SCRIPT_TYPE(GOS_PriceIcon, NodeScript) {
    STORED(icons);
}

namespace {

// Distance of an amount's icon from the left edge of its box.
constexpr int ICON_INSET = 38;
/// Where merits and charms stand when not centred, so that they line up with a money price.
constexpr int NARROW_AMOUNT_X = 120;
constexpr int TREASURE_COUNT_X = 650;

// Sets y and z to 0 as well, so any offset the node had on those axes is lost.
void MoveTo(NodeRef node, int x) {
    node->localPosition = {static_cast<float>(x), 0, 0};
}

// Positions are measured from the middle of the box. With size 240 its left edge is at -120, and
// the icon goes to 38 - 120 = -82. Gaps in the charm icons are null and must be skipped.
void FitAmount(NodeRef part, std::span<const NodeRef> icons, Label& label, int size, int x) {
    for (NodeRef icon : icons)
        if (icon) MoveTo(icon, ICON_INSET - size / 2);
    label.box.x = static_cast<float>(size);
    MoveTo(part, x);
}

} // namespace

// `part` is itself among the nodes hidden here, so it has to be shown last.
void GOS_ItemOnList::ShowAmount(NodeRef part, Label& label, int value) {
    Hide(money_obj, toku_obj, noto_obj, item_obj, item_icon, item_equiping, item_goodat, yatuRecObj);
    label.text = std::to_string(value);
    Show(part);
}

// Moving the part right by half its width puts the left edge on the node: size 240 gives x = 120,
// and the box runs from 0 to 240.
void GOS_ItemOnList::SetToMoney(int value, int size, bool isCenter) {
    FitAmount(money_obj, {&money_icon, 1}, *money_value, size, isCenter ? 0 : size / 2);
    SetToMoney(value);
}

void GOS_ItemOnList::SetToMoney(int value) {
    ShowAmount(money_obj, *money_value, value);
}

void GOS_ItemOnList::SetToToku(int value, int size, bool isCenter) {
    FitAmount(toku_obj, {&toku_icon, 1}, *toku_value, size, isCenter ? 0 : NARROW_AMOUNT_X);
    SetToToku(value);
}

void GOS_ItemOnList::SetToToku(int value) {
    ShowAmount(toku_obj, *toku_value, value);
}

void GOS_ItemOnList::SetToNoto(int kind, int value, int size, bool isCenter) {
    FitAmount(noto_obj, noto_icon, *noto_value, size, isCenter ? 0 : NARROW_AMOUNT_X);
    SetToNoto(kind, value);
}

// The kind is an index into noto_icon, so one icon stays visible out of those that share this
// place.
void GOS_ItemOnList::SetToNoto(int kind, int value) {
    ShowOnly(noto_icon, kind);
    ShowAmount(noto_obj, *noto_value, value);
}

void GOS_ItemOnList::SetToItem(const std::string& name, int icon_genre, int iconNumber, int baseRare) {
    Hide(toku_obj, noto_obj, item_equiping, item_goodat, yatuRecObj, item_count, item_price);
    SetToIcon(icon_genre, iconNumber, baseRare);
    item_name->text = name;
    // Makes the name opaque again, which matters because ChangeTextColor carries the old alpha
    // over.
    item_name->color.a = 1;
    Show(item_obj);
}

void GOS_ItemOnList::SetToGetSachi(const std::string& name, int value, NodeRef priceObject, int iconNumber,
                                   int iconBaseRare) {
    // Has to run before the rest, since SetToItem hides the count and the price that are shown
    // again at the end.
    SetToItem(name, GOS_ItemIcon::KIND_TOOL, iconNumber, iconBaseRare);
    item_count->text = fmt::format("  {}", value);
    MoveTo(item_count->node, TREASURE_COUNT_X);
    // The adopted row becomes a child of item_price and is moved to its origin, so it follows this
    // row from then on.
    priceObject->setParent(item_price, false);
    MoveTo(priceObject, 0);
    Show(item_count);
    Show(item_price);
}

void GOS_ItemOnList::SetToWeapon(int weaponID) {
    const WeaponData& weapon = GM->weaponData[weaponID];
    SetToItem(weapon.name, GOS_ItemIcon::KIND_WEAPON, weapon.icon, weapon.baseRare);
}

void GOS_ItemOnList::SetToArmor(int armorID) {
    const ArmorData& armor = GM->armorData[armorID];
    SetToItem(armor.name, GOS_ItemIcon::KIND_ARMOR, armor.icon, armor.baseRare);
}

void GOS_ItemOnList::SetToTool(int itemID) {
    const QuestItemData& tool = GM->questItem[itemID];
    SetToItem(tool.name, tool.genre, tool.icon, tool.baseRare);
}

void GOS_ItemOnList::SetToIcon(int genre, int number, int baseRare) {
    // Shown before the switch, so that a row whose icon was hidden by an earlier genre gets it
    // back; the default case hides it again.
    Show(item_icon);
    switch (genre) {
    case GOS_ItemIcon::KIND_WEAPON: return iconGOS->SetWeaponIcon(number, baseRare);
    case GOS_ItemIcon::KIND_ARMOR: return iconGOS->SetArmorIcon(number, baseRare);
    case GOS_ItemIcon::KIND_TOOL: return iconGOS->SetItemIcon(number, baseRare);
    default: return Hide(item_icon);
    }
}

void GOS_ItemOnList::SetToCount(int value) {
    item_count->text = std::to_string(value);
    Show(item_count);
}

void GOS_ItemOnList::AddEquipIcon(int dogNumber, int color) {
    equiped_dog_icon->SetActiveIcon(dogNumber, color);
    Show(item_equiping);
}

void GOS_ItemOnList::AddGoodAtIcon(int dogNumber, int color) {
    goodat_dog_icon->SetActiveIcon(dogNumber, color);
    Show(item_goodat);
}

void GOS_ItemOnList::SetYatuRec() {
    Show(yatuRecObj);
}

void GOS_ItemOnList::ChangeTextColor(Color color) {
    item_name->color = color.withAlpha(item_name->color.a);
}
