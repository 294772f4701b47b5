#pragma once

#include "ui/drag_board.h"

#include <optional>

class GOS_ListPlate;

/// Holds the rows of a list and lays them out in a grid. The plate moves it.
///
///     board->Clear();
///     for (const Item& item : items)
///         if (NodeRef row = board->AddRow("ItemRow")) Fill(row, item);
///     board->Finish();
class GOS_ScrollBoard : public NodeScript {
public:
    void wake() override { element.resize(elementMax); }
    void begin() override { firstInit(); }

    /// Starts a rebuild.
    void Clear();
    /// Makes "Prefabs/" + path the last row; empty when the board is full.
    NodeRef AddRow(const std::string& path);
    /// Ends a rebuild: lays the rows out, clips their buttons to the plate, and sizes the range and the bar.
    void Finish(bool scrollToTop = true);
    Ref<GOS_ListPlate> Plate() const;
    std::span<const NodeRef> Rows() const { return {element.data(), static_cast<size_t>(elementNumber)}; }

    void firstInit();
    void firstInit(bool forceInit);
    void SetElementSize(float w, float h);
    /// Only for an empty board.
    void changeElementMax(int num);
    /// A row that is refused is destroyed at the end of the frame. The caller lays the rows out again.
    bool AddElement(NodeRef obj) { return AddElement(obj, elementNumber); }
    bool AddElement(NodeRef obj, int insertPos);
    /// With `changePosition` the later rows close the gap.
    void RemoveElement(int removePos, bool changePosition);
    void RemoveElement(NodeRef obj);
    void RemoveAllElement();
    void RepositionElements();
    /// Moves the grid's origin up from where the template has it.
    void AddBasePosition(float addY);
    float GetBoardHeight() const;
    float GetBoardWidth() const { return elementWidth * rowNumber; }
    void ResetPos() { node->localPosition.y = 0; }

    /// The grid's pitch. The small default width keeps a one-column list from dragging sideways.
    float elementHeight = 0, elementWidth = 10;
    /// The number of columns.
    int rowNumber = 1;
    /// Room below the last row.
    float bottomHeight = 0;
    /// A hidden child that marks the first row's place.
    NodeRef baseElement;
    NodeRef parentPlate;
    /// For the goods shop: the kinds of goods that this board lists.
    List<bool> setGenre;

    int elementMax = 128;
    /// The first `elementNumber` entries are the rows.
    List<NodeRef> element;
    int elementNumber = 0;
    Vec3 baseDefPos;
    float baseX = 0, baseY = 0;
    bool isFirstInit = false;

private:
    void CloseGap(int removePos);
};

/// The visible window of a list: its box collider is the viewport and the drag area.
class GOS_ListPlate : public DrugBoard {
public:
    void begin() override;
    bool Proc() override;

    /// After the rows have changed. Give the height when the rows were placed by hand.
    void ResetBoardElement(std::optional<float> nowHeight = {});
    /// Takes the ranges and the drag area from the content's size and the plate's place.
    void ResizeBoard();
    void CheckNoItemDisp();
    /// Back to the top.
    void ResetBoardY();
    void ResetListBar();
    float GetPlateHeight() const;
    /// Stretches the plate: upward, or downward for a `stretchAngle` below 0.
    void Resize(float addHeight, int stretchAngle);
    void ResetSize() { Resize(0, 0); }
    /// Makes every button on the board deaf outside the plate.
    void ClipRowButtons();

    NodeRef board;
    NodeRef maskObject, barObject, noItemDisp;

    Vec2 size, defSize;
    float boardHeight = 0, boardWidth = 0;

private:
    void PlaceBar();

    std::optional<float> givenHeight;
};

/// The position bar. The template stores `image` at the top of a track that is centred on this node.
class GOS_ListBar : public PrefabObject {
public:
    void begin() override;
    void DoStartInit();
    void resetBar(float plateHeight, float boardHeight);
    void resetPosition(float boardY, float boardMaxY);
    /// Follows a stretched plate: `centreY` is where the plate's middle has moved to.
    void Stretch(float addHeight, float centreY);

    NodeRef image;
    /// The groove, which a stretch lengthens; may be absent.
    Ref<SpriteRenderer> track;

    float maxHeight = 0, zeroPosY = 0;
    Vec3 imgPos;
    Vec2 nowImageSize;
    float minImageSizeY = 0;
    float barDataSize = 0;
    bool isStart = false;
    Vec3 defPos;

private:
    float stretchedBy = 0;
};

/// Lets a row glide to its new place.
class GOS_MoveLocalposition : public NodeScript {
public:
    void begin() override { isMoving = false; }
    void tick() override;
    void SetMove(Vec3 goalPos, int moveTime);

    bool isMoving = false;
    float spX = 0, spY = 0;
    int moveTimer = 0;
};
