#include "tamlib/event.h"
#include "tamlib/select_list.h"

#include <fmt/core.h>

TamLib_SelectList& TamLib_Event::selectList(int number) const {
    if (!sList->has(number) || !(*sList)[number]) throw EventScriptError(fmt::format("there is no list {}", number));
    return *(*sList)[number];
}

void TamLib_Event::createSelectList() {
    TamLib_SelectList& list = selectList(readEvent(1));
    const int styleNumber = readEvent(1);
    const bool mayCancel = readEvent(1) == 1;
    const int x = readEvent(2), y = readEvent(2), width = readEvent(2);
    const int rows = readEvent(1), columns = readEvent(1);
    const int itemCount = readEvent(1);

    const ListStyle& style = listStyles[styleNumber];
    list.setInit(itemCount, 1, 1);
    list.setStyle(styleNumber);
    list.setPosition(x, y);
    list.setSize(width, style.height);
    list.setRowColumn(rows, columns);
    list.setSpace(style.wSpace, style.hSpace);
    list.setCancelPermit(mayCancel);
    list.setDrawStyle(style.kind);
    for (int i = 0; i < itemCount; ++i) list.entryItem(i, readEventString());

    const int extraCount = readEvent(1);
    list.setExItemNumber(extraCount);
    for (int i = 0; i < extraCount; ++i) list.entryExItem(i, readEventString());
}

bool TamLib_Event::activateList() {
    const int number = readEvent(1);
    selectList(number).startProc();
    activeList = number;
    return true;
}

bool TamLib_Event::deleteList() {
    const int number = readEvent(1);
    selectList(number).endProc();
    if (activeList == number) activeList = NO_LIST;
    return true;
}
