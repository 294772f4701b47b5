#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/table.h"

/// One save file as the server knows it.
struct ServerSaveData {
    /// A `dbID` that asks the server for a new record.
    static constexpr int NEW_RECORD = -1;

    /// Fills in what describes the running game; the names, the id, the memo and the lock stay.
    void CreateNow();
    // Query strings, without the "?".
    std::string GetPostStr() const;
    std::string GetPostReviewStr(const std::string& userdispid, const std::string& text,
                                 const std::string& kisyuinfo) const;

    std::string fileName;
    std::string dataName; ///< for a transfer, the source's shown user ID
    std::string playerName, version, date, money, toku;
    int dogs = 0, boss = 0; ///< bit sets
    int dbID = 0;
    std::string memo;
    int lockFlag = 0;
};

struct OfficialNoticeData {
    static constexpr int MOST_SHOWN = 3;
    /// The `genre` whose text is a web address; in any other, "%r" breaks a line.
    static constexpr int GENRE_WEB = 0;

    std::string title, date;
    std::uint8_t genre = 0;
    std::string text;
    int reward = 0;
    std::uint8_t priority = 0;
};

/// 999, 1.2K, 12K, 1.2M.
std::string ShortenMoney(int money);
/// A notice list holds as many entries as it announces (three at most); those from `filled` on, after one
/// that was cut short or malformed, stay empty.
struct NoticeList {
    List<OfficialNoticeData> entries;
    int filled = 0;
};
NoticeList ParseNotices(std::string_view list);

// Replies are lines. A carriage return is part of its line.
List<std::string> SplitLines(std::string_view reply);
/// Nothing unless the whole line is a decimal integer.
std::optional<int> ParseInteger(std::string_view line);
