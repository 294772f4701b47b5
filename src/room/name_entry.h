#pragma once

#include <string>

/// The `renameTarget` of the player's own name; any other is a character id.
constexpr int RENAME_PLAYER = 100;

/// Takes a name from the keyboard, beside whatever phase is waiting for it.
class NameEntry {
public:
    /// Opens the keyboard. `_isRename` is false for a first naming.
    void SetInputName(int name_num, int returnEventPhase, bool _isRename);
    /// Runs every frame; stores the name and enters the return phase once the keyboard is done.
    void ProcRename();

    /// Drops emoji and private-use characters.
    static std::string CheckUseMoji(const std::string& dmoji);
    /// What CheckUseMoji drops: every character outside the basic plane, and the private-use area.
    static bool IsDropped(char32_t character) {
        return character > 0xFFFF || (character >= 0xE000 && character <= 0xF8FF);
    }
    /// Cuts a name to `maxLength` UTF-16 units, and an English one to the width of a name plate.
    static std::string NameLimit(const std::string& name, int maxLength);
    /// Whether NameLimit leaves a name of no more than its limit whole: in English, while it is narrower than the
    /// name plate, or a single letter.
    static bool FitsPlate(const std::string& name);

    bool isRenaming = false;
    bool isRename = false;
    int renameTarget = 0;
    int retEventPhase = 0;
    std::string named;
};
