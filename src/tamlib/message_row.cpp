/*
 * Records colour runs and shake ranges while a row grows, and cuts its text into pieces for
 * drawing. Runs stay in order and never overlap, since starting one closes the one before.
 */
#include "tamlib/message_row.h"

#include "platform/text.h"

std::string MessageRow::slice(int start, int end) const {
    if (start < end && isLeadSurrogate(text[end - 1])) --end;
    return toUtf8(std::u16string_view(text).substr(start, end - start));
}

List<MessageRow::Piece> MessageRow::pieces() const {
    List<Piece> cut;
    int from = 0;
    // In "abcdef" a run from 2 to 4 gives "ab", "cd" and "ef"; empty stretches add no piece.
    const auto cutAt = [&](int end, std::optional<int> color) {
        if (from < end) cut.push_back({slice(from, end), color});
        from = end;
    };
    for (const ColorRun& run : colorRuns) {
        cutAt(run.start, std::nullopt);
        cutAt(run.end.value_or(length()), run.color);
    }
    cutAt(length(), std::nullopt);
    return cut;
}

// At the limit the open run still ends, and what follows takes the default colour.
void MessageRow::startColor(int color) {
    endColor();
    if (colorRuns.count() < COLOR_CHANGE_MAX) colorRuns.push_back({{length()}, color});
}

std::optional<int> MessageRow::endColor() {
    if (colorRuns.empty() || colorRuns.back().end) return std::nullopt;
    colorRuns.back().end = length();
    return colorRuns.back().color;
}

void MessageRow::startShake() {
    endShake();
    if (shakeRanges.count() < SHAKE_RANGE_MAX) shakeRanges.push_back({length()});
}

void MessageRow::endShake() {
    if (!shakeRanges.empty() && !shakeRanges.back().end) shakeRanges.back().end = length();
}
