/*
 * Plays the game's online screens by taps and checks what a player would hear and what state is
 * left behind. The fixture scripts a server on which upload, registration and lookup succeed, and
 * a test then changes an answer, holds a path or fills the disk before the tap that sends the
 * request. Paths without an answer get 404, so deletes fail unless a test answers them. The checks
 * compare the talks with the save file, the transfer phase and the last request the server
 * received.
 */
#include "online/ads.h"
#include "online/connect_screen.h"
#include "online/modem.h"
#include "online/online_test.h"
#include "playthrough/test_server.h"
#include "room/room_view.h"

namespace {

const std::string ERROR_TALK = "Unable to connect";
// A download that this disk would not take is not the connection's fault.
const std::string DISK_FULL_TALK = "The disk is full.";

class FlowTest : public OnlineTest {
protected:
    FlowTest() {
        server.Answer("upload_users.php", "0");
        server.Answer("upload_data.php", "42");
        // A found record is a 1 and then the file's name, which makes the download ask for a path
        // ending in /image.
        server.Answer("userdata_getsavefile.php", "1\nimage");
        server.Answer("/image", image);
    }
    void OpenConnectScreen() { Tap({"BTN_MENU:99", "BTN_MENU:7"}); }
    // Returns without waiting for a reply; callers follow it with Hear, which waits for the talk.
    void Upload() {
        OpenConnectScreen();
        Tap({"BTN_SELECT:12", "BTN_SELECT:20", "BTN_CLOSE_HELP"});
    }
    void TypeCode() {
        Tap({"codeField1"});
        player.type("K7RM2XH9");
    }
    void Download() {
        Tap({"loadButton"});
        Hear("Transfer data found");
        Tap({"BTN_YES"});
    }
    // Fails writes alone, so reads still work. Passing false installs a hook that fails nothing.
    static void FillDisk(bool isFull) {
        engine().files.injectFailure = [=](auto operation, auto) {
            return isFull && operation == DataFolder::Operation::Write;
        };
    }

    // Initialised after the base class has the room running, which ImageWith needs, and before the
    // constructor body that serves it.
    const std::string image = ImageWith(777);
};

TEST_F(FlowTest, ADownloadThatFailsLeavesBothSavesAlone) {
    OpenConnectScreen();
    Tap({"BTN_SELECT:12", "BTN_SELECT:21"});
    TypeCode();
    const Bytes before = SaveFile();
    const auto expectHarmless = [&](const std::string& talk) {
        Download();
        Hear(talk);
        // Hear empties what was heard first, so this judges the latest talk alone: a full disk
        // must not also be blamed on the connection.
        EXPECT_EQ(containsText(player.heard, ERROR_TALK), talk == ERROR_TALK);
        EXPECT_TRUE(SaveFile() == before);
        // A delete sent after the download would have replaced this as the last request.
        EXPECT_TRUE(server.LastTarget().ends_with("/image")) << "something was deleted";
        EXPECT_FALSE(GM->isNonReset);
        EXPECT_TRUE(GM->isAutoSaveOK);
    };
    FillDisk(true);
    expectHarmless(DISK_FULL_TALK);
    FillDisk(false);
    // The server notes the request before it waits, so the check of the last target still works.
    // The error must come while the reply is held, as Release follows later.
    server.Hold("/image");
    expectHarmless(ERROR_TALK);
    server.Release();

    // That both deletes fail does not matter.
    Download();
    // Waits without tapping the talk away, which shows that the new save is on disk before the
    // player answers. The purse is compared after the talk, once the game is idle again.
    player.waitUntil([] { return GP::gMes->isActive; }, "the last talk");
    EXPECT_TRUE(AsText(SaveFile()) == image);
    EXPECT_TRUE(server.LastTarget().ends_with("remove_userfile.php?remfile=image"));
    player.talk();
    WaitUntilIdle();
    EXPECT_EQ(GM->player->haveMoney, 777);
}

TEST_F(FlowTest, AFirstStartThatCannotWriteDeletesNothing) {
    player.switchDevice("B");
    player.start();
    player.talk();
    Tap({"BTN_USE"});
    TypeCode();
    FillDisk(true);
    Tap({"loadButton"});
    Hear(DISK_FULL_TALK);
    EXPECT_FALSE(containsText(player.heard, ERROR_TALK));
    // With no delete sent after the download, the player can free some space and press the load
    // button again.
    EXPECT_TRUE(server.LastTarget().ends_with("/image"));
    EXPECT_TRUE(player.canTap(Target("loadButton")));
}

TEST_F(FlowTest, AFailedRegisterGoesBackToAMenuThatWorks) {
    // The file itself is still accepted; it is the registration after it that is refused.
    server.Answer("upload_data.php", "-1");
    Upload();
    Hear(ERROR_TALK);
    EXPECT_FALSE(GP::gEvt->hasMessageWindow());
    EXPECT_EQ(GM->player->trasferPhase, TRANSFER_NONE);
    EXPECT_FALSE(GM->isNonReset);
    EXPECT_TRUE(player.canTap(Target("BTN_SELECT:20")));
}

TEST_F(FlowTest, ACancelHoldsOnceTheRecordIsGone) {
    Upload();
    Hear("Upload complete");
    EXPECT_FALSE(GM->RoomView().modem->isConnecting);
    // The record's delete now succeeds while the file's still gets 404, so the cancel ends in an
    // error talk although the code is already gone. The restart below must find the cancel in what
    // was saved.
    server.Answer("userdata_remove.php", "");
    Tap({"stopTransfer", "BTN_YES"});
    Hear(ERROR_TALK);
    EXPECT_FALSE(GM->isNonReset);

    player.kill();
    player.start();
    WaitUntilIdle();
    EXPECT_EQ(GM->player->trasferPhase, TRANSFER_CANCELLED);
}

TEST_F(FlowTest, LeavingDuringACancelDoesNotMakeItATransfer) {
    Upload();
    Hear("Upload complete");
    server.Answer("userdata_remove.php", "");
    server.Answer("remove_userfile.php", "");
    server.Hold("userdata_remove.php");
    Tap({"stopTransfer", "BTN_YES"});
    player.waitUntil([] { return GM->eventPhase == TRANSFER_CANCEL_RECORD; }, "the delete");

    // Set before the release, so a lookup made after it finds no record. That alone must not be
    // taken for a transfer completed elsewhere, since the game's own cancel removed it.
    server.Answer("userdata_getsavefile.php", "0");
    server.Release();
    player.goAway(60);
    Hear("引継ぎ処理を中断しました");
    EXPECT_EQ(GM->player->trasferPhase, TRANSFER_CANCELLED);
    EXPECT_FALSE(GM->isNonReset);
}

TEST_F(FlowTest, ANoticeOpensOnlyWebAddresses) {
    // Here the 0 after the date goes with an address in the next line. A file: address must end in
    // the error talk and leave the list usable.
    server.Answer("read_notice_en.php", "1\ntitle\ndate\n0\nfile:///etc/passwd\n0\n0");
    OpenConnectScreen();
    Tap({"BTN_SELECT:0"});
    EXPECT_EQ(GM->eventPhase, CONNECT_ERROR_TALK);
    Hear(ERROR_TALK);
    EXPECT_FALSE(GP::gEvt->hasMessageWindow());
    EXPECT_TRUE(player.canTap(Target("BTN_SELECT:0")));
}

TEST_F(FlowTest, FeedbackKeepsWhatWasTypedAndSendsItWhole) {
    const TestServer real;
    // Replaces the scripted server with a real one, so the text is compared after its whole way
    // through the query and into the database.
    Setting("server.address", real.address());
    OpenConnectScreen();
    Tap({"BTN_SELECT:10", "commentArea"});
    // These 12 characters have meanings in URLs or SQL, and %41 must not turn into A. With 388
    // more of one UTF-16 unit each, the text is exactly 400 long, and what is typed beyond that is
    // dropped.
    std::string comment = "a&b=c+%41\n'?";
    while (utf16Length(comment) < 400) comment += "犬";
    engine().keyboard.type(comment + "too much");
    engine().keyboard.finish(Keyboard::Status::Canceled);
    player.runFrames(5);
    EXPECT_EQ(GM->eventPhase, FEEDBACK_TYPING); // until the keyboard is back and done
    player.tapAt({0, 0});
    Tap({"keyboardDone"});
    EXPECT_EQ(GM->eventPhase, FEEDBACK_FORM);
    // The counter may run past the 300 it shows.
    EXPECT_EQ(ConnectScreen().inputUserText->get<GOD_ReviewCount>()->mojilimit->text, "<color=#C41E1E>400</color>/300");

    Tap({"commentArea"});
    engine().keyboard.type("not this");
    Tap({"keyboardCancel"});
    EXPECT_EQ(GM->eventPhase, FEEDBACK_FORM);
    Tap({"sendButton", "BTN_YES"});
    Hear("has been sent");
    Tap({"BTN_SELECT:10", "deviceSwitch", "sendButton", "BTN_YES"});
    Hear("has been sent");
    EXPECT_EQ(real.ask("feedback", "SELECT comment FROM feedback"), comment);
    // The first comment carries the device and the second, sent after the switch was tapped, an
    // empty string. A NULL would leave no trailing bar, because group_concat skips it.
    EXPECT_EQ(real.ask("feedback", "SELECT group_concat(device, '|') FROM feedback"), "Linux\ndesktop|");
}

TEST_F(FlowTest, ACodeFieldTakesCapitalsAndKeepsItsCodeWhenTheKeyboardIsCancelled) {
    OpenConnectScreen();
    Tap({"BTN_SELECT:12", "BTN_SELECT:21", "codeField1"});
    // Nine characters go in; the field keeps eight, in capitals, and drops the z.
    engine().keyboard.type("k7rm2xh9z");
    Tap({"keyboardDone"});
    const Ref<Label> field = SceneNode::findActive("codeField1/typed")->get<Label>();
    EXPECT_EQ(field->text, "K7RM2XH9");

    Tap({"codeField1"});
    // The keyboard opens blank although the field holds a code, so cancelling has to leave the
    // label as it was.
    EXPECT_EQ(engine().keyboard.text(), "");
    engine().keyboard.type("zz");
    Tap({"keyboardCancel"});
    EXPECT_EQ(field->text, "K7RM2XH9");

    // Hidden without an answer, it comes back on the next tap with what was typed, and no limit.
    Tap({"codeField1"});
    engine().keyboard.type("ab");
    engine().keyboard.finish(Keyboard::Status::Canceled);
    player.runFrames(5);
    player.tapAt({0, 0});
    engine().keyboard.type("cdefghij");
    Tap({"keyboardDone"});
    EXPECT_EQ(field->text, "ABCDEFGHIJ");
}

TEST_F(FlowTest, AnAdThatCannotBeShownIsReplaced) {
    AdsManager& ads = *GM->unloadsSOM->adsManager;
    ASSERT_TRUE(ads.checkOnReady());
    Setting("network.offline", "true");
    ads.ShowAd();
    EXPECT_FALSE(ads.checkOnShowing() || ads.checkOnReady());

    Setting("network.offline", "false");
    ads.LoadAd();
    // Gives the new ad frames to load in; showing the failed one left nothing ready.
    player.runFrames(2);
    ads.ShowAd();
    Tap({"adDone"});
    EXPECT_TRUE(ads.checkOnComplete());
}

TEST_F(FlowTest, TheFoodNotificationComesAtItsTime) {
    struct Case {
        // A case without a delay expects no notification.
        int charge, secondsSincePlay, notice;
        std::optional<int> delay;
    };
    GM->player->playerName = "{Aoi}";
    // A charge lasts 300 seconds: 12 * 300 - 1000 = 2600. With 30 seconds left the notice comes at
    // 45, and with none left, no charge or notices off it does not come.
    for (const Case each : {Case{12, 1000, 1, 2600}, {1, 270, 1, 45}, {1, 300, 1}, {0, -500, 1}, {12, 0, 0}}) {
        GM->player->foodCharge = each.charge;
        GM->player->lastPlayTimeSec = GP::gSys->currentTimeSec() - each.secondsSincePlay;
        GM->player->notice = each.notice;
        GM->localPushMag->Set();
        // Shifts add up, so the two calls below look one second before the due time and then right
        // at it.
        const auto shownAfter = [](int seconds) {
            engine().clock.shift(seconds);
            for (const auto& work : engine().backgroundWork) work();
            return engine().desktop.notifications.count();
        };
        // From the second case on, 0 also requires that the previous case's notification is gone.
        EXPECT_EQ(shownAfter(each.delay.value_or(9999) - 1), 0);
        ASSERT_EQ(shownAfter(1), each.delay ? 1 : 0);
        if (each.delay) {
            EXPECT_TRUE(engine().desktop.notifications[0].text.ends_with("around, {Aoi}!\""));
        }
    }
}

} // namespace
