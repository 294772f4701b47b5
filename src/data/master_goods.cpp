/*
 * Loads the goods, their seats and the shops that sell them, and separately the weights by which
 * characters take up poses. Goods are packed into rows and found again through
 * goodsDataIndexFromUID, which seats need in order to attach themselves to their goods. LoadGoods
 * therefore reads goods first, then seats, then the two kinds of shop, which is also their order
 * in the stream.
 */
#include "data/ids.h"
#include "data/master_reader.h"
#include "data/master_tables.h"
#include "platform/log.h"

namespace {

constexpr int POSE_WEIGHT_SCALE = 100;

List<List<int>> ReadPoseWeights(MasterReader& in, int patternCount, int poseCount) {
    List<int> poses;
    // A row of flags first tells which poses are used; only those have weights in the data, and
    // the rest stay 0.
    for (int pose = 0; pose < poseCount; ++pose) {
        if (in.Value() != 0) poses.push_back(pose);
    }
    List<List<int>> weights(patternCount, List<int>(poseCount));
    for (const int pose : poses) {
        // Weights come pose by pose but are stored pattern by pattern. With flags 1, 0, 1 and two
        // patterns, the values 1, 2, 0, 1 give {100, 0, 0} and {200, 0, 100}.
        for (List<int>& pattern : weights) pattern[pose] = static_cast<std::uint8_t>(in.Value() * POSE_WEIGHT_SCALE);
    }
    return weights;
}

GoodsData ReadGoods(MasterReader& in, int uid) {
    GoodsData goods;
    goods.uid = uid;
    const auto names = {&goods.name, &goods.cName, &goods.cNameShort};
    for (std::string* name : names) *name = in.String();
    goods.structureName = "Structure/" + in.String();
    goods.prefabName = in.String();
    goods.catalogName = in.String();
    goods.areaSize = in.Value();
    goods.info = in.Lines();
    goods.shopInfo = in.Lines();
    goods.kind = in.SignedByte();
    // Reuses the pointers from above, so the English names must come in the same order as the
    // first three texts.
    for (std::string* name : names) in.EnglishString(*name);
    in.EnglishLines(goods.info);
    in.EnglishLines(goods.shopInfo);
    return goods;
}

GoodsInuPosData ReadSeat(MasterReader& in, int pid) {
    GoodsInuPosData seat;
    seat.pid = pid;
    seat.goodsID = in.Value();
    // favorate is indexed by character id. The seat's action list sits between the main dogs'
    // bytes and the guests', so these loops cannot be merged.
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog) seat.favorate[dog] = in.Byte();
    while (const auto pattern = in.Next()) seat.actionNum[seat.actionCount++] = *pattern;
    for (int guest = 0; guest < GUEST_DATA_NUMBER; ++guest) seat.favorate[GUEST_ID_BASE + guest] = in.Byte();
    // Sub dogs are numbered from 1, hence the inclusive bound.
    for (int dog = 1; dog <= SUB_DOG_DATA_NUMBER; ++dog) seat.favorate[SUBDOG_ID_BASE + dog] = in.Byte();
    return seat;
}

void LoadSeats(MasterTables& tables, MasterReader& in) {
    tables.goodsInuPosDataNumber = 0;
    while (const auto pid = in.Next()) {
        const int row = tables.goodsInuPosDataNumber++;
        const GoodsInuPosData& seat = tables.goodsInuPosData[row] = ReadSeat(in, *pid);
        GoodsData& goods = tables.GoodsByUID(seat.goodsID);
        // Keeps the seat's row, not its pid. ReadGoods has just built each goods entry anew, so
        // its seats are counted afresh on every load.
        goods.setSpotDataIndex[goods.setSpotNumber++] = row;
        Log("good id:{} , gNum:{}", seat.goodsID, tables.goodsDataIndexFromUID[seat.goodsID]);
    }
}

/// Returns the number of rows.
int ReadGoodsShop(MasterReader& in, List<GoodsShopData>& rows) {
    rows.clear();
    while (const auto uid = in.Next()) {
        rows.push_back({.pid = *uid,
                        .pack = 1,
                        .price = in.Value(),
                        .pKind = in.SignedByte(),
                        .onShopFlag = in.Value(),
                        .newArrivalFlag = in.Value()});
        // Each row ends with a text that is not kept; leaving it unread would put it where the
        // next uid is expected.
        in.String();
    }
    return rows.count();
}

// Unlike goods rows, food rows state their pack size and have neither a new-arrival flag nor a
// closing text.
int ReadFoodShop(MasterReader& in, List<GoodsShopData>& rows) {
    rows.clear();
    while (const auto uid = in.Next()) {
        rows.push_back({.pid = *uid,
                        .pack = in.SignedByte(),
                        .price = in.Value(),
                        .pKind = in.SignedByte(),
                        .onShopFlag = in.Value()});
    }
    return rows.count();
}

void LoadGoodsShops(MasterTables& tables, MasterReader& in) {
    while (const auto id = in.Next()) {
        Log("goods shop ID: {}", *id);
        // The higher base must be tested first, or id 100 would count as a collect shop. Id 100 is
        // white dog shop 0, 12 is collect shop 2 and 3 is ordinary shop 3.
        if (*id >= WHITE_DOG_SHOP_BASE) {
            const int shop = *id - WHITE_DOG_SHOP_BASE;
            tables.wGShopDataNumber[shop] = ReadGoodsShop(in, tables.wGShopData[shop]);
        } else if (*id >= COLLECT_SHOP_BASE) {
            const int shop = *id - COLLECT_SHOP_BASE;
            tables.atGShopDataNumber[shop] = ReadGoodsShop(in, tables.atGShopData[shop]);
        } else {
            tables.nGShopDataNumber[*id] = ReadGoodsShop(in, tables.nGShopData[*id]);
        }
    }
}

void LoadFoodShops(MasterTables& tables, MasterReader& in) {
    Log("food shop");
    while (const auto id = in.Next()) {
        // Food has just two ranges: ids below WHITE_DOG_SHOP_BASE index the ordinary shops
        // directly.
        if (*id >= WHITE_DOG_SHOP_BASE) {
            const int shop = *id - WHITE_DOG_SHOP_BASE;
            tables.wFShopDataNumber[shop] = ReadFoodShop(in, tables.wFShopData[shop]);
        } else {
            tables.nFShopDataNumber[*id] = ReadFoodShop(in, tables.nFShopData[*id]);
        }
    }
    Log("food shop finish");
}

} // namespace

void LoadPlacePatterns(MasterTables& tables, MasterReader& in) {
    const int patternCount = in.Value();
    const int poseCount = tables.dogActionLength = in.Value();
    Log("placePatternNumber {} , inuActionNumber{}", patternCount, poseCount);
    tables.placePatternAction = List<int>(patternCount);
    for (int& action : tables.placePatternAction) action = in.Byte();
    // Gives every character a full grid of zeros, so one without a row in the data can still be
    // looked up by pattern and pose.
    tables.dogPPattern.fill(List<List<int>>(patternCount, List<int>(poseCount)));
    while (const auto id = in.Next()) tables.dogPPattern[*id] = ReadPoseWeights(in, patternCount, poseCount);
}

void LoadGoods(MasterTables& tables, MasterReader& in) {
    Log(">> read goods-item datas ");
    tables.goodsDataNumber = 0;
    // Ends at 0 or a negative uid, and the closing value is consumed, which leaves the stream at
    // the first seat.
    for (int uid = in.Value(); uid > 0; uid = in.Value()) {
        tables.goodsData[tables.goodsDataNumber] = ReadGoods(in, uid);
        tables.goodsDataIndexFromUID[uid] = tables.goodsDataNumber++;
    }
    LoadSeats(tables, in);
    LoadGoodsShops(tables, in);
    LoadFoodShops(tables, in);
}
