#pragma once

#include "platform/scene_node.h"
#include "tamlib/message_row.h"

class TamLib_Graphics;

/// The text engine of a message window: types a marked-up text (see markup.h) into a few rows and draws them. The frame
/// and the name plate are the window node's. Positions count from the top left of the design screen.
class TamLib_Message final : public NodeScript {
public:
    void init(Ref<TamLib_Graphics> graphics, int max, int x, int y, int center, int rowHeight);
    /// Colours 0 to 31, each part 0 to 255.
    void setColorData(int cnum, int red, int green, int blue);
    void setDefaultColorNumber(int cnum) { defColorNumber = cnum; }
    /// Empties the rows.
    void setRowMax(int max);
    void setPosition(int x, int y, int center);
    void setPositionY(int y) { defY = y; }
    void setLineSize(int rowHeight) { lineSize = rowHeight; }
    void setLineSizeMax(int max) { lineSizeMax = max; }
    void setWaitCount(int count) { keyWaitSetCount = count; }
    /// Back to the rows and the place given to init.
    void setDefState();

    /// Starts a text in the window `mesObj`. One titled "info" shows at once, never waits and keeps its window.
    void setMessage(std::string newTitle, std::string text, NodeRef mesObj);
    void setMessage(std::string newTitle, std::string text, int /*width*/, NodeRef mesObj) {
        setMessage(std::move(newTitle), std::move(text), mesObj);
    }
    /// Appends to the text, without word wrap, and types on.
    void AddMessage(const std::string& mes);
    /// Types `procCount` steps. `goNext` is a tap for the first of them, `goWaitNext` one for each.
    void messageProc(int procCount, bool goNext, bool goWaitNext = false);
    /// Stops typing and drawing at once. The window node stays.
    void killMessage();
    /// Hides the text and destroys the window node; what is left is typed unseen. Always false.
    bool MessageFinish();
    /// Stopped at a wait that a tap would release.
    bool isMessageWaiting() const { return isWaiting && keyWaitCount <= 0; }

    /// Once a frame.
    void drawMessage();
    int getDrawX(int row) const { return rows[row].isCentered ? centerX : defX; }
    int getDrawY(int row) const { return defY + row * lineSize; }
    /// What has been typed on a row.
    std::string dispString(int row) const { return rows[row].slice(0, rows[row].length()); }

    /// Talk in the background, heard while the player does something else: each wait passes by itself once
    /// `backTalkWait` steps have gone by, tap or no tap. clearBackTalk waits for taps again.
    void setBackTalk(int waitSteps = BACK_TALK_WAIT) {
        isBackTalk = true;
        backTalkWait = waitSteps;
    }
    void clearBackTalk() { isBackTalk = false; }
    /// Draws every row a second time behind itself, moved down and to the right, in colour entry `cnum`.
    void setShadow(bool isOn, int cnum = 0) {
        isShadow = isOn;
        shadowColorNumber = cnum;
    }
    /// The language that the window wraps for: 0 Japanese, 1 English, -1 the game's. English texts are word-wrapped
    /// beforehand.
    void setLangage(int language) { langNumber = language; }
    /// The colour entry of the text outside colour runs.
    void setColor(int cnum) { setDefaultColorNumber(cnum); }

    void SetPositionObject(NodeRef parent) { textBaseObj = parent; }
    /// A hidden copy of `windowTemplate` under this node, in place of the one in that slot (0 to 2).
    NodeRef createMesWindowFromPrefab(int slot);

    // The back log, in message_back_log.cpp: the last rows of earlier messages, oldest first, then the one being typed.
    /// How many finished messages are kept; none until this is called.
    void setBackLog(int max);
    void clearBackLog() { backLog.clear(); }
    /// Enters the current message, once. setMessage does so for the message that it replaces.
    void entryBackLog();
    int getBackLogCount() const { return backLog.count() + (isActive && !isLogged ? 1 : 0); }
    /// The rows, joined by line feeds.
    std::string getBackLog(int index) const { return logEntry(index).text; }
    std::string getBackLogTitle(int index) const { return logEntry(index).title; }

    /// A path below "Prefabs/".
    std::string windowTemplate;
    std::string title;
    /// Kept after the message has ended.
    std::string lastTitle;
    /// A text is being typed, or waits.
    bool isActive = false;
    bool isDraw = false;
    /// The rows stay drawn after the text has ended.
    bool isKeepWindow = false;
    bool isWaiting = false;
    /// A tap released a wait; whoever plays the page sound clears it.
    bool doSoundNext = false;
    /// Every frame counts as a tap.
    bool isAutoMessage = false;
    bool isBattleMes = false;
    /// In TALK_MODE_BALLOON the number of rows follows the text.
    int talkMode = 0;
    /// See setLangage.
    int langNumber = -1;
    bool isBackTalk = false;
    int backTalkWait = BACK_TALK_WAIT;
    bool isShadow = false;
    int shadowColorNumber = 0;

    int rowMax = 0;
    int fontSize = 53;
    /// The height of a row, and the width beyond which it breaks.
    int lineSize = 0, lineSizeMax = DEFAULT_ROW_WIDTH;
    int defX = 0, defY = 0, centerX = 0;
    int defColorNumber = 0;

    NodeRef messageObj;
    /// The parent of the drawn text; the first window given, unless it is set.
    NodeRef textBaseObj;

    /// About a second and a half at one step a frame.
    static constexpr int BACK_TALK_WAIT = 90;
    /// How far the shadow lies below and to the right of the text.
    static constexpr int SHADOW_OFFSET = 3;

private:
    static constexpr int DEFAULT_ROW_WIDTH = 1024;
    static constexpr int COLOR_MAX = 32;

    struct LogEntry {
        std::string title, text;
    };
    LogEntry logEntry(int index) const;
    LogEntry currentLogEntry() const;

    void finishOldText(NodeRef newWindow);
    std::u16string setRuby(const std::string& mes);

    // Typing, in message_typing.cpp.
    void messageAnalyze(int procCount, bool goNext, bool goWaitNext);
    void typeStep(bool tap);
    /// True when the token takes up a typing step.
    bool obeyToken(bool tap);
    bool take(char16_t unit);
    int takeNumber();
    void typeCharacter(char16_t unit);
    void waitForTap(bool tap);
    void recordRuby();
    void lineReturn();
    void clearRows();
    MessageRow& currentRow() { return rows[nowLineNumber]; }
    int widthOf(std::u16string_view text) const;

    // Drawing, in message_drawing.cpp.
    void drawRow(int row);
    /// Returns the row's width.
    int drawPieces(const List<MessageRow::Piece>& pieces, int left, int top, std::optional<int> color);
    void drawRuby(const MessageRow::Ruby& ruby, int row, int left, int rowWidth);
    void choosePen(std::optional<int> color);

    Ref<TamLib_Graphics> g;
    Table<Table<int, 3>, COLOR_MAX> colorData;
    int defaultRowMax = 0, defaultX = 0, defaultY = 0, defaultCenter = 0, defaultLineSize = 0;

    /// The prepared text, and the read position in it.
    std::u16string message;
    size_t checkCount = 0;
    List<std::u16string> rubyString;

    List<MessageRow> rows;
    int nowLineNumber = 0;
    /// The measured width of the current row.
    int nowLineSize = 0;
    /// Types on without pausing, up to the next wait or the end.
    bool goNextWait = false;
    /// Steps left before a tap may release the wait, and their number at its start.
    int keyWaitCount = 0, keyWaitSetCount = 5;

    Table<NodeRef, 3> windows;
    List<LogEntry> backLog;
    int backLogMax = 0;
    bool isLogged = true;
};
