/*
 * Checks the engine's file access, folder lock, settings and on-screen keyboard, mostly at their
 * limits and on bad input. The file tests make the disk fail or stretch files to huge lengths, and
 * look at what is left behind as well as at the result. The keyboard tests type past the limit and
 * compare the text that was kept.
 */
#include "support/test_engine.h"

#include <fstream>

namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, AFailedReplaceKeepsTheOldFileAndNamesCannotLeaveTheFolder) {
    DataFolder& files = running.files;
    ASSERT_TRUE(files.replace("file", Bytes{1, 2}));
    files.injectFailure = [](DataFolder::Operation operation, const std::string&) {
        return operation == DataFolder::Operation::Write;
    };
    EXPECT_FALSE(files.replace("file", Bytes{3, 4}));
    EXPECT_EQ(files.read("file", 2), Bytes({1, 2}));
    // A failed replace leaves no half-written file of another name beside the old one.
    EXPECT_EQ(files.list(""), List<std::string>{"file"});

    // With the injected failure gone, the refusal below can only come from the name.
    files.injectFailure = nullptr;
    EXPECT_FALSE(files.write("../outside", Bytes{1}));
}

TEST_F(ServicesTest, AFileLongerThanItsKindCanBeIsRefusedUnread) {
    DataFolder& files = running.files;
    ASSERT_TRUE(files.write("file", Bytes(100, 7)));
    struct Case {
        // The limit itself is still accepted: 100 bytes pass and 101 give EFBIG.
        std::uintmax_t length;
        int error;
    };
    // Ten gigabytes that take no room on the disk: reading them would take the memory and the time.
    for (const Case& each : {Case{100, 0}, {101, EFBIG}, {std::uintmax_t{10} << 30, EFBIG}}) {
        SCOPED_TRACE(each.length);
        std::filesystem::resize_file(files.pathOf("file"), each.length);
        int error = 0;
        const std::optional<Bytes> bytes = files.read("file", 100, &error);
        EXPECT_EQ(error, each.error);
        EXPECT_EQ(bytes.has_value(), each.error == 0);
        EXPECT_EQ(readFile(files.pathOf("file"), 100).has_value(), each.error == 0);
        EXPECT_EQ(files.copy("file", "copy", 100), each.error == 0);
        EXPECT_EQ(files.exists("copy"), each.error == 0);
        // Without this, the copy made in the case of 100 bytes would still exist when the next
        // case checks that a refused copy leaves none.
        files.remove("copy");
    }
    int error = 0;
    ASSERT_TRUE(files.makeFolder("folder"));
    EXPECT_FALSE(files.read("folder", 100, &error));
    EXPECT_EQ(error, EISDIR);
}

TEST_F(ServicesTest, ASecondCopyCannotLockTheDataFolder) {
    // The members of one declaration are built from left to right, so the first gets the lock, and
    // the second is refused even within the same process.
    const FolderLock first(device.dataFolder), second(device.dataFolder);
    EXPECT_TRUE(first.held());
    EXPECT_FALSE(second.held());
}

TEST_F(ServicesTest, ABadSettingsFileIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"debug:\n  log: perhaps\n", "settings.yaml:2: debug.log must be true or false"},
        {"debug:\n  log: true\n  lgo: true\n", "settings.yaml:3: there is no setting debug.lgo"},
        {"debug: {log\n", "settings.yaml:2: "},
        {"", "settings.yaml: longer than a settings file can be"},
    };
    const std::filesystem::path file = device.dataFolder / "settings.yaml";
    for (const auto& [content, reason] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on the disk
        // before the settings are read.
        std::ofstream(file) << content;
        // A file of zeros, far longer than any settings, is not read to find its first line.
        if (content[0] == 0) std::filesystem::resize_file(file, std::uintmax_t{10} << 30);
        try {
            Settings().overrideFrom(file);
            ADD_FAILURE() << "accepted " << content;
        } catch (const std::runtime_error& error) {
            // Only a part of the message is compared, since the folder comes before it and, for
            // broken YAML, the parser's own words may follow.
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST_F(ServicesTest, TheKeyboardCountsUtf16UnitsAndNeverSplitsACharacter) {
    Keyboard& keyboard = running.keyboard;
    keyboard.open({.text = "ぽ", .characterLimit = 3});
    // The line feed is dropped. The dog needs two UTF-16 units where only one of the three is
    // left, so it is left out whole.
    keyboard.type("ち\n🐕");
    EXPECT_EQ(keyboard.text(), "ぽち");
    keyboard.eraseLast();
    EXPECT_EQ(keyboard.text(), "ぽ");

    running.input.pressBackKey();
    runFrames();
    EXPECT_EQ(keyboard.status(), Keyboard::Status::Canceled);
    // The open keyboard uses up the back key, so the game does not act on the same press.
    EXPECT_FALSE(running.input.backKeyDown());
}

TEST_F(ServicesTest, TheKeyboardsLimitSkipsWhatItIsToldNotToCount) {
    Keyboard& keyboard = running.keyboard;
    keyboard.open({.characterLimit = 3, .isUncounted = [](char32_t character) { return character > 0xFFFF; }});
    keyboard.type("ぽ🐕ち🐾ぬx");
    // The three kana fill the limit and the two animals do not count, so only the x is refused.
    EXPECT_EQ(keyboard.text(), "ぽ🐕ち🐾ぬ");
    keyboard.eraseLast();
    EXPECT_EQ(keyboard.text(), "ぽ🐕ち🐾");

    // What is not counted is still not taken without end.
    std::string flood;
    for (int paw = 0; paw < 3000; ++paw) flood += "🐾";
    keyboard.type(flood);
    // The 6 units already there leave room for 997 paws of 2 units each, which makes exactly 2000.
    EXPECT_EQ(utf16Length(keyboard.text()), 2000);
}

TEST_F(ServicesTest, TheKeyboardsCancelAnswersWithTheTextItStartedFrom) {
    Keyboard& keyboard = running.keyboard;
    keyboard.open({.text = "Old", .characterLimit = 4});
    keyboard.type("er");
    running.input.pressBackKey();
    runFrames();
    // Reopening goes on with the text and the limit as they were, so the x finds no room.
    keyboard.reopen();
    EXPECT_EQ(keyboard.text(), "Olde");
    keyboard.type("x");
    EXPECT_EQ(keyboard.text(), "Olde");

    // Unlike the back key, this ends as Done, with the text given to open and not the one at the
    // reopening.
    keyboard.cancel();
    EXPECT_EQ(keyboard.status(), Keyboard::Status::Done);
    EXPECT_EQ(keyboard.text(), "Old");
}

TEST_F(ServicesTest, ACodeIsTypedInCapitals) {
    Keyboard& keyboard = running.keyboard;
    keyboard.open({.characterLimit = 8, .capitals = true});
    keyboard.type("ab7ｃｄ９-zZ");
    // Full-width letters and digits become plain ones, and the second Z would be the ninth
    // character.
    EXPECT_EQ(keyboard.text(), "AB7CD9-Z");
    keyboard.open({});
    keyboard.type("ab");
    EXPECT_EQ(keyboard.text(), "ab");
}

} // namespace
