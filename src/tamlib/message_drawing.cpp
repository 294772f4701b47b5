/*
 * Draws the typed rows anew on each call and changes nothing in the text. choosePen sets colour
 * and font for each piece before it is measured or drawn, so that widths fit the font. Rubies come
 * last in a row, because they need the row's drawn width and switch to a smaller font size.
 */
#include "platform/text.h"
#include "tamlib/graphics.h"
#include "tamlib/message.h"

namespace {

/// Colours from here up mean the default colour in the sub font.
constexpr int FIRST_SUB_FONT_COLOR = 100;
constexpr int RUBY_SIZE_PERCENT = 40;
/// How far a ruby reaches down into its row.
constexpr int RUBY_OVERLAP = 4;

// Row offsets are stored in measured units, while drawing works in scaled ones.
int AsDrawn(int measuredWidth) {
    return static_cast<int>(static_cast<float>(measuredWidth) * TamLib_Graphics::DRAWN_TEXT_SCALE);
}

} // namespace

void TamLib_Message::drawMessage() {
    if (!isDraw) return;
    const int callersFontSize = g->pFontSize;
    for (int row = 0; row < rows.count(); ++row) drawRow(row);
    g->setFontSize(callersFontSize);
    g->isFontSub = false;
}

void TamLib_Message::drawRow(int row) {
    g->setFontSize(fontSize);
    const List<MessageRow::Piece> pieces = rows[row].pieces();

    int left = getDrawX(row);
    if (rows[row].isCentered) {
        int wholeWidth = 0;
        for (const MessageRow::Piece& piece : pieces) {
            choosePen(piece.color);
            wholeWidth += g->drawnWidth(piece.text);
        }
        // A row 300 wide with centerX 480 starts at 330.
        left -= wholeWidth / 2;
    }

    if (isShadow) drawPieces(pieces, left + SHADOW_OFFSET, getDrawY(row) + SHADOW_OFFSET, shadowColorNumber);
    const int width = drawPieces(pieces, left, getDrawY(row), std::nullopt);
    for (const MessageRow::Ruby& ruby : rows[row].rubies) drawRuby(ruby, row, left, width);
}

/// In each piece's own colour, or all in one.
int TamLib_Message::drawPieces(const List<MessageRow::Piece>& pieces, int left, int top, std::optional<int> color) {
    int width = 0;
    for (const MessageRow::Piece& piece : pieces) {
        // The shadow picks each piece's font here too and only then has its colour replaced, so
        // both layers use the same widths.
        choosePen(piece.color);
        if (color) {
            const auto& [red, green, blue] = colorData[*color].items;
            g->setColor(red, green, blue);
        }
        width += g->drawString(piece.text, left + width, top, TextAnchor::TopLeft, textBaseObj);
    }
    return width;
}

/// The ruby appears in step with its base.
void TamLib_Message::drawRuby(const MessageRow::Ruby& ruby, int row, int left, int rowWidth) {
    const int offset = AsDrawn(ruby.offset);
    const int baseWidth = std::max(AsDrawn(ruby.baseWidth), 1);
    const int length = static_cast<int>(ruby.text.size());
    const bool isBaseTyped = rows[row].length() >= ruby.baseEnd || row < nowLineNumber;
    // With a base at 100 that is 80 wide and a row typed to 140, a ruby of 4 units shows 40 * 4 /
    // 80 = 2. A base that ran on to the next row counts as typed.
    const int shown = isBaseTyped ? length : std::min((rowWidth - offset) * length / baseWidth, length);
    if (shown <= 0) return;

    choosePen(std::nullopt);
    g->setFontSize(fontSize * RUBY_SIZE_PERCENT / 100);
    const std::string text = toUtf8(ruby.text);
    // Centred by the full ruby's width, so the visible part does not shift as it grows.
    const int x = left + offset + baseWidth / 2 - g->drawnWidth(text) / 2;
    g->drawString(utf16Prefix(text, shown), x, getDrawY(row) + RUBY_OVERLAP, TextAnchor::BottomLeft, textBaseObj);
}

// Number 12 takes its own entry, 40 falls back to the default colour, and 100 does so in the sub
// font.
void TamLib_Message::choosePen(std::optional<int> color) {
    const int number = color.value_or(defColorNumber);
    const auto& [red, green, blue] = colorData[colorData.has(number) ? number : defColorNumber].items;
    g->setColor(red, green, blue);
    g->isFontSub = number >= FIRST_SUB_FONT_COLOR;
}
