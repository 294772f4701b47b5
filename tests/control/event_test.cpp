/*
 * Drives the game's event layer with scripts and direct calls, and checks the pace of commands,
 * the flags and goods they give, and the talk window with its texts. Scripts come from the
 * test_control file or are put together from raw words by StartWords, which has them set a flag as
 * their last act. FramesToEnd then waits for that flag. A script runs only while frames run, so
 * effects that must come at once are checked with no frame in between.
 */
#include "control/room_test.h"
#include "control/talk_window.h"
#include "room/room_registry.h"

namespace {

// StartWords and FramesToEnd belong together: the first clears MARK and starts the script, the
// second plays until the script has set it again.
class EventLayerTest : public RoomTest {
protected:
    // The flag a raw script sets when it gets to its end. A tested script must not set it by
    // itself.
    static constexpr int MARK = 5000;

    /// Starts a script of raw words, which sets MARK at its end: for what the script compiler refuses.
    static void StartWords(std::vector<int> words) {
        words.insert(words.begin(), 0); // no blocks
        words.insert(words.end(), {EV_EF_ON, MARK, EV_FINISH});
        // The last byte is the length of the words in bytes, two for each. As it is a single byte,
        // a script can have 127 words at most, counting the 0 in front and the three at the end.
        Bytes file{1, 'X', '\n', 0, 0, 0, 7, 0, static_cast<std::uint8_t>(words.size() * 2)};
        for (const int word : words) {
            // High byte first. Negative operands keep their sign: -50 is written as 0xFF, 0xCE.
            file.push_back(static_cast<std::uint8_t>(word >> 8));
            file.push_back(static_cast<std::uint8_t>(word));
        }
        // An earlier script has left the flag set, and FramesToEnd would take that for the end of
        // this one.
        GP::gEvt->ms_EV_EF_OFF(MARK);
        GP::gEvt->openEventFile("Events/words", file);
        GM->SetGameEventer("words", "X", EVENT_DISPLAY_NONE, true);
    }

    /// The frame in which the script reaches its end; 0 when it is still waiting after ten.
    int FramesToEnd() {
        // The frame is played before the flag is looked at, so 1 means that the script ran through
        // in its first frame.
        for (int frame = 1; frame <= 10; ++frame) {
            player.runFrames();
            if (GP::gEvt->checkFlag(MARK)) return frame;
        }
        return 0;
    }

    // Ten frames are played whether or not the script has ended by then; the caller checks what it
    // did.
    void RunScript(const std::string& name) {
        GM->SetGameEventer("test_control", name, EVENT_DISPLAY_NONE, true);
        player.runFrames(10);
    }
};

TEST_F(EventLayerTest, CommandsReadTheirOperandsAndKeepTheirPace) {
    struct Case {
        std::vector<int> words;
        int frames, framesWhileSkipping;
    };
    // A command that lets the next one follow in the same frame gives 1, one that ends the turn
    // gives 2, and one still waiting gives 0. The row with two commands that each end the turn
    // gives 3. A command that read too many or too few operands would throw the reading of the
    // closing words out of step, so the count checks that too.
    const Case cases[] = {
        {{EV_TT_GROWUP}, 2, 2},
        {{EV_Q_EF_ON, 5}, 1, 1},
        {{EV_PLAY_SE, SE_COIN}, 1, 1},
        {{EV_ADD_MONEY, 1}, 1, 1},
        {{EV_BG_QUAKE, 1}, 2, 1},
        {{EV_BG_FLASH, 0, 1}, 2, 1},
        {{EV_BG_FLASH_IN, 0, 0}, 2, 2},
        {{EV_BG_LIGHT, 0, 1}, 1, 1},
        {{EV_MESSAGE, 0, -50, 3}, 2, 1},
        {{EV_WAIT_CLOSE}, 2, 2},
        {{EV_WAIT_S_MES}, 0, 2},
        {{EV_WAIT_EPHASE, 10}, 0, 0},
        {{EV_WAIT_EPHASE, 11}, 2, 2},
        {{EV_WAIT_PROGRAM, 1}, 0, 0},
        {{EV_B_SWITCH, 2, 0}, 0, 0},
        {{EV_CHANGE_MESPOS, 1, 2, EV_CHANGE_MESSIZE, 3}, 3, 3},
        // Out of range: read, and nothing more.
        {{EV_B_SWITCH, 6, 0, 0, 0}, 2, 2},
        {{EV_BG_QUAKE, 6}, 2, 1},
        {{EV_PROGRAM, 110}, 2, 2},
        // Past the last command: no operand is read, nothing happens, and the turn ends.
        {{1097, EV_Q_EF_ON, 7}, 2, 2},
        {{1098, EV_Q_EF_ON, 7}, 2, 2},
        {{1099, EV_Q_EF_ON, 7}, 2, 2},
    };
    for (const Case& test : cases) {
        for (const bool isSkipping : {false, true}) {
            StartWords(test.words);
            // Set after the start and before the first frame, so the whole script runs under it.
            GP::gEvt->isSkipEventNow = isSkipping;
            EXPECT_EQ(FramesToEnd(), isSkipping ? test.framesWhileSkipping : test.frames)
                << "command " << test.words[0] << (isSkipping ? ", skipping" : "");
            // Some cases are still waiting here; they must give up their slot before the next
            // script starts.
            GP::gEvt->allEventerFinish();
            player.runFrames();
        }
    }
    // The operand 5 stands for flag 2005: EV_Q_EF_ON counts from 2000.
    EXPECT_TRUE(GP::gEvt->checkFlag(2005));
    EXPECT_TRUE(GP::gEvt->checkFlag(2007)) << "the command after an unlisted one is read as a command";
}

TEST_F(EventLayerTest, AReplayGivesNothing) {
    GP::gEvt->isDisableChangeFlag = true;
    RunScript("GRANTS");
    EXPECT_EQ(GM->player->haveMoney, 0);
    EXPECT_EQ(GM->player->haveExItemNumber, 0);
    EXPECT_EQ(GM->player->listupBattleNumber, 0);
    EXPECT_FALSE(GP::gEvt->checkFlag(2005));

    // The test does not clear isDisableChangeFlag, so it has to be gone after the first run. This
    // run also shows that the script does give something when it is no replay.
    RunScript("GRANTS");
    EXPECT_EQ(GM->player->haveMoney, 30);
    EXPECT_TRUE(GP::gEvt->checkFlag(2005));
}

TEST_F(EventLayerTest, AScriptThatGetsNoSlotChangesNothing) {
    // These scripts keep waiting, as the room stays in phase 10, so they hold all the slots.
    for (int slot = 0; slot < GEvent::EVENTER_MAX; ++slot) StartWords({EV_WAIT_EPHASE, 10});
    GM->SetGameEventer("test_control", "GREETING", EVENT_DISPLAY_BACKGROUND, true);
    // The background and the hidden menu button belong to the script's display mode. Set without a
    // script to end them, they would stay.
    EXPECT_EQ(GM->isOnEventGB, EVENT_DISPLAY_NONE);
    EXPECT_FALSE(GM->unloadsSOM->eventBG->activeSelf());
    EXPECT_TRUE(GM->objMG->menuButton->activeSelf());
}

TEST_F(EventLayerTest, TheBackKeyOnAHelpPageIgnoresTheValueOfAnEarlierTap) {
    constexpr int START_AUTO_DUTY = 10, CANCEL_TRANSFER = 11;
    for (const int value : {START_AUTO_DUTY, CANCEL_TRANSFER}) {
        StartWords({EV_WAIT_CLOSE_HELP});
        // Brings the script to its wait first, so that the value is already there when the back
        // key is pressed.
        player.runFrames();
        GM->gBtnValue = value;
        player.pressBack();
        // The key must still close the page; the two checks after it show that neither of the
        // actions behind the values was started.
        EXPECT_NE(FramesToEnd(), 0);
        EXPECT_EQ(GM->player->yOmakaseMode, 0);
        EXPECT_EQ(GM->eventPhase, 10);
    }
}

TEST_F(EventLayerTest, AFailingCommandEndsOnTheErrorScreen) {
    // Without this the player throws as soon as the error screen comes up.
    player.toleratesFailures = true;
    StartWords({EV_ENABLE_DOG_WORK, 99});
    // The script stops at the failing command, so its closing words never set MARK.
    EXPECT_EQ(FramesToEnd(), 0);
    EXPECT_EQ(engine().scene.currentName(), "Scene_ErrorDisp");
}

TEST_F(EventLayerTest, OnlyTypedNamesAreEscapedAndOnlyInMarkup) {
    GEvent& events = *GP::gEvt;
    events.SetReplaceString(REPLACE_DOG_FIRST, "<pname>");
    events.SetReplaceString(REPLACE_PLAYER, "a[%F");
    events.SetReplaceString(REPLACE_TERM24, "%is:100:x%ie");
    // The dog's name is itself a tag and is replaced in turn, which gives the player's name twice.
    // A tag with no string set gives "****".
    EXPECT_EQ(events.CheckReplaceStrings("<dog0> <pname> <day>"), "a[%F a[%F ****");
    // In a typed name '[' and '%' get a '%' in front, so "a[%F" becomes "a%[%%F" and is shown as
    // typed. The term is the game's own text, and its markup goes through unchanged.
    EXPECT_EQ(events.CheckReplaceMarkup("<pname> <term24>"), "a%[%%F %is:100:x%ie");
}

TEST_F(EventLayerTest, TalksShareAWindowWhosePlateFitsEachTitle) {
    GEvent& events = *GP::gEvt;
    events.ms_EV_SYSTEM_TALK("dedo", "one%w%F");
    const Ref<TalkWindow> window = events.messageObj->get<TalkWindow>();
    EXPECT_EQ(window->nameText->text, "Dudederav");
    const Rect usual = window->namePlate->bounds();

    const std::string wide = "WWWWWWWWWW";
    events.ms_EV_SYSTEM_TALK(wide, "two%w%F");
    // The same wide title again: the plate must be measured from its usual width, not from the one
    // it has grown to.
    events.ms_EV_SYSTEM_TALK(wide, "three%w%F");
    EXPECT_FLOAT_EQ(window->namePlate->bounds().x, usual.x);
    // Titles up to 300 wide fit the usual plate, and a wider one stretches it by the excess: 340
    // would add 40. The left edge stays where it is.
    EXPECT_FLOAT_EQ(window->namePlate->bounds().width, usual.width + GP::g->stringWidth(wide, 53) - 300);
    events.ms_EV_SYSTEM_TALK("dedo", "four%w%F");
    EXPECT_EQ(window->namePlate->bounds(), usual);

    // A window that is closed in the same frame must not take the next talk with it.
    events.ms_EV_KILL_MESSAGE();
    events.ms_EV_SYSTEM_TALK("five%w%F");
    player.runFrames(2);
    // The reference turns false once its window is destroyed, so the window found below is a new
    // one.
    EXPECT_FALSE(window);
    EXPECT_TRUE(events.hasMessageWindow());
}

TEST_F(EventLayerTest, TheGameFinishEndsTheEventerAndItsTextAtOnce) {
    GM->SetGameEventer("test_control", "GREETING", EVENT_DISPLAY_NONE, true);
    player.runFrames(3);
    ASSERT_TRUE(GP::gMes->isActive);
    // Noted while the text is playing, because the slot is needed again after the finish.
    const int slot = GP::gEvt->messagePlayEventer;
    ASSERT_TRUE(GP::gEvt->isEventActive[slot]);

    EXPECT_TRUE(GP::gEvt->ms_EV_FINISH());
    // No frame has run since the finish, so the text and the slot must be cleared by the call
    // itself. The window may take the two frames below to go.
    EXPECT_FALSE(GP::gMes->isActive);
    EXPECT_FALSE(GP::gMes->isDraw);
    EXPECT_FALSE(GP::gEvt->isEventActive[slot]);
    player.runFrames(2);
    EXPECT_FALSE(GP::gEvt->hasMessageWindow());
    EXPECT_EQ(GP::gEvt->activeEventCount, 0);
}

} // namespace
