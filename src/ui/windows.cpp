/*
 * Handles the parts around a modal list: a backdrop, a button laid over another node, and a window
 * that grows and shrinks. The backdrop reports its depth to the game manager, and the laid-over
 * button copies its base's position and box in Proc. The window changes size when the game manager
 * holds one of its two button ids.
 */
#include "ui/windows.h"

#include "control/game_manager.h"
#include "platform/platform.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(GOS_BackScreen, buttonAction) {}
SCRIPT_TYPE(GOS_ActiveWindowRect, buttonAction) {
    STORED(BackScreen);
}
SCRIPT_TYPE(GOS_StretchWindow, PrefabObject) {
    STORED(mainWindow, fullButton, normalButton, listPlate, fullSizeHeight, isStretchUpward, isStretchLoward);
}
SCRIPT_TYPE(GOS_WindowAndBoard, NodeScript) {
    OPTIONAL(listBoard, mainWindow);
}

void GOS_BackScreen::begin() {
    // Centred before the button's begin, which measures the hit area.
    node->setPosition({0, 0, node->position().z});
    buttonAction::begin();
}

void GOS_BackScreen::AfterProc() {
    GM->EntryBackScreenZ(node->position().z);
}

bool GOS_ActiveWindowRect::Proc() {
    // Follows the base first, so that the button's own Proc works with the current place and box.
    if (baseObject && node->activeSelf()) CheckChangeRect();
    return buttonAction::Proc();
}

void GOS_ActiveWindowRect::SetRect(NodeRef base, int buttonValue, float posZ) {
    Log("Set Rect coming");
    baseObject = base;
    basePos = {node->position().xy(), posZ};
    node->setPosition(basePos);
    node->setActive(true);
    BackScreen->get<buttonAction>()->gBtnValue = buttonValue;
    CheckChangeRect();
}

void GOS_ActiveWindowRect::CheckChangeRect() {
    if (baseObject->position() != basePos) {
        basePos = baseObject->position();
        node->setPosition(basePos);
    }
    const Vec2 size = baseObject->get<BoxCollider>()->size;
    // An unchanged box needs no new measuring.
    if (size == Vec2(baseWidth, baseHeight)) return;
    baseWidth = size.x;
    baseHeight = size.y;
    get<BoxCollider>()->size = size;
    // The hit area was measured at begin, and would keep that size.
    if (!hasBegun()) return;
    ButtonIsntPressing();
    MeasureCollider();
}

void GOS_StretchWindow::begin() {
    defWindowSize = mainWindow->get<SpriteRenderer>()->drawnSize();
    defWindowPos = mainWindow->localPosition;
    reSizeHeight = fullSizeHeight - defWindowSize.y;
    fullButton->setActive(true);
    normalButton->setActive(false);
    normalButton->localPosition.y += reSizeHeight / 2;
    PrefabObject::begin();
}

bool GOS_StretchWindow::Proc() {
    if (GM->gBtnID == BTN_WINDOW_SIZE_FULL) Stretch(true);
    if (GM->gBtnID == BTN_WINDOW_SIZE_NORMAL) Stretch(false);
    return true;
}

void GOS_StretchWindow::Stretch(bool isFull) {
    // Worked out from the sizes kept at begin, so that asking for the same state twice changes
    // nothing more.
    const float added = isFull ? reSizeHeight : 0;
    const int direction = isStretchUpward ? 1 : isStretchLoward ? -1 : 0;
    mainWindow->get<SpriteRenderer>()->setHeight(defWindowSize.y + added);
    // A panel that swallows taps does so over all of itself; whoever follows its box sees the new one.
    if (const auto box = mainWindow->get<BoxCollider>()) box->size = {box->size.x, defWindowSize.y + added};
    // Half the growth moves the centre, so one edge stays put: from 600 to 800 upward, the centre
    // rises 100 and the bottom holds. With neither flag the window grows both ways.
    mainWindow->localPosition.y = defWindowPos.y + direction * added / 2;
    listPlate->get<GOS_ListPlate>()->Resize(added, isStretchUpward ? 1 : -1);
    fullButton->setActive(!isFull);
    normalButton->setActive(isFull);
}
