#pragma once

#include "platform/scene_node.h"
#include "tamlib/event_commands.h"
#include "tamlib/event_file.h"
#include "tamlib/script_state.h"

#include <map>
#include <span>
#include <stdexcept>

class TamLib_Message;
class TamLib_System;

/// A command that cannot be carried out. The machine logs it and ends that eventer.
class EventScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The script machine: runs a few scripts ("eventers") from compiled event files a little each frame, keeps the event
/// flags and executes the base commands. Every other command goes to gameEvent.
class TamLib_Event : public NodeScript {
public:
    static constexpr int EVENTER_MAX = 5;
    /// nowSubEvent holds one of these, or the slot of the running sub event.
    static constexpr int NO_SUB_EVENT = -2, SUB_EVENT_ENDED = -1;
    static constexpr int NO_LIST = -1;

    template <class T> using PerEventer = Table<T, EVENTER_MAX>;

    /// The variables, flags and lists must outlive the machine.
    void init(Ref<TamLib_System> system, Ref<TamLib_Message> message, int slotCount, ScriptInts& ints,
              ScriptInts& playerInts, FlagWords& flags, SelectLists& lists);

    /// Starts a script of a file such as "Events/evt02_event", in the current language. Returns its slot;
    /// `eventMaxNumber` when all are busy; -1 when there is no such file or script. See isSlot.
    int setEventer(const std::string& fileName, const std::string& eventerName, bool skipEnable = false);
    /// The same if the flag holds, else -1. An empty file name is the running eventer's file.
    int startSetEventer(const std::string& fileName, const std::string& jumpEventerName, int cflag);
    bool isSlot(int number) const { return number >= 0 && number < eventMaxNumber; }
    /// Frees the slot and destroys its wall.
    void deleteEventer(int evtNumber);
    void finishAll();
    /// The same, but it also clears what idle slots still hold, such as a wall.
    void deleteAllEventer();

    /// Runs every active slot whose bit is not in `stopFlag`, and returns how many were active.
    int playAll(int stopFlag = 0);
    /// Runs one slot until it yields. False when it is not active.
    bool play(int evtNumber);
    int getPlayingCount() const;
    const std::string& getFileName(int num) const { return eventers[num].fileName; }
    const std::string& getEventerName(int num) const { return eventers[num].name; }
    /// How many calls deep the running eventer is.
    int getDeep(int /*evtNumber*/) const { return eventers[playingNumber].returnPositions.count(); }
    void setJumpNumber(int number) { jumpNumber = number; }

    /// 0 always holds; n asks whether flag n is set, -n whether it is clear.
    bool checkFlag(int num) const { return FlagHolds(*ef, num); }
    /// These do nothing while `isDisableChangeFlag` is set.
    void ms_EV_EF_ON(int num);
    void ms_EV_EF_OFF(int num);

    /// An operand of the running eventer: its low 16 bits, signed. A negative count moves the read position back.
    int readEvent(int readByte);
    std::string readEventString();
    /// With "," for every "、".
    std::string readEventStringEnglish();
    /// Copies raw code bytes into `dst` from `pos` on.
    void readBuffer(std::span<std::uint8_t> dst, int pos, int length);
    /// Puts the read position back on the command being run, so that a waiting command runs again next frame.
    void repeatCommand() { readPosition[playingNumber] = commandStart; }

    /// Jumps the running eventer, or that of a slot, to a block if the flag holds.
    void ms_EV_JUMP(int jump, int flag) { ms_EV_JUMP(jump, flag, playingNumber); }
    void ms_EV_JUMP(int jump, int flag, int evNumber);
    /// Whether the script of that slot holds block `jump`, which is all that ms_EV_JUMP needs.
    bool hasBlock(int evNumber, int jump) const;
    /// These return true, which ends the eventer's turn.
    bool ms_EV_TALK(const std::string& title, const std::string& mes);
    bool ms_EV_FAD(int blackPar, int speed);
    bool ms_EV_FINISH();
    /// False also for a window that was closed in this frame, whose handle still holds.
    bool hasMessageWindow() const { return messageObj && !messageObj->isDying(); }

    /// The scripts of a packaged file, in order; the name is taken as it stands.
    static List<std::string> GetEventNameList(const std::string& fileName);
    /// The name of the file's variant in the current language.
    static std::string CheckLangageFile(const std::string& fileName);
    /// Keeps a file open, in place of the packaged one of that name, until it is released.
    void openEventFile(const std::string& fileName, Bytes buffer);
    void releaseEventFile(const std::string& fileName) { openFiles.erase(fileName); }

    /// How the select lists that scripts set up look.
    struct ListStyle {
        int kind = 0, height = 80, wSpace = 10, hSpace = 15;
    };
    void setSelectListStyle(int num, int kind, int height, int wSpace, int hSpace) {
        listStyles[num] = {kind, height, wSpace, hSpace};
    }

    /// Where a select list stands, and what it holds.
    struct ListSettings {
        int listNum = 0, listStyle = 0;
        bool listCancelPermit = false;
        int listX = 0, listY = 0, listWidth = 0;
        int listRow = 1, listColumn = 1, listItemNumber = 0;
    };
    /// Prepares an empty list whose items have that many name and data columns; the second form sets its style first.
    TamLib_SelectList& createSelectList(const ListSettings& settings, int nameNumber, int dataNumber);
    TamLib_SelectList& createCustomList(const ListSettings& settings, ListStyle style, int nameNumber, int dataNumber);
    /// Records a choice: the list, whether it was an extra button, and its number.
    void setSelected(int actNum, bool isExtra, int number);

    int lastListNumber = 0, selected = 0;
    bool isExSelect = false;

    int eventMaxNumber = 0;
    PerEventer<bool> isEventActive;
    PerEventer<int> readPosition;
    /// The node that blocks touches while a slot's eventer runs; the game makes it.
    PerEventer<NodeRef> eventWall;

    /// The slot being run, and the one whose talk command ran last.
    int playingNumber = 0, messagePlayEventer = 0;
    int nowSubEvent = NO_SUB_EVENT;
    /// The case that EV_CHECK_NUMBER takes.
    int jumpNumber = 0;
    /// No eventer runs while a select list is shown.
    int activeList = NO_LIST;
    /// The window node for the next talk.
    NodeRef messageObj;
    /// The player is skipping: nothing waits.
    bool isSkipEventNow = false;
    /// An event is being replayed and must change nothing.
    bool isDisableChangeFlag = false;

protected:
    /// Reads the command's operands and carries it out. True ends the eventer's turn for this frame.
    virtual bool gameEvent(int nowEvent) = 0;

    Ref<TamLib_System> gSys;
    Ref<TamLib_Message> gMes;

private:
    struct Eventer {
        std::string fileName, name;
        EventerRecord record;
        List<int> returnPositions;
        int waitTimer = 0;
    };
    struct OpenFile {
        EventFile file;
        /// A bit for each slot that runs one of its scripts.
        unsigned users = 0;
    };

    int startEventer(const std::string& loadedName, const std::string& eventerName);
    /// The open file of that name, which is loaded if need be.
    OpenFile& getEventFileData(const std::string& fileName);
    void loadEventer(int slot, const std::string& loadedName, const std::string& eventerName);
    Eventer& running() { return eventers[playingNumber]; }
    std::span<const std::uint8_t> readBuffer(int length);

    // The base commands, in event_base_commands.cpp. Those that return a bool say whether the turn ends.
    bool runCommand(int command);
    void jumpIfFlag();
    void callBlock();
    void returnFromBlock();
    void jumpByNumber();
    int startFromOperands();
    bool changeEvent();
    bool runSubEvent();
    bool waitFrames();
    bool waitTap();
    bool talk();
    bool fade();
    int& readVariable(ScriptInts& variables);
    void setVariable(ScriptInts& variables);
    void copyVariable(ScriptInts& to, ScriptInts& from);
    void addToVariable(ScriptInts& variables);
    void jumpIfInRange(ScriptInts& variables);

    // The list commands, in event_list_commands.cpp.
    TamLib_SelectList& selectList(int number) const;
    void setUpList();
    bool activateList();
    bool deleteList();

    ScriptInts* t = nullptr;
    ScriptInts* p = nullptr;
    FlagWords* ef = nullptr;
    SelectLists* sList = nullptr;

    PerEventer<Eventer> eventers;
    std::map<std::string, OpenFile> openFiles;
    Table<ListStyle, 256> listStyles;
    int commandStart = 0;
};
