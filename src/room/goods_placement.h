#pragma once

#include <span>

#include "platform/ref.h"
#include "platform/table.h"

struct GoodsData;

/// Keeps the save's table of placed goods, the spots and the goods' nodes in step.
class GoodsPlacement {
public:
    /// Changes what stands on a spot; 0 empties it.
    void SetOnGoods(int spotID, int goodsID);
    /// Takes a row out of the table; whoever used those goods leaves.
    void RemoveGoods(int index);
    /// Puts goods on an empty spot, in place of any goods that overlap it.
    void AddOnGoods(int spotID, int goodsID);
    /// Builds the node of one row and returns its spot's marker.
    NodeRef SetGoodsPrefab(int spotID, int goodsID, int goodsAction, std::span<const int> useDogIDs);
    /// Builds the nodes of all rows.
    void SetOnAllSat();
    /// The ids of the characters who stay on a spot.
    List<int> GetThisSpotUsers(int spotID);
    void RecheckUsingGoodsFlag();
    /// Gives every free small spot and play area its default goods.
    void ResetBlankSpotGoods();
    /// After the world's steps: goods that were left go back to their idle look.
    void CheckGoodsUsingDog();

    bool CheckGoodsIsSetting(int goodsID) const;
    bool isPuttingGoodsThat(int checkGoodsID) const { return CheckGoodsIsSetting(checkGoodsID); }

    // Uids outside 0-511 cannot be owned.
    bool isHaveGoods(int gID) const;
    void SetOnHaveGoods(int gID);
    void DeleteHaveGoods(int gID);
    int haveGoodsCount() const;

    GoodsData& GetGoodsData(int uid);

    Table<bool, 300> isTheGoodsOn; ///< by uid: it stands in the room
};
