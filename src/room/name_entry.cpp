/*
 * Takes a name from the keyboard and stores it for the player or a character. SetInputName notes
 * the target and the return phase and opens the keyboard; ProcRename then polls it each frame
 * until it is done. The text is filtered, replaced if empty, cut to fit and stored before the
 * return phase is entered. The keyboard gets the same filter and plate test, so typing and storing
 * follow the same rules.
 */
#include "room/name_entry.h"

#include "control/game_manager.h"
#include "frame/gp.h"
#include "platform/engine.h"
#include "room/flow.h"
#include "tamlib/graphics.h"
#include "tamlib/system.h"

namespace {

constexpr int PLATE_WIDTH = 300;
constexpr int PLATE_FONT_SIZE = 58;

bool IsEnglish() {
    return currentLanguage() == Language::English;
}

int LengthLimit() {
    return IsEnglish() ? 10 : 5;
}

void OpenKeyboard(bool isRename) {
    const Text hint{"なまえ（5文字まで）", "Name (up to 10 letters)"};
    // A rename also takes the testers' words. What the name drops takes no room under its limit, and what its
    // plate would cut is not taken either.
    engine().keyboard.open(
        {.placeholder = hint,
         .characterLimit = LengthLimit(),
         .isUncounted = NameEntry::IsDropped,
         .isKept =
             [](std::string_view text) { return NameEntry::FitsPlate(NameEntry::CheckUseMoji(std::string(text))); },
         .longWords = isRename ? GM->DebugWords() : std::vector<std::string>{}});
}

std::string& NameOf(int target) {
    return target == RENAME_PLAYER ? GM->player->playerName : GM->CharacterByID(target).name;
}

/// What an empty entry stands for. It is stored whole, however long.
std::string FallbackName(int target, bool isRename) {
    // The player is tested before the ranges, so that 100 is not taken for a character id. In
    // collect mode, too, an empty entry keeps the present name.
    if (target == RENAME_PLAYER || IsCollectMode()) return NameOf(target);
    if (target >= SUBDOG_ID_BASE) return GM->subDogData[target - SUBDOG_ID_BASE].defaultName;
    if (target >= GUEST_ID_BASE) return GM->guestGiftData[target - GUEST_ID_BASE].guestDefName;
    // A main dog keeps its name when a rename is left empty, and gets its default at a first
    // naming.
    return isRename ? NameOf(target) : DogStatus::dogDefName[target].str();
}

} // namespace

void NameEntry::SetInputName(int name_num, int returnEventPhase, bool _isRename) {
    GM->AutoSave();
    isRenaming = true;
    isRename = _isRename;
    renameTarget = name_num;
    retEventPhase = returnEventPhase;
    // Stays set for as long as the entry lasts; ProcRename clears it when the name is stored.
    GM->isNonReset = true;
    GM->eventTimer = 0;
    OpenKeyboard(_isRename);
}

void NameEntry::ProcRename() {
    if (!isRenaming) return;
    ++GM->eventTimer;
    Keyboard& keyboard = engine().keyboard;
    if (keyboard.status() != Keyboard::Status::Done) {
        // A keyboard that was put away without finishing comes back at a tap, since the waiting
        // phase goes on only after a finished entry.
        if (!keyboard.visible() && GP::gSys->checkClick()) keyboard.reopen();
        return;
    }

    named = CheckUseMoji(keyboard.text());
    // The player's first name has no fallback, so an entry that is empty after filtering opens the
    // keyboard again. isRenaming stays set and polling goes on.
    if (named.empty() && renameTarget == RENAME_PLAYER && !isRename) return keyboard.reopen();

    // A testers' word never becomes a name: whoever was being renamed takes the player's name.
    if (!named.empty() && isRename && GM->CheckDebugCommand(named)) named = GM->player->playerName;
    if (named.empty())
        NameOf(renameTarget) = FallbackName(renameTarget, isRename);
    else
        NameOf(renameTarget) = NameLimit(named, LengthLimit());
    // Has to follow the store, so that it works with the new name.
    GM->player->ResetPlayerDogNames();

    keyboard.close();
    isRenaming = false;
    GM->isNonReset = false;
    GM->eventPhase = retEventPhase;
}

std::string NameEntry::CheckUseMoji(const std::string& dmoji) {
    std::u32string characters = toUtf32(dmoji);
    std::erase_if(characters, IsDropped);
    return toUtf8(characters);
}

// Only English names are measured, and a width of exactly 300 is already too wide. A single letter
// passes at any width, which also ends the loop in NameLimit.
bool NameEntry::FitsPlate(const std::string& name) {
    return !IsEnglish() || utf16Length(name) <= 1 || GP::g->stringWidth(name, PLATE_FONT_SIZE) < PLATE_WIDTH;
}

std::string NameEntry::NameLimit(const std::string& name, int maxLength) {
    // Starts from the shorter of name and limit: 12 letters with a limit of 10 start at 10 and
    // lose one at a time until they fit. CheckUseMoji has already dropped the characters that take
    // two UTF-16 units, so a cut in its result splits none.
    int length = std::min(utf16Length(name), maxLength);
    while (!FitsPlate(utf16Prefix(name, length))) --length;
    return utf16Prefix(name, length);
}
