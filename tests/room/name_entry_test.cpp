/*
 * Drives renaming from SetInputName through the keyboard to the stored name, for dogs, a guest and
 * the player. Most tests go through Enter, which ends the entry as well; the others type straight
 * into the engine's keyboard, so the entry stays open until they tap a button or hide the
 * keyboard. Names lose unusable characters first and are then cut to a limit that depends on the
 * current language. SetInputName must come before typing, and frames must run before a result is
 * checked.
 */
#include "control/gevent.h"
#include "control/room_test.h"
#include "frame/services.h"
#include "room/entry_phases.h"

namespace {

class NameEntryTest : public RoomTest {
protected:
    // Opens the entry, types and lets two frames pass. No tap on keyboardDone is needed, since
    // player.type finishes the entry too, unlike keyboard.type.
    void Enter(int target, bool isRename, const std::string& typed) {
        GM->SetInputName(target, ROOM_IDLE, isRename);
        EXPECT_TRUE(GM->isNonReset);
        player.type(typed);
        player.runFrames(2);
    }
};

TEST_F(NameEntryTest, NamesAreCleanedAndCut) {
    // Order matters: the third case leaves ten letters behind, and the fourth expects to find them
    // again. The markup-like "a[%F" must also pass through CheckReplaceStrings unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Rex🐕\uE000", "Rex"},
        {"a[%F", "a[%F"},
        {"iiiiiiiiiiii", "iiiiiiiiii"},
        {"🐕", "iiiiiiiiii"}, // nothing is left, so the name stays
    };
    for (const auto& [typed, stored] : cases) {
        Enter(0, true, typed);
        EXPECT_EQ(GM->dogStatus[0].name, stored);
        EXPECT_EQ(GP::gEvt->CheckReplaceStrings("<dog0>"), stored);
    }
    EXPECT_FALSE(GM->isNonReset);
}

TEST_F(NameEntryTest, WhatANameDropsTakesNoRoomWhileItIsTyped) {
    // Cleaning has to precede cutting. With a limit of five, cutting the first text first would
    // keep あい🐕うえ and store only four characters instead of あいうえお.
    const std::pair<std::string, std::string> cases[] = {
        {"あい🐕うえおか", "あいうえおか"},
        {"\uE000あいうえおか🐕", "あいうえおか"},
        {"Re🐕🐾xiiiiiiiii", "Rexiiiiiiiii"},
        {"Rex\uF8FFiiiiiiiii", "Rexiiiiiiiii"},
    };
    for (const Language language : {Language::Japanese, Language::English}) {
        setCurrentLanguage(language);
        for (const auto& [withDropped, without] : cases) {
            Enter(0, true, without);
            const std::string expected = GM->dogStatus[0].name;
            Enter(0, true, withDropped);
            EXPECT_EQ(GM->dogStatus[0].name, expected) << withDropped;
        }
    }
}

TEST_F(NameEntryTest, OnlyEnglishNamesAreCutByWidth) {
    // Eight letters are under the limit of ten, so only the width can shorten them: the stored
    // name stays below 300 and one more W reaches it. Japanese counts characters, so seven become
    // five.
    Enter(0, true, "WWWWWWWW");
    const std::string name = GM->dogStatus[0].name;
    EXPECT_LT(GP::g->stringWidth(name, 58), 300);
    EXPECT_GE(GP::g->stringWidth(name + "W", 58), 300);

    setCurrentLanguage(Language::Japanese);
    Enter(0, true, "あいうえおかき");
    EXPECT_EQ(GM->dogStatus[0].name, "あいうえお");
}

TEST_F(NameEntryTest, TheKeyboardKeepsWhatTheNameKeeps) {
    // Typed, composed, or both: the part that the field does not strike through is the name that is stored, and
    // that is what the limit keeps of the whole.
    const std::pair<std::string, std::string> cases[] = {
        {"", "山田太郎犬の空け"}, {"WWWWWWWW", ""}, {"Rex", "WWWWWWW"}, {"🐕W", "WWWWWWWWW"}, {"Pochi", "ko"},
    };
    Keyboard& keyboard = engine().keyboard;
    for (const Language language : {Language::English, Language::Japanese}) {
        setCurrentLanguage(language);
        for (const auto& [typed, composing] : cases) {
            SCOPED_TRACE(typed + composing);
            GM->SetInputName(0, ROOM_IDLE, true);
            keyboard.type(typed);
            keyboard.compose(composing, -1);
            player.runFrames(2);
            // Read before the tap on keyboardDone, while the composition is still open.
            // compositionKept counts characters, hence the detour through UTF-32: five bytes of
            // UTF-8 would end inside the second kanji.
            const std::string unstruck =
                keyboard.text() + toUtf8(toUtf32(composing).substr(0, keyboard.compositionKept()));
            player.tap(Target("keyboardDone"));
            player.runFrames(2);
            ASSERT_FALSE(GM->isRenaming);
            EXPECT_EQ(GM->dogStatus[0].name, NameEntry::CheckUseMoji(unstruck));
            const int limit = language == Language::English ? 10 : 5;
            EXPECT_EQ(GM->dogStatus[0].name, NameEntry::NameLimit(NameEntry::CheckUseMoji(typed + composing), limit));
        }
    }
}

TEST_F(NameEntryTest, AnEmptyEntryGivesTheDefaultName) {
    GM->guestGiftData[3].guestDefName = "A name much too long to type";
    // GUEST_ID_BASE + 3 addresses guest 3. The default name is stored whole, although a typed name
    // of that length would be cut.
    Enter(GUEST_ID_BASE + 3, true, "");
    EXPECT_EQ(GM->guestStatus[3].name, "A name much too long to type");
    Enter(1, false, "");
    EXPECT_EQ(GM->dogStatus[1].name, DogStatus::dogDefName[1].str());
}

TEST_F(NameEntryTest, CancelKeepsTheNameAndAHiddenKeyboardComesBack) {
    GM->dogStatus[0].name = "Pochi";
    GM->SetInputName(0, ROOM_IDLE, true);
    engine().keyboard.type("Rexxxxxxxxxxxx");
    EXPECT_EQ(engine().keyboard.text(), "Rexxxxxxxx"); // the limit holds while typing
    player.tap(Target("keyboardCancel"));
    player.runFrames(2);
    EXPECT_FALSE(GM->isRenaming);
    EXPECT_EQ(GM->dogStatus[0].name, "Pochi");
    // After the cancel button the entry is over, so a tap on the room must not bring the keyboard
    // back.
    player.tapAt({0, 700});
    player.runFrames(2);
    EXPECT_FALSE(engine().keyboard.visible());

    // Hidden as by a phone's back key, it waits for the next tap.
    GM->SetInputName(0, ROOM_IDLE, true);
    engine().keyboard.type("Rex");
    // Ends the keyboard without the cancel button. The game must stay in renaming and keep "Rex"
    // for when the keyboard returns.
    engine().keyboard.finish(Keyboard::Status::Canceled);
    player.runFrames(5);
    EXPECT_TRUE(GM->isRenaming);
    player.tapAt({0, 700});
    player.runFrames(2);
    player.tap(Target("keyboardDone"));
    player.runFrames(2);
    EXPECT_EQ(GM->dogStatus[0].name, "Rex");
}

TEST_F(NameEntryTest, TheKeyboardComesBackUntilThePlayerHasAName) {
    // The player gets no default name: after an empty entry the keyboard is open again, and hiding
    // it only postpones the entry until the next tap, with "Mi" still in the field.
    Enter(RENAME_PLAYER, false, "");
    EXPECT_TRUE(engine().keyboard.visible());

    engine().keyboard.type("Mi");
    engine().keyboard.finish(Keyboard::Status::Canceled);
    player.runFrames(5);
    EXPECT_FALSE(engine().keyboard.visible());
    player.tapAt({0, 700});
    player.runFrames(2);
    EXPECT_TRUE(engine().keyboard.visible());
    EXPECT_EQ(engine().keyboard.text(), "Mi");
}

} // namespace
