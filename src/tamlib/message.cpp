/*
 * Feeds marked-up text to a message window and ends or replaces it; typing and drawing work on the
 * rows and flags set here. init must come first, as it creates the rows. setMessage prepares a
 * text and rewinds the read position, messageProc types it step by step, and AddMessage lengthens
 * it while keeping that position.
 */
#include "tamlib/message.h"

#include "platform/script_type.h"
#include "platform/text.h"
#include "tamlib/event_commands.h"
#include "tamlib/markup.h"
#include "tamlib/system.h"

namespace {

constexpr int RUBY_MAX = 32;
constexpr int BATTLE_WRAP_WIDTH = 950;
constexpr int BALLOON_MIDDLE_Y = 480;

// "A%wB%w%F" becomes "%SAB%k". The closing pair has to go first, or its "%w" would be removed
// alone and the "%F" would still close the window.
std::string AsInfoText(const std::string& text) {
    return "%S" + ReplaceMarkup(ReplaceMarkup(text, "%w%F", "%k"), "%w", "");
}

} // namespace

SCRIPT_TYPE(TamLib_Message, NodeScript) {
    STORED(windowTemplate);
}

void TamLib_Message::init(Ref<TamLib_Graphics> graphics, int max, int x, int y, int center, int rowHeight) {
    g = graphics;
    title.clear();
    message.clear();
    checkCount = 0;
    isActive = isAutoMessage = false;
    lineSizeMax = DEFAULT_ROW_WIDTH;
    defColorNumber = 0;
    talkMode = TALK_MODE_WINDOW;
    defaultRowMax = max;
    defaultX = x;
    defaultY = y;
    defaultCenter = center;
    defaultLineSize = rowHeight;
    setDefState();
}

void TamLib_Message::setColorData(int cnum, int red, int green, int blue) {
    if (colorData.has(cnum)) colorData[cnum] = {red, green, blue};
}

// At least one row must exist, because typing writes to the current row without checking. The read
// position stays, so a running text goes on in the emptied rows.
void TamLib_Message::setRowMax(int max) {
    rowMax = std::max(max, 1);
    clearRows();
}

void TamLib_Message::setPosition(int x, int y, int center) {
    defX = x;
    defY = y;
    centerX = center;
}

void TamLib_Message::setDefState() {
    setRowMax(defaultRowMax);
    setPosition(defaultX, defaultY, defaultCenter);
    lineSize = defaultLineSize;
}

void TamLib_Message::setMessage(std::string newTitle, std::string text, NodeRef mesObj) {
    // The old text is typed out and logged while its rows, title and window are still in place.
    finishOldText(mesObj);
    entryBackLog();
    messageObj = mesObj;
    if (!textBaseObj || textBaseObj->isDying()) textBaseObj = mesObj;

    title = lastTitle = std::move(newTitle);
    if (title == "info") text = AsInfoText(text);
    // Three rows of height 60 start at 480 - 90 = 390. This precedes the word wrap, which needs
    // the new rowMax.
    if (talkMode == TALK_MODE_BALLOON) {
        setRowMax(CountMarkup(text, "%r") + 1);
        defY = BALLOON_MIDDLE_Y - rowMax * lineSize / 2;
    }
    if (langNumber < 0 ? currentLanguage() == Language::English : langNumber == 1) {
        text =
            TamLib_System::setEnglishScripte(text, isBattleMes ? BATTLE_WRAP_WIDTH : lineSizeMax, rowMax, g, fontSize);
    }

    rubyString.clear();
    message = setRuby(text);
    checkCount = 0;
    clearRows();
    isActive = isDraw = isKeepWindow = true;
    isLogged = false;
    isWaiting = doSoundNext = false;
}

// Each call types up to a wait or counts one down by a step, so the loop gets through waits
// without a frame passing.
void TamLib_Message::finishOldText(NodeRef newWindow) {
    // A "%F" in the old text must not take away a window that the new text is about to use.
    if (messageObj == newWindow) messageObj = nullptr;
    while (isActive) messageAnalyze(-1, true, false);
}

void TamLib_Message::AddMessage(const std::string& mes) {
    // Text that is still to be typed needs its own rubies under their old numbers.
    if (checkCount == message.size()) rubyString.clear();
    message += setRuby(mes);
    isActive = true;
}

std::u16string TamLib_Message::setRuby(const std::string& mes) {
    RubyText prepared = ExtractRubies(toUtf16(mes), RUBY_MAX, std::move(rubyString));
    rubyString = std::move(prepared.rubies);
    return std::move(prepared.text);
}

void TamLib_Message::messageProc(int procCount, bool goNext, bool goWaitNext) {
    if (isActive) messageAnalyze(procCount, goNext || isAutoMessage, goWaitNext);
}

void TamLib_Message::killMessage() {
    isDraw = doSoundNext = isWaiting = goNextWait = isActive = false;
}

// Clearing isKeepWindow matters because typeStep copies it to isDraw at the end of the text.
// lastTitle stays for the back log.
bool TamLib_Message::MessageFinish() {
    title.clear();
    isDraw = isKeepWindow = isWaiting = goNextWait = false;
    Destroy(messageObj);
    return false;
}

NodeRef TamLib_Message::createMesWindowFromPrefab(int slot) {
    Destroy(windows[slot]);
    return windows[slot] = NodeTools::createPrefab(windowTemplate, node->position(), false, node);
}
