/*
 * Checks the parser for backup lists and the board that loads and makes backups, against a
 * scripted server. SaveBoardTest scripts the list before the board is opened, taps through the
 * buttons and reads the outcome from the shared banner text. Replies can be replaced between taps,
 * so one test can run through several outcomes.
 */
#include "debug/displays.h"
#include "online/online_test.h"

namespace {

// A record is twelve lines, and the ID is the tenth.
std::string Backup(const std::string& id) {
    return "Aoi\nDATA_x\nimage\ntoday\n1.0\n5\n6\n3\n1\n" + id + "\nmemo\n0\n";
}

TEST(BackupList, IsReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseBackups("0").value().size(), 0);
    EXPECT_EQ(ParseBackups("2\n" + Backup("3") + Backup("12")).value()[1].dbID, 12);
    // The count must match the records that follow. The last one is chosen for overflow: 357913942
    // * 12 is 4294967304, which wraps to 8 in 32 bits, fewer than the twelve lines present.
    for (const std::string& list : List<std::string>{"", "<html>", "-1\n", "2\n" + Backup("3"), "1\n" + Backup("x"),
                                                     "2147483647\n" + Backup("3"), "357913942\n" + Backup("3")})
        EXPECT_FALSE(ParseBackups(list)) << list;
}

class SaveBoardTest : public OnlineTest {
protected:
    SaveBoardTest() {
        server.Answer("read_savelist.php", "2\n" + Backup("12") + Backup("3"));
        GM->CheckDebugCommand("barkpen_probe_3961");
    }
    void AwaitBanner(const std::string& text) {
        player.waitUntil([&] { return GM->unloadsSOM->sysMesText->text == text; }, text);
        // Cleared so that a later wait for the same text can't be met by the old banner.
        GM->unloadsSOM->sysMesText->text = "";
    }
    void Load() { Tap({"loaddataButton#1", "BTN_YES"}); }
};

TEST_F(SaveBoardTest, AMalformedListIsAFailedRequest) {
    server.Answer("read_savelist.php", "9\nAoi");
    Tap({"testButton", "BTN_DEBUGGER:1500"});
    AwaitBanner("Failed to access database.");
    WaitUntilIdle();
}

TEST_F(SaveBoardTest, ANewBackupIsNumberedAfterTheHighestAndAFailedRecordIsTold) {
    Setting("server.prefix", "other");
    server.Answer("upload.php", "0");
    Tap({"testButton", "BTN_DEBUGGER:1500", "newBackupButton", "BTN_YES"});
    AwaitBanner("アップロードに成功しましたが\nデータベースの更新に失敗");
    EXPECT_TRUE(server.LastTarget().starts_with("/fenwol/other/data_write.php?"));
    // The highest ID is 12, though it comes first in the list, so the new number is 13.
    EXPECT_NE(server.LastTarget().find("DATA_0013"), std::string::npos);
}

TEST_F(SaveBoardTest, OnlyASaveThatReachesTheDiskRestartsTheGame) {
    const std::string image = ImageWith(777);
    Tap({"testButton", "BTN_DEBUGGER:1510"});
    // Right length but wrong content, so the size alone doesn't decide.
    server.Answer("/image", std::string(image.size(), 'x'));
    Load();
    AwaitBanner("データのダウンロードに失敗");

    server.Answer("/image", image);
    engine().files.injectFailure = [](auto operation, auto) { return operation == DataFolder::Operation::Write; };
    Load();
    AwaitBanner("データのダウンロードに失敗");
    engine().files.injectFailure = nullptr;
    EXPECT_TRUE(GM->isAutoSaveOK);

    server.Hold("/image");
    Load();
    AwaitBanner("タイムアウト");
    server.Release();

    // The try after a timeout has its full time again.
    Load();
    AwaitBanner("ダウンロード成功\nアプリを再起動します");
    EXPECT_TRUE(AsText(SaveFile()) == image);
}

TEST_F(SaveBoardTest, TheServerCheckWritesAfterItHasRead) {
    server.Answer("test_read2.php", "up<br>a&amp;b");
    const NodeRef node = GP::gSys->createPrefab("eventOnList", 0, 0, 0, true, nullptr);
    const Ref<GOD_phpChecker> checker = node->add<GOD_phpChecker>();
    checker->dispText = node->add<Label>();
    // The write is requested after the read, so by now the read's text is on the label.
    player.waitUntil([&] { return server.LastTarget().find("test_write.php?name=%EF%BD%86") != std::string::npos; },
                     "the write");
    EXPECT_EQ(checker->dispText->text, "up\na&b");
}

} // namespace
