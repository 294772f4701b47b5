/*
 * Handles message text in which a percent sign opens a two-character token and "[base:ruby]"
 * attaches a ruby to its base. The token searches all rest on FindMarkup, which steps over whole
 * tokens. WrapWords has TakeParagraph cut the text at its breaks and WordWrapper insert further
 * ones, while ExtractRubies swaps the brackets that ReadBracket recognises for numbered marks and
 * collects the rubies in a list.
 */
#include "tamlib/markup.h"

#include <fmt/xchar.h>

#include <optional>

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

/// `from` must not lie inside a token.
size_t FindMarkup(std::string_view text, std::string_view tokens, size_t from = 0) {
    // Going on two characters later skips the one after the percent sign, so in "%%r" the "%r" at
    // index 1 is not reported.
    for (size_t at = text.find('%', from); at != NOT_FOUND; at = text.find('%', at + 2)) {
        if (text.substr(at).starts_with(tokens)) return at;
    }
    return NOT_FOUND;
}

/// A stretch of text and the "%r" or "%c" that ends it; the last one may have neither.
struct Paragraph {
    std::string_view words;
    std::string_view end;
};

Paragraph TakeParagraph(std::string_view& text) {
    // NOT_FOUND is the largest size_t, so a missing token loses to the text's size in the minimum.
    const size_t length = std::min({FindMarkup(text, "%r"), FindMarkup(text, "%c"), text.size()});
    const Paragraph paragraph{text.substr(0, length), text.substr(length, 2)};
    // The end goes with its words, so even an empty paragraph shortens the text and the loop in
    // WrapWords finishes.
    text.remove_prefix(length + paragraph.end.size());
    return paragraph;
}

class WordWrapper {
public:
    WordWrapper(float maxWidth, int maxRow, const std::function<float(const std::string&)>& widthOf)
        : maxWidth(maxWidth), maxRow(maxRow), widthOf(widthOf) {}

    void add(Paragraph paragraph) {
        while (!fits(paragraph.words)) {
            const size_t blank = lastFittingBlank(paragraph.words);
            if (blank == NOT_FOUND) {
                // One overlong word: the window's own character wrap will break it.
                wrapped.append(paragraph.words).append(paragraph.end);
                return;
            }
            addRow(paragraph.words.substr(0, blank), "%r");
            // The blank at the break is dropped, as "%r" takes its place.
            paragraph.words.remove_prefix(blank + 1);
        }
        addRow(paragraph.words, paragraph.end);
    }

    std::string wrapped;

private:
    bool fits(std::string_view words) const { return widthOf(std::string(words)) <= maxWidth; }

    size_t lastFittingBlank(std::string_view words) const {
        // Tries the blanks from the right, so the first that fits gives the longest row.
        size_t blank = words.rfind(' ');
        while (blank != NOT_FOUND && !fits(words.substr(0, blank))) blank = words.substr(0, blank).rfind(' ');
        return blank;
    }

    void addRow(std::string_view words, std::string_view end) {
        wrapped += words;
        // With a maxRow of 3, a third row ended by "%r" comes out with "%w%r" and the count
        // restarts. A row ended by "%c" restarts it without a "%w".
        const bool windowIsFull = ++rows >= maxRow && end == "%r";
        if (windowIsFull) wrapped += "%w";
        if (windowIsFull || end == "%c") rows = 0;
        wrapped += end;
    }

    float maxWidth;
    int maxRow;
    // Refers to the caller's function, so the wrapper must not outlive it.
    const std::function<float(const std::string&)>& widthOf;
    int rows = 0;
};

struct Bracket {
    std::u16string base;
    std::u16string ruby;
    // Characters taken up in the source, brackets and escapes included, which the sizes of base
    // and ruby do not tell.
    size_t length = 0;
};

/// Reads the "[base:ruby]" with which `text` starts.
std::optional<Bracket> ReadBracket(std::u16string_view text) {
    Bracket bracket;
    std::u16string* part = &bracket.base;
    // A second bare "[" or the end of the text breaks off the reading; ExtractRubies then keeps
    // the first "[" as plain text.
    for (size_t at = 1; at < text.size() && text[at] != u'['; ++at) {
        const bool inRuby = part == &bracket.ruby;
        if (text.substr(at).starts_with(u"%[")) {
            *part += text[++at];
        } else if (text.substr(at).starts_with(u"%%")) {
            // The base is typed as markup, the ruby is drawn as it stands.
            *part += inRuby ? u"%" : u"%%";
            ++at;
        } else if (text[at] == u':' && !inRuby) {
            // Only the first colon divides: "[a:b:c]" has the ruby "b:c".
            part = &bracket.ruby;
        } else if (text[at] == u']') {
            bracket.length = at + 1;
            return inRuby ? std::optional(bracket) : std::nullopt;
        } else {
            *part += text[at];
        }
    }
    return std::nullopt;
}

} // namespace

std::string EscapeMarkup(std::string_view plain) {
    std::string escaped;
    for (const char c : plain) {
        if (c == '%' || c == '[') escaped += '%';
        escaped += c;
    }
    return escaped;
}

// The tokens must be whole and not empty, since the search resumes right behind them and must
// neither stand still nor start inside a token.
std::string ReplaceMarkup(std::string_view text, std::string_view tokens, std::string_view replacement) {
    std::string result;
    size_t from = 0;
    for (size_t at; (at = FindMarkup(text, tokens, from)) != NOT_FOUND; from = at + tokens.size()) {
        result.append(text.substr(from, at - from)).append(replacement);
    }
    return result.append(text.substr(from));
}

int CountMarkup(std::string_view text, std::string_view tokens) {
    int count = 0;
    for (size_t at = 0; (at = FindMarkup(text, tokens, at)) != NOT_FOUND; at += tokens.size()) ++count;
    return count;
}

std::string StripFlowMarkup(std::string_view text) {
    std::string stripped(text);
    for (const char* token : {"%r", "%w", "%c", "%F"}) stripped = ReplaceMarkup(stripped, token, "");
    return stripped;
}

std::string WrapWords(std::string_view text, float maxWidth, int maxRow,
                      const std::function<float(const std::string&)>& widthOf) {
    WordWrapper wrapper(maxWidth, maxRow, widthOf);
    while (!text.empty()) wrapper.add(TakeParagraph(text));
    return wrapper.wrapped;
}

RubyText ExtractRubies(std::u16string_view text, size_t maxRubies, std::vector<std::u16string> earlier) {
    RubyText result{.rubies = std::move(earlier)};
    while (!text.empty()) {
        if (const auto bracket = text.front() == u'[' ? ReadBracket(text) : std::nullopt) {
            // The limit counts the earlier rubies too. Beyond it, or with an empty base, the ruby
            // is dropped and the base stays in the text.
            if (!bracket->base.empty() && result.rubies.size() < maxRubies) {
                // The mark holds the ruby's index, taken before it is added, and the length of the
                // base. After two earlier rubies, "[abc:x]" becomes "%bs:2:3:abc".
                result.text += fmt::format(u"%bs:{}:{}:", result.rubies.size(), bracket->base.size());
                result.rubies.push_back(bracket->ruby);
            }
            result.text += bracket->base;
            text.remove_prefix(bracket->length);
        } else {
            // A percent sign takes the next character with it, so the bracket of a "%[" is not
            // read as an opening one in the next round.
            const std::u16string_view unit = text.substr(0, text.front() == u'%' ? 2 : 1);
            result.text += unit == u"%[" ? u"[" : unit;
            text.remove_prefix(unit.size());
        }
    }
    return result;
}
