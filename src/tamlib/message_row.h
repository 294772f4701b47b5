#pragma once

#include "platform/table.h"

#include <optional>
#include <string>

/// One row of a message window as far as it has been typed. Positions count its UTF-16 units.
struct MessageRow {
    static constexpr int COLOR_CHANGE_MAX = 5;
    static constexpr int SHAKE_RANGE_MAX = 5;

    struct Range {
        int start = 0;
        /// None while it is open.
        std::optional<int> end;
    };
    struct ColorRun : Range {
        int color = 0;
    };
    struct Ruby {
        std::u16string text;
        /// Where the base lies on the row, as measured when typing reached it.
        int offset = 0, baseWidth = 0;
        int baseEnd = 0;
    };
    /// A stretch of the row in one colour; none is the window's default.
    struct Piece {
        std::string text;
        std::optional<int> color;
    };

    int length() const { return static_cast<int>(text.size()); }
    /// In UTF-8, without a character of which only the first half has been typed.
    std::string slice(int start, int end) const;
    List<Piece> pieces() const;

    /// Runs and ranges beyond a row's limits are ignored.
    void startColor(int color);
    /// Returns the colour of the run that was open.
    std::optional<int> endColor();
    void startShake();
    void endShake();

    std::u16string text;
    bool isCentered = false;
    List<ColorRun> colorRuns;
    List<Range> shakeRanges;
    List<Ruby> rubies;
};
