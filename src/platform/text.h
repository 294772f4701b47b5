#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

enum class Language { Japanese, English };

/// The language of every Text, and of the {ja, en} values of templates made from now on.
Language currentLanguage();
void setCurrentLanguage(Language language);

/// One text in both languages; it reads as the current one.
struct Text {
    std::string ja, en;

    const std::string& str() const { return currentLanguage() == Language::Japanese ? ja : en; }
    operator std::string() const { return str(); }

    /// Fills the {} places: Text{"{}を買う", "Buy {}"}.format(name).
    template <class... Args> std::string format(const Args&... args) const {
        return fmt::vformat(str(), fmt::make_format_args(args...));
    }
};

// Texts are UTF-8. Malformed input never throws: its bad bytes become U+FFFD.
std::u16string toUtf16(std::string_view text);
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u16string_view text);
std::string toUtf8(std::u32string_view text);
int utf16Length(std::string_view text);
/// The first `units` UTF-16 units, without splitting a character.
std::string utf16Prefix(std::string_view text, int units);
/// The first `bytes` bytes at most, without splitting a character.
std::string_view utf8Prefix(std::string_view text, int bytes);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The first and the second half of a character that UTF-16 writes as two units.
constexpr bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Kana, kanji and their punctuation.
constexpr bool isJapanese(char32_t character) {
    return character >= 0x2E80;
}
