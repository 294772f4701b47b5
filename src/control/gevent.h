#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/table.h"
#include "tamlib/event.h"

class TalkWindow;

/// The rows of the placeholders that texts may hold, such as "<dog0>" and "<pname>".
enum Placeholder : int {
    REPLACE_DOG_FIRST = 0, ///< main dog n is REPLACE_DOG_FIRST + n
    REPLACE_PLAYER = 8,
    REPLACE_TERM24 = 9,
    REPLACE_TERM72 = 10,
    REPLACE_MONTH = 11,
    REPLACE_DAY = 12,
    REPLACE_ZENI = 13,
    REPLACE_TOKU = 14,
    REPLACE_LENGTH = 15,
};

/// The script machine with the game's own commands, and the windows that scripts speak through.
class GEvent final : public TamLib_Event {
public:
    GEvent();

    /// Runs a game command; true ends the eventer's turn for this frame.
    bool gameEvent(int opcode) override;
    /// Runs every eventer for one frame, except the one that waits for its message.
    void mainProc() { mainProc(false); }
    /// The driver's own step always passes false; the eventers take their taps from the message window.
    void mainProc(bool messageNext);
    void allEventerFinish();
    /// Ends the eventer that ran last and its message at once: unlike the script's own finish, nothing of the text
    /// is left to type.
    bool ms_EV_FINISH();

    /// A window of `lineCount` rows in the middle of the screen, with no speaker.
    void ms_EV_MESSAGE(const std::string& text, int lineCount, int posZ);
    /// The talk window. The text is markup: escape what the player typed, or name it by its placeholder.
    void ms_EV_SYSTEM_TALK(const std::string& title, const std::string& text);
    void ms_EV_SYSTEM_TALK(const std::string& text) { ms_EV_SYSTEM_TALK("", text); }
    void ms_EV_KILL_MESSAGE();
    /// Reads one block of master data, which follows inline in the running eventer.
    void ms_EV_ENTRY_DATA(int loadNumber);

    // These put something into the open window, at a place of its own, and return it; nothing without a window.
    NodeRef EntryPrefabInMessage(const std::string& path, float x, float y);
    NodeRef EntryImageInMessage(const std::string& path, float x, float y);
    NodeRef EntryNumberInMessage(int num, float x, float y);
    /// Moves a child of the open window up, and shows it.
    void rePositionButton(const std::string& childName, float addY);

    /// Adds a scene on top and returns its group id, or -1 when there is no room for it.
    int ms_EV_ADD_SCENE(const std::string& sceneName);
    void ms_EV_REMOVE_SCENE(const std::string& sceneName);

    void SetLanguageNumber(int number) { langNumber = number; }

    /// Names are given as they were typed.
    void SetReplaceString(int row, const std::string& text) { replaceStrings[row] = text; }
    /// Fills the placeholders of a plain text: a title, a banner, a label.
    std::string CheckReplaceStrings(std::string text) const;
    /// Fills the placeholders of a text in markup, so that no name can act as markup.
    std::string CheckReplaceMarkup(std::string text) const;

    int activeEventCount = 0;  ///< eventers that ran in this frame
    int globalMessageWait = 0; ///< frames for which touch stays off after a window has opened
    int langNumber = 0;
    Vec3 mesPos; ///< buttons behind its z are deaf while a message is drawn
    float mesAddY = 0;
    bool isMessageClose = false;
    int bSwitchValue = -1; ///< the answer that EV_B_SWITCH waits for

private:
    /// What a command makes of its eventer's turn. Wait runs the command again in the next frame.
    enum class Turn { GoOn, End, Wait };
    using Outcome = std::optional<Turn>; ///< nothing when the command belongs to another group

    Outcome RunMessageCommand(int opcode);
    Outcome RunEffectCommand(int opcode);
    Outcome RunStagingCommand(int opcode);
    Outcome RunSoundCommand(int opcode);
    Outcome RunFlowCommand(int opcode);
    Outcome RunGrantCommand(int opcode);
    Outcome RunBattleCommand(int opcode);
    Outcome RunBattleStageCommand(int opcode);

    Turn ms_EV_C_TALK();
    Turn ms_EV_B_SWITCH();
    Turn ms_EV_WAIT_CLOSE_HELP();

    int readWord() { return readEvent(2); }
    int readByte() { return readEvent(1); }
    /// The next N word operands, in order.
    template <int N> std::array<int, N> readWords() {
        std::array<int, N> words{};
        for (int& word : words) word = readWord();
        return words;
    }

    Ref<TalkWindow> OpenWindow(float z);
    void ShowText(const std::string& title, const std::string& text);

    Table<std::string, REPLACE_LENGTH> replaceStrings;
};
