/*
 * Fills the item part of the master tables from one stream of script values, from treasures and
 * tools through equipment and shops to battle chests. LoadItems sets the order of the sections,
 * and the helpers above it turn the values into records. Fields carry no markers, so a value's
 * position alone gives it its meaning: one read too many or too few shifts everything after it.
 * Lists of open length end at a negative value, which Next consumes.
 */
#include "data/ids.h"
#include "data/master_reader.h"
#include "data/master_tables.h"
#include "platform/log.h"

namespace {

constexpr int DOGS_WITH_WEAPON_SKILLS = 4;
/// A product's code is its kind times this, plus its id.
constexpr int PRODUCT_KIND_SCALE = 1000;

// Initialisers in braces are evaluated from left to right, so the fields are read in the order
// written here, which has to be the order of the data.
SachiItemData ReadTreasure(MasterReader& in) {
    return {.inData = true, .name = in.LocalString(), .price = in.Value(), .icon = in.Byte(), .baseRare = in.Byte()};
}

QuestItemData ReadTool(MasterReader& in) {
    QuestItemData tool{.inData = true, .name = in.LocalString(), .info = in.LocalLines()};
    // Four values of the record are not kept, but must be consumed for `genre` to read its own.
    in.Skip(4);
    tool.genre = in.Byte();
    tool.icon = in.Byte();
    tool.baseRare = in.Byte();
    tool.price = in.Value();
    tool.maxValue = in.Byte();
    return tool;
}

List<AreaDropData> ReadDropTable(MasterReader& in, bool hasNames) {
    // All the areas' headers come first, then their items in the same order.
    List<int> ids(in.Value());
    // One slot more than there are areas, so ids from 1 up to the count index the list directly:
    // 12 areas give slots 0 to 12.
    List<AreaDropData> areas(ids.count() + 1);
    for (int& id : ids) {
        id = in.Value();
        // The name is read only where the data has one; reading it regardless would swallow the
        // values after it.
        areas[id] = {.inData = true, .name = hasNames ? in.LocalString() : "", .baseRate = in.Byte()};
    }
    for (const int id : ids) {
        AreaDropData& area = areas[id];
        // A treasure id of 0 does not end the list, because the optional still holds a value.
        while (const auto treasure = in.Next()) {
            const int rate = in.Byte();
            area.itemID[area.itemNumber] = *treasure;
            area.itemRate[area.itemNumber++] = rate;
            // Sum of the area's rates: 30, 50 and 20 leave 100 here.
            area.itemTotalRate += rate;
        }
    }
    return areas;
}

WeaponData ReadWeapon(MasterReader& in) {
    WeaponData weapon{.inData = true,
                      .name = in.String(),
                      .info = in.Lines(),
                      .genre = in.Byte(),
                      .icon = in.Byte(),
                      .baseRare = in.Byte(),
                      .basePower = in.Value(),
                      .baseSkillName = in.String(),
                      .exSkills = in.Value()};
    for (int dog = 0; dog < DOGS_WITH_WEAPON_SKILLS; ++dog) {
        for (int& skill : weapon.skills[dog]) skill = in.Value();
    }
    // The English texts follow in an order of their own: name, skill name, then info.
    in.EnglishString(weapon.name);
    in.EnglishString(weapon.baseSkillName);
    in.EnglishLines(weapon.info);
    // Added after the merge, because EnglishLines replaces the whole field.
    weapon.info.insert(0, "\n");
    return weapon;
}

ArmorData ReadArmor(MasterReader& in) {
    ArmorData armor{.inData = true, .name = in.LocalString(), .info = "\n" + in.LocalLines()};
    // The order of the data, which differs from the order of the fields in ArmorData.
    for (int* bonus : {&armor.def, &armor.eva, &armor.hp, &armor.str, &armor.speed, &armor.mag}) {
        *bonus = in.SignedByte();
    }
    for (int i = 0; i < armor.exEffect.size(); ++i) {
        armor.exEffect[i] = in.Byte();
        armor.exPower[i] = in.SignedByte();
    }
    armor.icon = in.SignedByte();
    armor.baseRare = in.SignedByte();
    return armor;
}

/// Returns the number of ids.
template <int N> int ReadOrder(MasterReader& in, Table<int, N>& ids) {
    // Only entries below the returned count are written; the rest of `ids` is left as it was.
    int count = 0;
    while (const auto id = in.Next()) ids[count++] = *id;
    return count;
}

ShopData ReadOffer(MasterReader& in, int productCode, bool hasStock) {
    // A code of 2005 gives kind 2 and id 5, so ids must stay below the scale.
    ShopData offer{.productKind = productCode / PRODUCT_KIND_SCALE,
                   .productID = productCode % PRODUCT_KIND_SCALE,
                   .upFlag = in.Value(),
                   .price = in.WideValue()};
    // The data has `haveMax` ahead of `priceGenre`, the struct the other way round. Designated
    // initialisers must follow the struct, hence the separate statements from here on.
    offer.haveMax = in.Value();
    // A text that is not kept, read only to get past it.
    in.String();
    offer.priceGenre = in.Value();
    offer.newArrivalFlag = in.Value();
    // Only the white dogs' records carry a stock count. Reading one for the other shops would take
    // the next product code instead.
    offer.soldOutFlagNumber = hasStock ? in.Byte() : 0;
    for (int i = 0; i < offer.soldOutFlagNumber; ++i) offer.soldOutFlag.push_back(in.Value());
    return offer;
}

void LoadItemShops(MasterTables& tables, MasterReader& in) {
    while (const auto id = in.Next()) {
        // Both sets of shops share one list of ids. Those from the base up belong to the white
        // dogs and are stored from shop 0 again.
        const bool isWhiteDogs = *id >= WHITE_DOG_SHOP_BASE;
        const int shop = isWhiteDogs ? *id - WHITE_DOG_SHOP_BASE : *id;
        List<ShopData> offers;
        while (const auto productCode = in.Next()) offers.push_back(ReadOffer(in, *productCode, isWhiteDogs));
        (isWhiteDogs ? tables.wShopAllDataNumber : tables.shopAllDataNumber)[shop] = offers.count();
        (isWhiteDogs ? tables.wShopAllData : tables.shopAllData)[shop] = std::move(offers);
    }
}

TreasureData ReadChest(MasterReader& in) {
    TreasureData chest{.inData = true};
    // A chest has a fixed number of slots and no end mark, so unused slots must be present in the
    // data too.
    for (int i = 0; i < chest.sachiID.size(); ++i) {
        chest.sachiID[i] = in.Value();
        chest.getValue[i] = in.Value();
        chest.getRate[i] = in.Value();
    }
    return chest;
}

} // namespace

void LoadItems(MasterTables& tables, MasterReader& in) {
    Log(" item data ====");
    while (const auto id = in.Next()) tables.sachiItem[*id] = ReadTreasure(in);
    Log("quest item data ====");
    while (const auto id = in.Next()) tables.questItem[*id] = ReadTool(in);
    Log("reward item data ====");
    // The braces also fix the reading order: the named patrol areas first, then the sub dogs'
    // table without names.
    tables.areaDrop = {ReadDropTable(in, true), ReadDropTable(in, false)};
    Log("weapon item data ====");
    while (const auto id = in.Next()) tables.weaponData[*id] = ReadWeapon(in);
    Log("armor item data ====");
    while (const auto id = in.Next()) tables.armorData[*id] = ReadArmor(in);
    tables.weaponSortNumber = ReadOrder(in, tables.weaponSortData);
    tables.armorSortNumber = ReadOrder(in, tables.armorSortData);
    tables.toolSortNumber = ReadOrder(in, tables.toolSortData);
    LoadItemShops(tables, in);
    while (const auto id = in.Next()) tables.aEffectName[*id] = in.LocalString();
    while (const auto id = in.Next()) tables.treasureData[*id] = ReadChest(in);
}
