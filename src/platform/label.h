#pragma once

#include "platform/renderers.h"

class Font;

/// Row times 3 plus column.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// Auto follows the anchor's column.
enum class TextAlign { Auto = -1, Left, Center, Right };

struct PlacedGlyph {
    char32_t character;
    /// The pen on the baseline, relative to the node.
    Vec2 origin;
    float size;
    /// From a colour tag; else the label's colour.
    std::optional<Color> color;
};

/// Where a character of the text lies, for a caret before it or a mark under it.
struct LetterPlace {
    /// The pen on the baseline where the character starts.
    Vec2 origin;
    /// Its width, 0 for a line feed and for a space that a wrap dropped.
    float advance;
    float size;
};

struct TextLayout {
    const Font* font = nullptr;
    std::vector<PlacedGlyph> glyphs;
    /// One for each character of a plain text but carriage returns, and one past the last, where a caret at the
    /// end goes: on a line of its own after a final line feed.
    std::vector<LetterPlace> places;
    Rect bounds;
    /// Below 1 when the text was shrunk to fit its box.
    float shrink = 1;
};

/// Everything that decides where a label's glyphs go.
struct TextStyle {
    /// With richText: <color=#RRGGBB>, <line-height=85%>, and <size=400>, where 500 is the label's size.
    std::string text;
    /// A font's resource name; empty is the default font.
    std::string font;
    /// The font size in design pixels.
    float size = 44;
    /// The point of the text, and of its box, that lies on the node.
    TextAnchor anchor = TextAnchor::Center;
    TextAlign align = TextAlign::Auto;
    /// The room that wrap and fit work in; 0 is no limit on that axis.
    Vec2 box;
    /// Breaks lines at the box's width: between words, and between Japanese characters.
    bool wrap = false;
    /// Shrinks a text that would leave its box.
    bool fit = true;
    bool richText = true;
    /// In font sizes.
    float lineHeight = 1.25f;
    /// Added after each character, in hundredths of the font size.
    float characterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

TextLayout layOutText(const TextStyle& style);
/// Whether a wrapped line may end between two characters.
bool mayBreakBetween(char32_t before, char32_t after);

/// Text on a node. Set the fields freely: it is laid out again only when one of them has changed.
class Label final : public Renderer, public TextStyle {
public:
    Label();

    bool bold = false;
    /// In design pixels.
    float outline = 0;
    Color outlineColor;

    // Both are right at once, also on a hidden node, and before any shrinking to fit.
    /// Of the longest line, unwrapped.
    float preferredWidth() const;
    /// When wrapped as the label wraps.
    float preferredHeight() const;

    const TextLayout& layout() const;
    Rect localBounds() const override { return layout().bounds; }
    void paint(Painter& painter, const DrawItem& item) const override;

private:
    mutable std::optional<TextStyle> laidOutStyle;
    mutable TextLayout laidOut;
};
