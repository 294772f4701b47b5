/*
 * Keeps a list's items, cursor and scroll position, and turns them into rectangles and draw calls.
 * The item table is allocated at full size by setInit, which must run before items are entered;
 * adding and deleting then move itemNumber instead of resizing it. The cursor is a column and a
 * line counted from the top of the whole list, while dispRow and movedY say how far the view has
 * scrolled. getRectData joins these into one position that serves both drawing and touch tests.
 */
#include "tamlib/select_list.h"

void TamLib_SelectList::setInit(int maxItems, int nameColumns, int dataColumns) {
    freeData();
    const List<int> perName(nameColumns);
    items.assign(maxItems, {List<std::string>(nameColumns), perName, perName, List<int>(dataColumns)});
    aFlag.assign(maxItems, false);

    layout = {};
    drawStyle = DRAW_STYLE_BUTTON;
    style = cursorX = cursorY = dispRow = movedY = 0;
    listID = -1;
    moveSpeed = 0;
    drugOldY.reset();
    knobDrag.reset();
    pageDrag.reset();
    cancelPermit = isLoopList = oneClickEntry = false;
    setStop = true;
    // The list ends up hidden and inactive, so startProc has to follow before it shows or reacts.
    endProc();
}

void TamLib_SelectList::freeData() {
    items.clear();
    exItems.clear();
    itemNumber = 0;
}

void TamLib_SelectList::setPosition(int x, int y) {
    layout.pointX = x;
    layout.pointY = y;
}

void TamLib_SelectList::setSize(int w, int h) {
    layout.buttonWidth = w;
    layout.buttonHeight = h;
}

void TamLib_SelectList::setSpace(int w, int h) {
    layout.wSpace = w;
    layout.hSpace = h;
}

void TamLib_SelectList::setRowColumn(int rows, int columns) {
    layout.row = std::max(rows, 1);
    layout.column = std::max(columns, 1);
}

IntRect TamLib_SelectList::listArea() const {
    // The last column and row have no gap after them: three rows of 30 with gaps of 5 are 100
    // high, not 105.
    return {layout.pointX, layout.pointY, layout.column * (layout.buttonWidth + layout.wSpace) - layout.wSpace,
            layout.row * rowHeight() - layout.hSpace};
}

IntRect TamLib_SelectList::getRectData(int inum, bool enableCustom) const {
    if (!hasItem(inum)) return {};
    IntRect rect =
        enableCustom && layout.customArea ? *layout.customArea : IntRect{0, 0, layout.buttonWidth, layout.buttonHeight};
    rect.x += layout.pointX + (layout.buttonWidth + layout.wSpace) * (inum % layout.column);
    // With rows 35 apart, one column, dispRow 2 and movedY 10, item 4 lies 60 below the list's
    // top.
    rect.y += layout.pointY - movedY + (inum / layout.column - dispRow) * rowHeight();
    return rect;
}

int TamLib_SelectList::getPinchHeight() const {
    return std::max(pinchMinHeight, proportionalKnobHeight());
}

int TamLib_SelectList::getPinchY() const {
    if (knobDrag) return knobDrag->pinchY;
    // The minimum height can make the knob taller than its share, and the track shrinks by that
    // excess. With 30 lines in the default layout, a share of 9 becomes 40, which leaves 69 of the
    // 100.
    const int track = listArea().height - (getPinchHeight() - proportionalKnobHeight());
    return dispRow * rowHeight() * track / contentHeight();
}

int TamLib_SelectList::entryItem(int num, const std::string& name) {
    if (num < 0) num = itemNumber;
    if (!items.has(num) || itemNumber == items.count()) return -1;
    setName(num, 0, name);
    aFlag[num] = true;
    // The count rises whatever place was given; insertItem relies on this after opening a gap.
    ++itemNumber;
    return num;
}

int TamLib_SelectList::insertItem(int num, const std::string& name) {
    if (num < 0 || num > itemNumber || itemNumber == items.count()) return -1;
    // Brings the first unused item into the gap and shifts the later ones down by one. The check
    // for a full table above keeps the end of this range inside it.
    std::rotate(items.begin() + num, items.begin() + itemNumber, items.begin() + itemNumber + 1);
    // Flags belong to places and do not rotate with the items, so the place that comes into use at
    // the end is made selectable here.
    aFlag[itemNumber] = true;
    return entryItem(num, name);
}

int TamLib_SelectList::deleteItem(int num) {
    if (!hasItem(num)) return itemNumber;
    // Deleting parks the item behind the others, which keeps the table's size. It must precede the
    // decrement, because sortItem refuses a place that is no longer in use.
    sortItem(itemNumber - 1, num);
    --itemNumber;
    if (getCursorPos() >= itemNumber) setCursorPos(std::max(itemNumber - 1, 0));
    // Fewer items can mean fewer lines, so the first line shown is clamped again.
    setDispRow(dispRow);
    return itemNumber;
}

void TamLib_SelectList::sortItem(int dnum, int snum) {
    if (!hasItem(dnum) || !hasItem(snum)) return;
    Item moved = std::move(items[snum]);
    items.erase(items.begin() + snum);
    // The place counts after the removal: moving item 1 to 3 turns A B C D into A C D B.
    items.insert(items.begin() + dnum, std::move(moved));
}

bool TamLib_SelectList::changeItem(int a, int b) {
    if (!hasItem(a) || !hasItem(b)) return false;
    std::swap(items[a], items[b]);
    return true;
}

void TamLib_SelectList::setNamePos(int num, int pos, int x, int flag) {
    items[num].posX[pos] = x;
    items[num].posFlag[pos] = flag;
}

List<std::string> TamLib_SelectList::getNames(int num) const {
    List<std::string> names;
    for (int i = 0; i < itemNumber; ++i) names.push_back(items[i].names[num]);
    return names;
}

List<int> TamLib_SelectList::getDatas(int num) const {
    List<int> values;
    for (int i = 0; i < itemNumber; ++i) values.push_back(getData(i, num));
    return values;
}

void TamLib_SelectList::entryExItem(int num, const std::string& name, int data) {
    exItems[num].name = name;
    exItems[num].data = data;
}

bool TamLib_SelectList::setCursor(int id, bool /*loadset*/) {
    cursorX = cursorY = dispRow = 0;
    if (listIDList.contains(id)) return true;
    // An id of 0 or less is not remembered either, so it is reported as new each time.
    if (id > 0 && listIDList.size() < ID_MAX) listIDList.insert(id);
    listID = id;
    return false;
}

void TamLib_SelectList::setCursorPos(int n) {
    cursorX = n % layout.column;
    cursorY = n / layout.column;
}

bool TamLib_SelectList::listMove(int count) {
    const int last = lastDispRow();
    const int oldRow = dispRow;
    const int wanted = dispRow + count;
    // Looping jumps to the far end and drops the remainder: if the last position is 7, moving 3
    // from 6 gives 0.
    if (isLoopList && wanted < 0)
        dispRow = last;
    else if (isLoopList && wanted > last)
        dispRow = 0;
    else
        setDispRow(wanted);

    // The cursor follows the lines really moved, so it keeps its place on the screen. If that
    // falls in the empty part of an unfilled last line, it goes up one line.
    cursorY += dispRow - oldRow;
    if (getCursorPos() >= itemNumber) --cursorY;
    if (cursorY < 0) cursorX = cursorY = 0;
    return dispRow == 0 || dispRow == last;
}

void TamLib_SelectList::draw() {
    if (!isDisp || !hasKnownStyle()) return;
    const bool isList = drawStyle == DRAW_STYLE_LIST;
    isList ? drawListUnder(listArea()) : drawButtonUnder(listArea());

    // Between two lines, one more shows at the edge that is coming in.
    const int firstLine = dispRow - (movedY < 0 ? 1 : 0);
    const int endLine = dispRow + layout.row + (movedY > 0 ? 1 : 0);
    for (int i = std::max(firstLine, 0) * layout.column; i < std::min(endLine * layout.column, itemNumber); ++i) {
        // Set before the call, so a subclass can ask getDrawingNumber which item it is drawing.
        drawNumNow = i;
        const bool isCursor = i == getCursorPos();
        if (isList)
            drawList(items[i], getRectData(i, false), isCursor);
        else
            drawButton(items[i], getRectData(i, false), isCursor && touchNow);
    }

    isList ? drawListUpper(listArea()) : drawButtonUpper(listArea());
    // The touch highlight lasts for one draw; followFinger has to set it again before the next.
    touchNow = keySelect;
}
