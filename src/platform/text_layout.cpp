/*
 * Turns a styled text into placed glyphs and cursor places. The text first becomes letters that
 * each carry their own size, colour and advance, then the letters are broken into lines, and the
 * breaking is repeated at smaller scales until the box holds the result. Letters and lines keep
 * their unshrunk measures throughout, so whoever reads them has to multiply by the shrink factor.
 * In the result, `places` has one entry for each letter in order, plus a final one for the end of
 * the text, while `glyphs` leaves out spaces and line feeds.
 */
#include "platform/font.h"
#include "platform/label.h"
#include "platform/text.h"

#include <cstdlib>

namespace {

/// The value of a size tag that stands for the label's own size.
constexpr float NORMAL_TAG_SIZE = 500;
/// How far below the middle of a line its baseline lies, in font sizes.
constexpr float BASELINE_DROP = 0.35f;
constexpr float SHRINK_STEP = 0.95f, SMALLEST_SHRINK = 0.35f;

constexpr std::u32string_view NEVER_STARTS_A_LINE =
    U"、。，．・：；？！ー～…）」』】〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.!?:;)]%";
constexpr std::u32string_view NEVER_ENDS_A_LINE = U"（「『【〈《([";

struct Letter {
    char32_t character;
    float size, advance, lineHeight;
    std::optional<Color> color;
};

// The letters from `first` up to but not including `end`. A line feed or the spaces dropped at a
// wrap lie between `end` and the next line's `first`, so the two need not be equal.
struct Line {
    std::size_t first, end;
    float width = 0, size = 0, height = 0;
};

/// Turns text into letters, following its tags. Anything that is not a known tag is plain text.
class LetterReader {
public:
    LetterReader(const TextStyle& style, const Font& font) : style(style), pen(plainPen()) {
        const std::u32string text = toUtf32(style.text);
        for (std::size_t at = 0; at < text.size(); ++at) {
            // A "<" without a later ">" is plain text. So is one whose tag is unknown: only the
            // "<" is taken as a letter then, and reading goes on with the character after it.
            const std::size_t close = style.richText && text[at] == '<' ? text.find('>', at) : text.npos;
            if (close != text.npos && followTag(toUtf8(text.substr(at + 1, close - at - 1)))) {
                at = close;
            } else if (text[at] != '\r') {
                pen.character = text[at];
                // Spacing is in hundredths of the font size and so grows with a size tag. A line
                // feed takes no width, but keeps the pen's size and line height, which give an
                // empty line its height.
                pen.advance = text[at] == '\n' ? 0 : (font.advance(text[at]) + style.characterSpacing / 100) * pen.size;
                letters.push_back(pen);
            }
        }
    }

    std::vector<Letter> letters;

private:
    Letter plainPen() const { return {0, style.size, 0, style.lineHeight, std::nullopt}; }

    bool followTag(const std::string& tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = tag.substr(0, equals), value = equals == tag.npos ? "" : tag.substr(equals + 1);
        // strtof gives 0 where there is no number, and the code below takes 0 as a return to the
        // style's own value.
        const float number = std::clamp(std::strtof(value.c_str(), nullptr), 0.f, 4 * NORMAL_TAG_SIZE);

        // Nothing remembers earlier values, so closing an inner size tag goes back to the style's
        // size and not to that of the outer tag. With a style size of 40, both "size=250" and
        // "size=50%" give 20.
        if (name == "color" || name == "/color")
            pen.color = Color::fromHex(value);
        else if (name == "size" || name == "/size")
            pen.size = style.size * (number > 0 ? number / (value.ends_with('%') ? 100 : NORMAL_TAG_SIZE) : 1);
        else if (name == "line-height" || name == "/line-height")
            pen.lineHeight = style.lineHeight * (number > 0 ? number / 100 : 1);
        else
            return false;
        return true;
    }

    // Has to be declared before `pen`, because plainPen() reads it while `pen` is being
    // initialised.
    const TextStyle& style;
    Letter pen;
};

/// Where the line that starts at `first` ends: at a line feed, or at the last break that fits.
std::size_t findLineEnd(const std::vector<Letter>& letters, std::size_t first, float maxWidth) {
    // As long as this equals `first`, no break has been found on the line.
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t at = first; at < letters.size(); ++at) {
        const char32_t character = letters[at].character;
        if (character == '\n') return at;
        // Noted before the width is tested, so that the letter that overflows can itself begin the
        // next line.
        if (at > first && mayBreakBetween(letters[at - 1].character, character)) lastBreak = at;
        width += letters[at].advance;
        // Spaces may hang over the edge, and the first letter is taken however wide it is, so
        // breakLines() always moves on. With letters 4 wide and room for 10, "ab cd" passes the
        // space at 12, overflows at "c" and breaks before it. A word with no break in it is cut at
        // the letter that overflows.
        if (width > maxWidth && at > first && character != ' ') return lastBreak > first ? lastBreak : at;
    }
    return letters.size();
}

std::vector<Line> breakLines(const std::vector<Letter>& letters, float maxWidth) {
    std::vector<Line> lines;
    for (std::size_t first = 0; first < letters.size();) {
        Line line{first, findLineEnd(letters, first, maxWidth)};
        const bool isFed = line.end < letters.size() && letters[line.end].character == '\n';
        const bool isWrapped = line.end < letters.size() && !isFed;
        // Has to come before the trailing spaces are trimmed. Otherwise the dropped spaces would
        // begin the next line.
        first = line.end + isFed;
        while (isWrapped && line.end > line.first + 1 && letters[line.end - 1].character == ' ') --line.end;

        // A line that holds nothing but its line feed has `end` equal to `first`. The feed itself
        // is then measured, which gives the line a height and no width.
        for (std::size_t at = line.first; at < std::max(line.end, line.first + 1); ++at) {
            line.width += letters[at].advance;
            line.size = std::max(line.size, letters[at].size);
            line.height = std::max(line.height, letters[at].size * letters[at].lineHeight);
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 extentOf(const std::vector<Line>& lines) {
    Vec2 extent;
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.height};
    return extent;
}

/// Breaks the lines, and finds by how much they have to shrink to stay in the box.
std::pair<std::vector<Line>, float> fitLines(const std::vector<Letter>& letters, const TextStyle& style) {
    const bool wraps = style.wrap && style.box.x > 0;
    for (float shrink = 1;; shrink *= SHRINK_STEP) {
        // The letters are not scaled. The wrap width grows instead: a box 300 wide at a shrink of
        // 0.5 wraps at 600, which comes out as 300 once shrunk.
        std::vector<Line> lines = breakLines(letters, wraps ? style.box.x / shrink : INFINITY);
        const Vec2 extent = extentOf(lines) * shrink;
        // The leading above the first line and below the last needs no room.
        const float leading = lines.empty() ? 0 : std::max(lines.front().height - lines.front().size, 0.f) * shrink;
        // A box side of 0 or less sets no limit. The half unit keeps rounding from forcing another
        // round of shrinking.
        const bool fits = (style.box.x <= 0 || extent.x <= style.box.x + 0.5f) &&
                          (style.box.y <= 0 || extent.y - leading <= style.box.y + 0.5f);
        // The limit is tested after the layout, so the last try is at 0.95 to the 21st power,
        // about 0.34. Text that is still too large then is returned as it is and overflows the
        // box.
        if (fits || !style.fit || shrink < SMALLEST_SHRINK) return {std::move(lines), shrink};
    }
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    // These bans come first, because they also hold between two Japanese characters. A run of
    // spaces stays with the word before it, so the break falls after the last space.
    if (after == ' ' || NEVER_STARTS_A_LINE.find(after) != NEVER_STARTS_A_LINE.npos ||
        NEVER_ENDS_A_LINE.find(before) != NEVER_ENDS_A_LINE.npos)
        return false;
    return before == ' ' || before == '-' || isJapanese(before) || isJapanese(after);
}

float Font::width(std::string_view text, float size) const {
    float total = 0;
    for (const char32_t character : toUtf32(text)) total += advance(character);
    return total * size;
}

TextLayout layOutText(const TextStyle& style) {
    TextLayout layout{&Font::named(style.font)};
    const std::vector<Letter> letters = LetterReader(style, *layout.font).letters;
    const auto fitted = fitLines(letters, style);
    const std::vector<Line>& lines = fitted.first;
    const float shrink = fitted.second;
    layout.shrink = shrink;

    // The anchors count along rows of three. Row 0 leaves the text hanging below the origin and
    // row 2 stands it on top of the origin.
    const int column = static_cast<int>(style.anchor) % 3, row = static_cast<int>(style.anchor) / 3;
    // The share of the free width that goes to the left of the text: 0, 0.5 or 1. In the middle
    // column with Auto, a box of 200 and a text 120 wide give a left edge of -100 + 80 * 0.5 =
    // -60.
    const float alignShare = (style.align == TextAlign::Auto ? column : static_cast<int>(style.align)) / 2.f;
    const Vec2 extent = extentOf(lines) * shrink;
    const float frameWidth = style.box.x > 0 ? style.box.x : extent.x;
    const float left = -frameWidth * column / 2 + (frameWidth - extent.x) * alignShare;
    float top = extent.y * row / 2;
    layout.bounds = {left, top - extent.y, extent.x, extent.y};

    // Captures `top` by reference and so follows it down from line to line. Unshrunk, a line of
    // height 48 and size 40 has its baseline 24 + 14 = 38 below `top`.
    const auto penAt = [&](float width, float size, float height) {
        return Vec2(left + (extent.x - width * shrink) * alignShare,
                    top - (height / 2 + size * BASELINE_DROP) * shrink);
    };
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        Vec2 pen = penAt(line.width, line.size, line.height);
        for (std::size_t at = line.first; at < line.end; ++at) {
            const Letter& letter = letters[at];
            if (letter.character != ' ')
                layout.glyphs.push_back({letter.character, pen, letter.size * shrink, letter.color});
            layout.places.push_back({pen, letter.advance * shrink, letter.size * shrink});
            pen.x += letter.advance * shrink;
        }
        // The line feed, or the spaces that the wrap dropped, stand at the line's end.
        const std::size_t next = index + 1 < lines.size() ? lines[index + 1].first : letters.size();
        for (std::size_t at = line.end; at < next; ++at) layout.places.push_back({pen, 0, letters[at].size * shrink});
        top -= line.height * shrink;
    }
    // breakLines() makes no line for what follows a final line feed, so the end of the text is
    // placed here, one line below the last, where the loop has left `top`. The bounds do not count
    // that empty line.
    if (letters.empty() || letters.back().character == '\n') {
        const float size = letters.empty() ? style.size : letters.back().size;
        // With no lines the extent is 0, so the anchor's row has to be applied to the height of
        // one empty line instead.
        if (letters.empty()) top = size * style.lineHeight * shrink * row / 2;
        layout.places.push_back({penAt(0, size, size * style.lineHeight), 0, size * shrink});
    } else {
        const LetterPlace& last = layout.places.back();
        layout.places.push_back({last.origin + Vec2(last.advance, 0), 0, last.size});
    }
    return layout;
}
