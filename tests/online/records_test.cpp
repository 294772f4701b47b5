/*
 * Checks the text formats shared with the server: shortened money, query strings built from a save
 * record, the line-based notice list and HTML entities. Each test feeds plain values to these
 * functions and needs neither a server nor a running game.
 */
#include "online/server_records.h"
#include "platform/url.h"

#include <gtest/gtest.h>

TEST(ServerRecords, MoneyIsShortenedWithoutRounding) {
    // Digits are cut, not rounded: 9999 gives 9.9K and 999'999 stays 999K. One decimal is kept
    // below ten units and none from there on.
    const std::pair<int, const char*> cases[] = {{999, "999"},        {1000, "1.0K"},     {9999, "9.9K"},
                                                 {10'000, "10K"},     {999'999, "999K"},  {1'250'000, "1.2M"},
                                                 {9'999'999, "9.9M"}, {25'000'000, "25M"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(ShortenMoney(money), text);
}

TEST(ServerRecords, QueriesKeepTheirKeysAndEscapeTheirValues) {
    const ServerSaveData record{"f.sav", "ID", "A&B=あ", "1.0", "4/7 9:00", "1.2K", "3", 5, 2, -1};
    EXPECT_EQ(record.GetPostStr(), "ufname=f.sav&udname=ID&upname=A%26B%3D%E3%81%82&uver=1.0&udate=4%2F7%209%3A00"
                                   "&umoney=1.2K&utoku=3&udogs=5&uboss=2&udbid=-1");
    // A review sends XXX for the file name, leaves out upname and keeps the key of an empty value.
    // The plus must become %2B, as a bare one can be read as a space.
    EXPECT_EQ(record.GetPostReviewStr("ME", "a+\nb", ""), "ufname=XXX&udname=ME&uver=1.0&udate=4%2F7%209%3A00"
                                                          "&umoney=1.2K&utoku=3&udogs=5&uboss=2&udbid=-1"
                                                          "&udtext=a%2B%0Ab&ukisyu=");
}

TEST(ServerRecords, NoticesKeepTheirAnnouncedCountAndStopFillingAtTheFirstBadOne) {
    // Starts with a line break so that it can follow the count directly. The genre 257 is read
    // back as 1, as a byte would hold it.
    const std::string good = "\ntitle\ndate\n257\ntext\n10\n2";
    // Count is capped at three and sizes the list; filled tells how many entries were really read.
    // A genre that is no number stops the reading, even with a good notice after it.
    const std::tuple<std::string, int, int> cases[] = {{"5" + good + good + good + good + good, 3, 3},
                                                       {"1" + good + good, 1, 1},
                                                       {"2" + good + "\ntitle\ndate", 2, 1},
                                                       {"3" + good + "\nt\nd\nweb\nx\n0\n0" + good, 3, 1},
                                                       {"3", 3, 0},
                                                       {"0", 0, 0},
                                                       {"-1" + good, 0, 0},
                                                       {"1\r" + good, 0, 0},
                                                       {"", 0, 0}};
    for (const auto& [list, count, filled] : cases) {
        const NoticeList notices = ParseNotices(list);
        EXPECT_EQ(notices.entries.count(), count) << list;
        EXPECT_EQ(notices.filled, filled) << list;
    }
    const NoticeList cut = ParseNotices("2" + good);
    EXPECT_EQ(cut.entries[0].genre, 1);
    EXPECT_EQ(cut.entries[1].title, "");
}

TEST(ServerRecords, EntitiesAreDecodedOnceAndBadOnesStay) {
    EXPECT_EQ(decodeEntities("&amp;lt; &#48;&#x3042;&quot;"), "&lt; 0あ\"");
    // An unknown name, missing digits, a surrogate, a number beyond Unicode, a stray letter and a
    // missing semicolon: each stays as written.
    const std::string bad = "R&D; &#; &#xD800; &#99999999; &#1x; & &amp";
    EXPECT_EQ(decodeEntities(bad), bad);
}
