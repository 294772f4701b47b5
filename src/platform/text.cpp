/*
 * Holds the current language and converts and cuts text. The UTF-16 conversions go by way of
 * UTF-32, so bad input is replaced in two places: toUtf32 for bytes, and the UTF-32 toUtf8 for
 * code points.
 */
#include "platform/text.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
Language language = Language::Japanese;

} // namespace

Language currentLanguage() {
    return language;
}

void setCurrentLanguage(Language newLanguage) {
    language = newLanguage;
}

std::u32string toUtf32(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        // Copies the valid run up to the first bad spot, which is why the unchecked conversion
        // will do, then replaces one byte and tries again from the next.
        const auto bad = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, bad, std::back_inserter(result));
        if (bad == text.end()) break;
        result += REPLACEMENT;
        at = bad + 1;
    }
    return result;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t character : toUtf32(text)) {
        // 0xD7C0 is 0xD800 less 0x10000 >> 10. U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 +
        // 0x200 = 0xDE00.
        if (character > 0xFFFF) result += static_cast<char16_t>(0xD7C0 + (character >> 10));
        result += static_cast<char16_t>(character > 0xFFFF ? 0xDC00 + (character & 0x3FF) : character);
    }
    return result;
}

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const bool isValid = character <= 0x10FFFF && !isLeadSurrogate(character) && !isTrailSurrogate(character);
        utf8::unchecked::append(isValid ? character : REPLACEMENT, std::back_inserter(result));
    }
    return result;
}

std::string toUtf8(std::u16string_view text) {
    std::u32string characters;
    for (const char32_t unit : text) {
        // Undoes the split above: 0x7D << 10, plus 0x200, is 0x1F600 again. A half without its
        // partner passes through, and toUtf8 replaces it.
        if (isTrailSurrogate(unit) && !characters.empty() && isLeadSurrogate(characters.back()))
            characters.back() = ((characters.back() - 0xD7C0) << 10) + (unit & 0x3FF);
        else
            characters += unit;
    }
    return toUtf8(characters);
}

int utf16Length(std::string_view text) {
    return static_cast<int>(toUtf16(text).size());
}

std::string utf16Prefix(std::string_view text, int units) {
    std::u16string kept = toUtf16(text).substr(0, std::max(units, 0));
    // A lead surrogate at the end means that the cut fell inside a pair.
    if (!kept.empty() && isLeadSurrogate(kept.back())) kept.pop_back();
    return toUtf8(kept);
}

std::string_view utf8Prefix(std::string_view text, int bytes) {
    std::size_t end = std::max(bytes, 0);
    // From here text[end] is the first byte dropped. While it continues a character, the cut moves
    // back: 2 bytes of a 3-byte kana leave none.
    if (end >= text.size()) return text;
    while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, and the loop would not end.
    if (from.empty()) return text;
    // Resumes behind the inserted text, so a replacement that contains the pattern is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
