#pragma once

#include "frame/scene_object.h"
#include "tamlib/int_rect.h"

#include <optional>
#include <set>

class TouchInput;

/// A list or grid of items with a cursor, a bar and drag scrolling, drawn in immediate mode by a subclass.
/// Positions are in touch units, and a line's y grows with its number.
class TamLib_SelectList : public SceneObject {
public:
    enum DrawStyle : int { DRAW_STYLE_BUTTON = 0, DRAW_STYLE_LIST = 1 };
    static constexpr int COMMAND_CANCEL = 999;
    static constexpr int ID_MAX = 100;
    static constexpr int NO_CHOICE = -1;
    /// An extra button is chosen as its index plus this.
    static constexpr int FIRST_EX_CHOICE = 1000;

    /// What moves with an item: its name columns, their places and flags, and its data.
    struct Item {
        List<std::string> names;
        List<int> posX, posFlag, data;
    };
    /// A button that stands apart from the list.
    struct ExItem {
        std::string name;
        int data = 0;
        IntRect rect;
        bool isLit = false;
    };

    TamLib_SelectList() = default;
    TamLib_SelectList(int maxItems, int nameColumns, int dataColumns) { setInit(maxItems, nameColumns, dataColumns); }

    void begin() override { init(); }
    void MyFrameProc() override;

    /// Makes empty tables, and puts the layout and the state back to their defaults.
    void setInit(int maxItems, int nameColumns, int dataColumns);
    void freeData();
    void startProc() { isListActive = isDisp = true; }
    void endProc() { isListActive = isDisp = false; }

    // Layout.
    void setPosition(int x, int y);
    void setSize(int w, int h);
    void setSpace(int w, int h);
    void setRowColumn(int rows, int columns);
    void setDrawStyle(int value) { drawStyle = value; }
    void setStyle(int value) { style = value; }
    int getStyel() const { return style; }
    void setCancelPermit(bool permit) { cancelPermit = permit; }
    void setPinchWidth(int width) { layout.pinchWidth = width; }
    void setPinchMinHeight(int height) { pinchMinHeight = height; }
    /// Fixes the area in which a drag may start; until then it is the list's own.
    void setDrugRect(int x, int y, int w, int h) { fixedDragArea = {x, y, w, h}; }
    /// The part of each item that takes touches.
    void setCustomArea(int x, int y, int w, int h) { layout.customArea = {x, y, w, h}; }
    void setListLoop(bool loop) { isLoopList = loop && itemNumber >= 2; }
    /// Empty for an item that does not exist.
    IntRect getRectData(int inum, bool enableCustom) const;
    /// The top of the bar's knob within the list, and its height.
    int getPinchY() const;
    int getPinchHeight() const;

    // Items. A place outside the list is refused.
    /// A negative place appends. Returns the place, or -1.
    int entryItem(int num, const std::string& name);
    int insertItem(int num, const std::string& name);
    /// Returns the number of items left.
    int deleteItem(int num);
    void deleteAllItem() { itemNumber = 0; }
    /// Moves item `snum` to place `dnum`.
    void sortItem(int dnum, int snum);
    bool changeItem(int a, int b);
    void setActiveFlag(int num, bool isSelectable) { aFlag[num] = isSelectable; }
    bool getActiveFlag(int num) const { return aFlag[num]; }
    void setName(int num, int pos, const std::string& name) { items[num].names[pos] = name; }
    void setNamePos(int num, int pos, int x, int flag);
    void setData(int num, int pos, int value) { items[num].data[pos] = value; }
    int getData(int num, int pos) const { return items[num].data[pos]; }
    int getDataOfCursor(int pos) const { return getData(getCursorPos(), pos); }
    int getItemNumber() const { return itemNumber; }
    /// One column of every item.
    List<std::string> getNames(int num) const;
    List<int> getDatas(int num) const;

    // The cursor and the lines shown.
    /// Puts the cursor at the start. True when the id was known already; an id beyond ID_MAX is not remembered.
    bool setCursor(int id, bool loadset);
    bool setListID(int id) { return setCursor(id, false); }
    int getListID() const { return listID; }
    int getCursorPos() const { return cursorX + cursorY * layout.column; }
    void setCursorPos(int n);
    int getDispRow() const { return dispRow; }
    void setDispRow(int n) { dispRow = std::clamp(n, 0, lastDispRow()); }
    /// Scrolls by lines, with the cursor. True when the list is then at one of its ends.
    bool listMove(int count);

    // Extra buttons.
    void setExItemNumber(int n) { exItems.assign(std::max(n, 0), {}); }
    void entryExItem(int num, const std::string& name) { entryExItem(num, name, num); }
    void entryExItem(int num, const std::string& name, int data);
    void setExRect(int num, int x, int y, int w, int h) { exItems[num].rect = {x, y, w, h}; }
    int getExData(int num) const { return exItems[num].data; }

    /// The frame step: the bar, the drag (sideways when `isRoll`) and the motion.
    void proc(TouchInput& gSys, bool isRoll = false);
    /// The item, or the extra button, chosen in this frame; else NO_CHOICE.
    int checkTouchSelect(TouchInput& gSys);
    int checkExTouchSelect(TouchInput& gSys);
    int checkExTouchSelect() const { return NO_CHOICE; }
    /// One frame of motion. Once let go, the list stops on a line; or coasts; or coasts more slowly.
    void moveMath(bool drugNow);
    void moveMathOrigin(bool drugNow);
    void moveMathOrigins(bool drugNow);
    void draw();
    int getDrawingNumber() const { return drawNumNow; }

    bool isPinchBar = false;
    /// A tap chooses an item even when it had to move the cursor there first.
    bool oneClickEntry = false;
    /// A released list stops on a line at once; otherwise it coasts.
    bool setStop = true;
    bool cancelPermit = false;
    float slowDownRate = 0.7f, minSpeed = 4, moveScale = 1;
    int slipSpeed = 3, edgeMovePoint = 3;

protected:
    virtual void drawButtonUnder(const IntRect& area) = 0;
    virtual void drawButton(const Item& item, const IntRect& rect, bool touchFlag) = 0;
    virtual void drawButtonUpper(const IntRect& area) = 0;
    virtual void drawListUnder(const IntRect& area) = 0;
    virtual void drawList(const Item& item, const IntRect& rect, bool touchFlag) = 0;
    virtual void drawListUpper(const IntRect& area) = 0;

    List<ExItem> exItems;
    bool keySelect = false;

private:
    struct Layout {
        int pointX = 0, pointY = 0;
        int buttonWidth = 50, buttonHeight = 30, wSpace = 5, hSpace = 5;
        int row = 3, column = 1;
        int pinchWidth = 80;
        std::optional<IntRect> customArea;
    };
    /// A finger on the bar, by its touch slot.
    struct KnobDrag {
        int slot;
        int pinchY = 0;
    };
    struct PageDrag {
        int slot;
        bool isUp;
        int timer = 0;
    };

    bool hasItem(int num) const { return num >= 0 && num < itemNumber; }
    bool hasKnownStyle() const { return drawStyle == DRAW_STYLE_BUTTON || drawStyle == DRAW_STYLE_LIST; }
    int rowHeight() const { return std::max(layout.buttonHeight + layout.hSpace, 1); }
    int allRow() const { return (itemNumber + layout.column - 1) / layout.column; }
    int lastDispRow() const { return std::max(allRow() - layout.row, 0); }
    IntRect listArea() const;
    int contentHeight() const { return std::max(allRow() * rowHeight() - layout.hSpace, 1); }
    int proportionalKnobHeight() const { return listArea().height * listArea().height / contentHeight(); }
    bool isAboveKnobCenter(int y) const { return y < layout.pointY + getPinchY() + getPinchHeight() / 2; }

    // In select_list_touch.cpp.
    void grabBar(TouchInput& gSys);
    void dragKnob(const TouchInput& gSys);
    void turnPages(const TouchInput& gSys);
    bool dragList(TouchInput& gSys, bool isRoll);
    void advance(bool stopsAtEnds);
    void coast(bool drugNow, float maxSpeed);
    void settle();
    bool followFinger(TouchInput& gSys);

    Layout layout;
    std::optional<IntRect> fixedDragArea;
    int pinchMinHeight = 40;
    int drawStyle = DRAW_STYLE_BUTTON, style = 0;
    bool isLoopList = false, isListActive = false, isDisp = false;

    /// As many as it can hold; the first `itemNumber` are in use.
    List<Item> items;
    /// Whether each place can be chosen.
    List<bool> aFlag;
    int itemNumber = 0;

    int listID = -1;
    std::set<int> listIDList;
    int cursorX = 0, cursorY = 0;
    bool touchNow = false, changeCursorPos = false;
    int drawNumNow = 0;

    /// The first line shown, and the offset within it.
    int dispRow = 0, movedY = 0;
    float moveSpeed = 0;
    std::optional<int> drugOldY;
    int drugOkTime = 0;
    std::optional<KnobDrag> knobDrag;
    std::optional<PageDrag> pageDrag;
};
