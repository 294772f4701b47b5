/*
 * Keeps the run's language in byte 0 of a small settings file. CheckLanguage fills systemData from
 * that file or builds a default, and SetLanguage later edits the same bytes, so CheckLanguage has
 * to run first. Both paths end in UseLanguage, which keeps langNumber and the platform's current
 * language equal.
 */
#include "data/language.h"

#include "control/game_manager.h"

namespace {

constexpr int SETTINGS_SIZE = 100;
constexpr int LANGUAGE_BYTE = 0;

/// How far the writing of the settings has come. It shares `battlePhase`'s place in the error report.
enum WriteStep : int {
    SETTINGS_WRITING = 1,
    SETTINGS_NOT_WRITTEN = 3,
    SETTINGS_REPLACING = 6,
    SETTINGS_REPLACED = 7,
};

} // namespace

void LanguageSettings::CheckLanguage() {
    if (std::optional<Bytes> stored = LoadSysdata()) {
        Log("Sysload Sccess");
        systemData = std::move(*stored);
        UseLanguage(systemData[LANGUAGE_BYTE]);
        return;
    }
    Log("Sysload Faild ");
    systemData = CreateDefaultSysdata();
    SaveSysdata(systemData);
    Log("Sysload Created {}", langNumber);
}

void LanguageSettings::SetLanguage(int langNum) {
    UseLanguage(langNum);
    systemData[LANGUAGE_BYTE] = static_cast<std::uint8_t>(langNum);
    SaveSysdata(systemData);
}

std::optional<Bytes> LanguageSettings::LoadSysdata() const {
    std::optional<Bytes> bytes = engine().files.read(sysDataName, SETTINGS_SIZE);
    // The empty test must come before the byte is indexed. A language byte above English, such as
    // 2, counts as no settings, so CheckLanguage writes a new default.
    if (!bytes || bytes->empty() || (*bytes)[LANGUAGE_BYTE] > static_cast<int>(Language::English)) return std::nullopt;
    Log("Sys Load OK");
    return bytes;
}

// Also switches the run to the device's language; CheckLanguage relies on that, since it makes no
// UseLanguage call on this path.
Bytes LanguageSettings::CreateDefaultSysdata() {
    UseLanguage(static_cast<int>(engine().app.systemLanguage));
    Bytes bytes(SETTINGS_SIZE);
    bytes[LANGUAGE_BYTE] = static_cast<std::uint8_t>(langNumber);
    return bytes;
}

// The bytes go to the temporary name first, so a failed write leaves the previous settings as they
// were. Failure is only logged; callers get no result.
void LanguageSettings::SaveSysdata(std::span<const std::uint8_t> sdata) const {
    DataFolder& files = engine().files;
    GM->battlePhase = SETTINGS_WRITING;
    if (files.write(sysDataNameTemp, sdata)) {
        GM->battlePhase = SETTINGS_REPLACING;
        if (files.move(sysDataNameTemp, sysDataName)) {
            GM->battlePhase = SETTINGS_REPLACED;
            return;
        }
    }
    GM->battlePhase = SETTINGS_NOT_WRITTEN;
    Log("File Write Error ");
}

void LanguageSettings::UseLanguage(int langNum) {
    langNumber = langNum;
    setCurrentLanguage(static_cast<Language>(langNum));
}
