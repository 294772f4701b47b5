#pragma once

#include "platform/renderers.h"
#include "ui/drag_board.h"

class GOS_GoodsPosition;
class GOS_Modem;

/// The size of a spot, and the `areaSize` of the goods that fit it.
enum SpotSize : int { SPOT_SMALL = 0, SPOT_LARGE = 1, SPOT_PLAY_AREA = 2 };

/// The house as the player sees it: a picture larger than the screen, with its spots, goods, figures and food bowl.
/// `boardX` runs from the picture's right end to its left, `boardY` from its bottom to its top.
class GOS_Room : public DrugBoard {
public:
    struct Spot {
        int id = 0;
        SpotSize size = SPOT_SMALL;
        Ref<GOS_GoodsPosition> marker;
        NodeRef goods;
    };

    void begin() override;
    bool Proc() override;

    void InitDataOfSpots();
    /// -1 when the room has no such spot.
    int GetSpotIndex(int spotID) const;
    /// The spot's marker.
    NodeRef GetSpotObject(int spotID) const;
    NodeRef GetSpotGoodsObject(int spotID) const;
    /// Stands `obj` on a spot in place of the node that was there. Returns the spot's marker, if there is such a spot.
    NodeRef SetGoodsToSpot(int sID, NodeRef obj);
    /// Destroys the spot's goods node and sends its users away.
    void RemoveGoodsFromSpot(int sID);
    /// Shows the markers of one SpotSize.
    void SetupArea(int aSize);
    void HideAllArea();

    /// Scrolls to a saved room position.
    void SetDefaultPos(float x, float y);
    void SetFocusMoveX(int goalX, float speed);
    void SetPhotoPos(int num) { isPhotoPos = num; }

    /// Fades the dark overlay towards an alpha of 0-255.
    void SetBGDark(int alpha) { bgDarkAlphaGoal = alpha; }
    void ChangeBGDark(int alpha);

    void CheckSetGohanImage();
    void CheckFoodEmptyDisp();

    // From the template
    int bgWidth = 0, bgHeight = 0;
    List<NodeRef> positonSizeS, positonSizeL, playArea; ///< the markers
    NodeRef sizeSRoot, sizeLRoot, playAreaRoot;
    NodeRef goodsSpots, dogs; ///< the parents of the goods and of the figures
    NodeRef initPosition;
    Ref<SpriteRenderer> foodImage;
    NodeRef foodLamp, foodEmpty;
    List<NodeRef> mainScreenImages;
    NodeRef bgDark;
    Ref<GOS_Modem> modem;

    List<Spot> spots;           ///< the small ones, the large ones, then the play areas
    bool isCanMoveRoom = false; ///< set it in every frame in which the player may scroll
    int isPhotoPos = -1;        ///< the tile of a whole-room photo to show, or -1
    int bgDarkAlphaGoal = 0;
    int bgDarkAlpha = 0;

private:
    /// The board offsets at which the picture's centre is the screen's.
    Vec2 CentredBoard() const;
    void ShowBoardAt(Vec2 board);
    void StepDrag();
    void StepFocusMove();
    void StepDark();

    int gohanImageNumber = 0;
    bool isDispedEmpty = false;
    bool isFocusMoveX = false;
    float focusX = 0;
    float fMoveX = 0;
};
