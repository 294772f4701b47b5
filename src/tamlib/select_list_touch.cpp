/*
 * Turns touches into scrolling and choices. In proc, the bar gets the touch first, a drag on the
 * list comes next, and a motion step ends the call. Dragging the list just sets moveSpeed; advance
 * turns that speed into an offset and whole lines, so dragging and coasting share one path. The
 * knob instead sets the line and offset directly. checkTouchSelect is a separate step that uses
 * the resulting speed, position and cursor to decide whether a push counts as a choice.
 */
#include "frame/gp.h"
#include "tamlib/select_list.h"
#include "tamlib/system.h"

namespace {

/// A touch becomes a drag when it has moved this far, or has lasted this many frames.
constexpr int DRAG_DISTANCE = 8, DRAG_FRAMES = 6;
// Half a second, counted in frames.
constexpr int PAGE_REPEAT_DELAY = TouchInput::fps / 2;
constexpr float MAX_SPEED = 300, MAX_SLOW_SPEED = 120;

} // namespace

void TamLib_SelectList::MyFrameProc() {
    proc(*GP::gSys);
}

void TamLib_SelectList::proc(TouchInput& gSys, bool isRoll) {
    if (!hasKnownStyle()) return;
    const bool canScroll = isListActive && lastDispRow() > 0;
    if (isPinchBar && canScroll) {
        // A new grab is tried just when none is held, and the slot stored with it ties the bar to
        // that finger until release.
        if (!knobDrag && !pageDrag) grabBar(gSys);
        if (knobDrag) dragKnob(gSys);
        if (pageDrag) turnPages(gSys);
    }
    const bool isDragged = canScroll && !knobDrag && !pageDrag && gSys.isEnableTouch && dragList(gSys, isRoll);
    // Runs without a drag too, since a released list still has to slow down and settle on a line.
    setStop ? moveMath(isDragged) : moveMathOrigin(isDragged);
}

void TamLib_SelectList::grabBar(TouchInput& gSys) {
    const IntRect list = listArea();
    const int barX = list.x + list.width;
    // The knob lies within the bar, so it is tested first; otherwise touching it would turn pages.
    if (gSys.checkStartRect(barX, list.y + getPinchY(), layout.pinchWidth, getPinchHeight())) {
        knobDrag = KnobDrag{gSys.ctPP};
    } else if (gSys.checkTouchRect(barX, list.y, layout.pinchWidth, list.height)) {
        pageDrag = PageDrag{gSys.ctPP, isAboveKnobCenter(gSys.ppEy[gSys.ctPP])};
    }
}

void TamLib_SelectList::dragKnob(const TouchInput& gSys) {
    if (!gSys.checkTouchOne(knobDrag->slot)) return knobDrag.reset();
    moveSpeed = 0;
    const int travel = listArea().height - getPinchHeight();
    // A knob that fills the bar has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;

    knobDrag->pinchY = std::clamp(gSys.ppEy[knobDrag->slot] - getPinchHeight() / 2 - layout.pointY, 0, travel);
    const int target = knobDrag->pinchY * rowHeight() * lastDispRow() / travel;
    listMove(target / rowHeight() - dispRow);
    movedY = target % rowHeight();
}

void TamLib_SelectList::turnPages(const TouchInput& gSys) {
    if (!gSys.checkTouchOne(pageDrag->slot)) return pageDrag.reset();
    // The first page turns at once, the next after the delay, and from then on one each frame.
    const bool isDue = pageDrag->timer == 0 || pageDrag->timer > PAGE_REPEAT_DELAY;
    // The direction is fixed at the grab, so paging pauses once the knob's centre has passed the
    // finger.
    if (isDue && isAboveKnobCenter(gSys.ppEy[pageDrag->slot]) == pageDrag->isUp) {
        listMove(pageDrag->isUp ? -layout.row : layout.row);
    }
    ++pageDrag->timer;
}

/// True while a finger drags the list.
bool TamLib_SelectList::dragList(TouchInput& gSys, bool isRoll) {
    if (!gSys.checkStartRect(fixedDragArea.value_or(listArea()))) {
        drugOkTime = 0;
        drugOldY.reset();
        return false;
    }
    const int slot = gSys.ctPP;
    const int now = (isRoll ? gSys.ppEx : gSys.ppEy)[slot];
    const int start = (isRoll ? gSys.ppSx : gSys.ppSy)[slot];
    const int previous = (isRoll ? gSys.ppOldX : gSys.ppOldY)[slot];
    // The count does not fall below the limit again during a touch, so a finger that returns to
    // its start keeps dragging.
    drugOkTime = std::abs(now - start) > DRAG_DISTANCE ? DRAG_FRAMES : drugOkTime + 1;
    if (drugOkTime < DRAG_FRAMES) return false;

    // Moving from 200 to 190 gives a speed of 10 at scale 1, toward later lines. Without an
    // earlier drag frame, the input's previous position is used, not the start, so the list does
    // not jump by the distance already covered.
    moveSpeed = moveScale * static_cast<float>(drugOldY.value_or(previous) - now);
    drugOldY = now;
    return true;
}

void TamLib_SelectList::moveMath(bool drugNow) {
    advance(!isLoopList);
    if (drugNow) return;
    moveSpeed = std::clamp(moveSpeed, -MAX_SPEED, MAX_SPEED);
    if (std::abs(moveSpeed) < minSpeed) {
        settle();
    } else if (std::abs(moveSpeed) > static_cast<float>(std::abs(movedY))) {
        movedY = 0;
        moveSpeed = 0;
    }
}

void TamLib_SelectList::moveMathOrigin(bool drugNow) {
    coast(drugNow, MAX_SPEED);
}

void TamLib_SelectList::moveMathOrigins(bool drugNow) {
    coast(drugNow, MAX_SLOW_SPEED);
}

void TamLib_SelectList::coast(bool drugNow, float maxSpeed) {
    advance(true);
    if (drugNow) return;
    // At the default rate, 10 falls to 7, 4.9 and 3.43, which is below minSpeed and starts the
    // settling.
    moveSpeed = std::clamp(moveSpeed * slowDownRate, -maxSpeed, maxSpeed);
    if (std::abs(moveSpeed) < minSpeed) settle();
}

void TamLib_SelectList::advance(bool stopsAtEnds) {
    movedY += static_cast<int>(moveSpeed);
    if (movedY == 0) return;
    // Called even for zero lines, because its result also tells whether the list is at an end.
    // There the offset may pass the edge by edgeMovePoint at most.
    if (listMove(movedY / rowHeight()) && stopsAtEnds) {
        if (dispRow == lastDispRow()) movedY = std::min(movedY, edgeMovePoint);
        if (dispRow == 0) movedY = std::max(movedY, -edgeMovePoint);
    }
    movedY %= rowHeight();
}

/// Slips toward the nearer line.
void TamLib_SelectList::settle() {
    moveSpeed = 0;
    const bool isPastHalf = (movedY + rowHeight()) % rowHeight() > rowHeight() / 2;
    if (std::abs(movedY) < slipSpeed)
        movedY = 0;
    else
        movedY += isPastHalf ? slipSpeed : -slipSpeed;
}

int TamLib_SelectList::checkTouchSelect(TouchInput& gSys) {
    if (!isListActive || !hasKnownStyle()) return NO_CHOICE;
    // Comes first, because the cursor it sets decides which rectangle is tested for the push.
    const bool isTouched = followFinger(gSys);
    // The mark lasts into the frame of the release, so the tap that moved the cursor does not also choose.
    const bool cursorMoved = changeCursorPos;
    if (!isTouched) changeCursorPos = false;
    if (std::abs(moveSpeed) >= minSpeed || (cursorMoved && !oneClickEntry)) return NO_CHOICE;

    const int cursor = getCursorPos();
    const IntRect rect = getRectData(cursor, true);
    const bool isPushed = hasItem(cursor) && gSys.checkPushRect(rect.x, rect.y, rect.width, rect.height);
    // The cursor may rest on an item that is not selectable, but such an item is not chosen.
    return isPushed && aFlag[cursor] ? cursor : NO_CHOICE;
}

/// Moves the cursor to the shown item that a finger is on; false when there is none.
bool TamLib_SelectList::followFinger(TouchInput& gSys) {
    // Covers the regular lines; the extra one that draw shows during a scroll takes no touch.
    const int end = std::min(layout.column * (dispRow + layout.row), itemNumber);
    for (int i = layout.column * dispRow; i < end; ++i) {
        if (!gSys.checkTouchRect(getRectData(i, true))) continue;
        if (i != getCursorPos()) changeCursorPos = true;
        setCursorPos(i);
        touchNow = true;
        return true;
    }
    return false;
}

int TamLib_SelectList::checkExTouchSelect(TouchInput& gSys) {
    int choice = NO_CHOICE;
    for (int i = 0; i < exItems.count(); ++i) {
        const bool isClicked = gSys.checkClickRect(exItems[i].rect);
        exItems[i].isLit = isClicked || gSys.checkTouchRect(exItems[i].rect);
        // The loop goes on after a click, so the later buttons still get their lit state updated.
        if (!isClicked) continue;
        gSys.disableTouchForThisFrame();
        choice = FIRST_EX_CHOICE + i;
    }
    return choice;
}
