/*
 * Script commands that set up, start and end the selection lists in the table behind sList.
 * setUpList decodes its operands from the script and fills a list, while activateList and
 * deleteList read a list number and keep activeList in step. All three reach the list through
 * selectList, so a bad number ends in EventScriptError.
 */
#include "tamlib/event.h"
#include "tamlib/select_list.h"

#include <fmt/core.h>

TamLib_SelectList& TamLib_Event::selectList(int number) const {
    if (!sList->has(number) || !(*sList)[number]) throw EventScriptError(fmt::format("there is no list {}", number));
    return *(*sList)[number];
}

TamLib_SelectList& TamLib_Event::createSelectList(const ListSettings& settings, int nameNumber, int dataNumber) {
    TamLib_SelectList& list = selectList(settings.listNum);
    const ListStyle& style = listStyles[settings.listStyle];
    list.setInit(settings.listItemNumber, nameNumber, dataNumber);
    list.setStyle(settings.listStyle);
    list.setPosition(settings.listX, settings.listY);
    list.setSize(settings.listWidth, style.height);
    list.setRowColumn(settings.listRow, settings.listColumn);
    list.setSpace(style.wSpace, style.hSpace);
    list.setCancelPermit(settings.listCancelPermit);
    list.setDrawStyle(style.kind);
    return list;
}

TamLib_SelectList& TamLib_Event::createCustomList(const ListSettings& settings, ListStyle style, int nameNumber,
                                                  int dataNumber) {
    // The style has to be stored first, because createSelectList looks it up by number. It stays
    // there, so later lists with the same style number take it too.
    listStyles[settings.listStyle] = style;
    return createSelectList(settings, nameNumber, dataNumber);
}

void TamLib_Event::setSelected(int actNum, bool isExtra, int number) {
    lastListNumber = actNum;
    isExSelect = isExtra;
    selected = number;
}

void TamLib_Event::setUpList() {
    // Braced initialisers are evaluated from left to right, so this order is the order of the
    // operands in the script. Moving a field would misread everything after it.
    const ListSettings settings{.listNum = readEvent(1),
                                .listStyle = readEvent(1),
                                .listCancelPermit = readEvent(1) == 1,
                                .listX = readEvent(2),
                                .listY = readEvent(2),
                                .listWidth = readEvent(2),
                                .listRow = readEvent(1),
                                .listColumn = readEvent(1),
                                .listItemNumber = readEvent(1)};
    TamLib_SelectList& list = createSelectList(settings, 1, 1);
    for (int i = 0; i < settings.listItemNumber; ++i) list.entryItem(i, readEventString());

    const int extraCount = readEvent(1);
    list.setExItemNumber(extraCount);
    for (int i = 0; i < extraCount; ++i) list.entryExItem(i, readEventString());
}

bool TamLib_Event::activateList() {
    const int number = readEvent(1);
    // A bad number throws here, before activeList changes.
    selectList(number).startProc();
    activeList = number;
    return true;
}

bool TamLib_Event::deleteList() {
    const int number = readEvent(1);
    selectList(number).endProc();
    // Ending some other list leaves the active one marked.
    if (activeList == number) activeList = NO_LIST;
    return true;
}
