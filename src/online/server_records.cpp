/*
 * Packs the state of the running game into query strings for the server, and unpacks the server's
 * line-based notice list. Both queries send the fields as they stand, so CreateNow has to come
 * first when they should describe the present game. Malformed text in a notice list shortens the
 * result and raises no error.
 */
#include "online/server_records.h"

#include <charconv>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/url.h"

namespace {

constexpr int REPORTED_DOGS = 8;
// The order fixes the bits of boss: duty 510 is bit 0 and duty 530 is bit 1, so another duty
// belongs at the end.
constexpr Table<int, 2> BOSS_DUTIES{510, 530};

} // namespace

void ServerSaveData::CreateNow() {
    const SaveData& player = *GM->player;
    playerName = player.playerName;
    version = engine().app.version;
    date = GP::gSys->getNowDateTimeString();
    money = ShortenMoney(player.haveMoney);
    toku = std::to_string(player.haveToku);

    // Cleared first, since the loops only add bits and a second call would keep old ones. With
    // dogs 0 and 2 joined, dogs becomes 1 + 4 = 5.
    dogs = boss = 0;
    for (int dog = 0; dog < REPORTED_DOGS; ++dog)
        if (GM->dogStatus[dog].isJoin) dogs |= 1 << dog;
    for (int i = 0; i < BOSS_DUTIES.size(); ++i)
        if (GP::gEvt->checkFlag(EF_CLEARED_BASE + BOSS_DUTIES[i])) boss |= 1 << i;
}

std::string ServerSaveData::GetPostStr() const {
    return queryString({{"ufname", fileName},
                        {"udname", dataName},
                        {"upname", playerName},
                        {"uver", version},
                        {"udate", date},
                        {"umoney", money},
                        {"utoku", toku},
                        {"udogs", std::to_string(dogs)},
                        {"uboss", std::to_string(boss)},
                        {"udbid", std::to_string(dbID)}});
}

std::string ServerSaveData::GetPostReviewStr(const std::string& userdispid, const std::string& text,
                                             const std::string& kisyuinfo) const {
    return queryString({{"ufname", "XXX"},
                        {"udname", userdispid},
                        {"uver", version},
                        {"udate", date},
                        {"umoney", money},
                        {"utoku", toku},
                        {"udogs", std::to_string(dogs)},
                        {"uboss", std::to_string(boss)},
                        {"udbid", std::to_string(dbID)},
                        {"udtext", text},
                        {"ukisyu", kisyuinfo}});
}

// Cuts instead of rounding, and gives a decimal only below ten units: 1,290 becomes 1.2K, 9,999
// becomes 9.9K and 12,345 becomes 12K. Amounts under 1,000, negative ones included, stay plain
// digits.
std::string ShortenMoney(int money) {
    for (const auto& [unit, letter] : {std::pair(1'000'000, 'M'), std::pair(1'000, 'K')}) {
        if (money >= 10 * unit) return fmt::format("{}{}", money / unit, letter);
        if (money >= unit) return fmt::format("{}.{}{}", money / unit, money / (unit / 10) % 10, letter);
    }
    return std::to_string(money);
}

NoticeList ParseNotices(std::string_view list) {
    enum Line { TITLE, DATE, GENRE, TEXT, REWARD, PRIORITY, LINES_PER_NOTICE };
    const List<std::string> lines = SplitLines(list);
    // SplitLines returns at least one line, so lines[0] exists even for an empty reply. A first
    // line that is no number counts as 0.
    const int count = std::clamp(ParseInteger(lines[0]).value_or(0), 0, OfficialNoticeData::MOST_SHOWN);

    NoticeList notices{List<OfficialNoticeData>(count)};
    for (int at = 1; notices.filled < count && lines.has(at + PRIORITY); at += LINES_PER_NOTICE) {
        const auto genre = ParseInteger(lines[at + GENRE]), reward = ParseInteger(lines[at + REWARD]),
                   priority = ParseInteger(lines[at + PRIORITY]);
        if (!genre || !reward || !priority) break;
        notices.entries[notices.filled++] = {lines[at + TITLE], lines[at + DATE], static_cast<std::uint8_t>(*genre),
                                             lines[at + TEXT],  *reward,          static_cast<std::uint8_t>(*priority)};
    }
    return notices;
}

List<std::string> SplitLines(std::string_view reply) {
    // An empty reply gives one empty line, and a closing newline leaves an empty last one.
    List<std::string> lines(1);
    for (const char byte : reply) {
        if (byte == '\n')
            lines.emplace_back();
        else
            lines.back() += byte;
    }
    return lines;
}

std::optional<int> ParseInteger(std::string_view line) {
    int number = 0;
    const auto [end, error] = std::from_chars(line.begin(), line.end(), number);
    // from_chars stops at the first character it cannot use, so the comparison with the end
    // refuses "12a". Empty lines and numbers too large for an int come back as errors.
    if (error != std::errc() || end != line.end()) return std::nullopt;
    return number;
}
