#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/table.h"

/// The language of the run. It lives in a file of its own, so that no save can change it.
class LanguageSettings {
public:
    static constexpr const char* sysDataName = "sysdata.bin";
    static constexpr const char* sysDataNameTemp = "sysdata.bin.tmp";

    /// Takes the language from the settings file; the first start makes one with the device's language.
    void CheckLanguage();
    /// The master texts follow only after a full restart.
    void SetLanguage(int langNum);

    /// Nothing when the file is missing or names no language.
    std::optional<Bytes> LoadSysdata() const;
    Bytes CreateDefaultSysdata();
    void SaveSysdata(std::span<const std::uint8_t> sdata) const;

    int langNumber = 0;     ///< 0 Japanese, 1 English
    int nextLangNumber = 0; ///< the choice on the options screen
    Bytes systemData;

private:
    void UseLanguage(int langNum);
};
