/*
 * Reads the prepared message from checkCount on and turns it into rows. messageAnalyze spends the
 * steps of one call, and typeStep obeys tokens until a character or a wait uses up the step.
 * goNextWait makes typing run on beyond the given steps. A wait puts the read position back, so
 * that the same "%w" is met in each step until it is released.
 */
#include "platform/text.h"
#include "tamlib/game_hooks.h"
#include "tamlib/graphics.h"
#include "tamlib/message.h"

namespace {

/// A letter that a "%" drops goes whole, also when it is two units: half of one would show as a box.
void DropSecondHalf(std::u16string_view text, std::size_t& at) {
    const bool isPair = at > 0 && at < text.size() && isLeadSurrogate(text[at - 1]) && isTrailSurrogate(text[at]);
    if (isPair) ++at;
}

} // namespace

void TamLib_Message::messageAnalyze(int procCount, bool goNext, bool goWaitNext) {
    // A tap outside a wait rushes the text to the next wait, where the rush ends. Only the first
    // step sees goNext, so the same tap cannot release that wait as well.
    if ((procCount <= 0 || goNext) && !isWaiting) goNextWait = true;
    typeStep(goNext || goWaitNext);
    for (int steps = 1; isActive && (steps < procCount || goNextWait); ++steps) typeStep(goWaitNext);
}

void TamLib_Message::typeStep(bool tap) {
    while (checkCount < message.size()) {
        if (!take(u'%')) return typeCharacter(message[checkCount++]);
        if (obeyToken(tap)) return;
    }
    // Reached in a step of its own after the last character.
    isActive = goNextWait = false;
    isDraw = isKeepWindow;
}

bool TamLib_Message::obeyToken(bool tap) {
    if (checkCount == message.size()) return false;
    switch (message[checkCount++]) {
    case u'%': typeCharacter(u'%'); return true;
    case u'w': waitForTap(tap); return true;
    case u'r': lineReturn(); break;
    // Unlike "%r", this also drops an open colour run.
    case u'c': clearRows(); break;
    case u'F': MessageFinish(); break;
    case u'k': isKeepWindow = true; break;
    case u'S': goNextWait = true; break;
    case u'h': currentRow().isCentered = true; break;
    case u'i':
        if (take(u's'))
            currentRow().startColor(takeNumber());
        else if (take(u'e'))
            currentRow().endColor();
        break;
    // An unknown letter is dropped with this token, whereas "%ix" shows the "x".
    case u'v':
        if (take(u's'))
            currentRow().startShake();
        else if (take(u'e'))
            currentRow().endShake();
        else
            checkCount = std::min(checkCount + 1, message.size());
        DropSecondHalf(message, checkCount);
        break;
    case u'b':
        if (take(u's')) recordRuby();
        break;
    default: DropSecondHalf(message, checkCount); break;
    }
    return false;
}

bool TamLib_Message::take(char16_t unit) {
    const bool isNext = checkCount < message.size() && message[checkCount] == unit;
    if (isNext) ++checkCount;
    return isNext;
}

/// Reads a field such as ":12:", or the "3:" that follows one.
int TamLib_Message::takeNumber() {
    // Both colons are optional, and no digits give 0. The remainder keeps long numbers from
    // overflowing: "300" runs through 3, 30 and 44.
    take(u':');
    int number = 0;
    while (checkCount < message.size() && message[checkCount] >= u'0' && message[checkCount] <= u'9') {
        number = (number * 10 + (message[checkCount++] - u'0')) % 256;
    }
    take(u':');
    return number;
}

void TamLib_Message::typeCharacter(char16_t unit) {
    // The two halves of a surrogate pair stay on one row.
    if (!isTrailSurrogate(unit) && nowLineSize + widthOf({&unit, 1}) > lineSizeMax) lineReturn();
    currentRow().text += unit;
    nowLineSize = widthOf(currentRow().text);
}

// With a count of 5, the first meeting only opens the wait, and a tap works from the fifth step
// after it. Back talk needs no tap, and event skipping ignores the count.
void TamLib_Message::waitForTap(bool tap) {
    if (!isWaiting) {
        isWaiting = true;
        goNextWait = false;
        keyWaitCount = isBackTalk ? backTalkWait : keyWaitSetCount;
    } else {
        if (keyWaitCount > 0) --keyWaitCount;
        if (((tap || isBackTalk) && keyWaitCount <= 0) || game_hooks::isEventSkipping()) {
            isWaiting = false;
            doSoundNext = true;
            return;
        }
    }
    // Back to the "%w", to meet it again in the next step.
    checkCount -= 2;
}

void TamLib_Message::recordRuby() {
    const int number = takeNumber();
    const int baseLength = takeNumber();
    const std::u16string_view base = std::u16string_view(message).substr(checkCount, baseLength);
    // The base stays in the message and is typed as usual, with or without its ruby.
    if (!rubyString.has(number) || base.empty()) return;
    // The ruby belongs to the row on which its base starts.
    if (nowLineSize + widthOf(base.substr(0, 1)) > lineSizeMax) lineReturn();
    MessageRow& row = currentRow();
    row.rubies.push_back({rubyString[number], nowLineSize, widthOf(base), row.length() + baseLength});
}

// The colour run is closed before its row may be erased, then reopened at the start of the new
// one; centring is not carried over. On the last row the top one scrolls off and nowLineNumber
// stays.
void TamLib_Message::lineReturn() {
    const std::optional<int> openColor = currentRow().endColor();
    if (nowLineNumber + 1 < rows.count()) {
        ++nowLineNumber;
    } else {
        rows.erase(rows.begin());
        rows.emplace_back();
    }
    nowLineSize = 0;
    if (openColor) currentRow().startColor(*openColor);
}

void TamLib_Message::clearRows() {
    rows.assign(rowMax, {});
    nowLineNumber = nowLineSize = 0;
}

int TamLib_Message::widthOf(std::u16string_view text) const {
    return static_cast<int>(g->stringWidth(toUtf8(text), fontSize));
}
