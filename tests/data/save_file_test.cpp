/*
 * Saves games with a known sum of money, disturbs the files or the file operations, and starts
 * again cold to see which game is found; the language settings file is treated in much the same
 * way. The money identifies the game, and -1 stands for no save. Beside savedata.bin there may be
 * a temporary file, a backup and a copy of a file that was cut short. Failures are injected
 * through hooks of the data folder, which stay in force until they are cleared.
 */
#include "data/language_scripts.h"
#include "data_test.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class SaveFileTest : public DataTest {
protected:
    // AutoSave's result is dropped here, so callers judge the save by the files, the timer or
    // isNoSaveData.
    static void SaveWith(int money) {
        save().initSaveData();
        GM->SetFirstSaveData();
        save().haveMoney = money;
        GM->AutoSave();
    }

    /// The money that the next start finds; -1 without a save.
    int MoneyAfterRestart() {
        // An injected failure would otherwise hit the loading too, and the cold start empties
        // memory, so that the money can only come from the file.
        files.injectFailure = nullptr;
        ColdStart();
        GM->LoadGameSaveData();
        return GM->isNoSaveData ? -1 : save().haveMoney;
    }

    DataFolder& files = engine().files;
};

// Thrown out of a file operation, so that the save stops in the middle instead of being told of an
// error. Derived from nothing, it is not caught by a handler for std::exception.
struct PowerCut {};

TEST_F(SaveFileTest, ANewGameComesBack) {
    EXPECT_EQ(MoneyAfterRestart(), -1);
    SaveWith(7);
    EXPECT_FALSE(GM->isNoSaveData);
    EXPECT_EQ(GM->autoSaveDispTimer, 30);
    EXPECT_EQ(files.read("savedata.bin", SaveData::IMAGE_SIZE)->size(), 70000u);
    EXPECT_FALSE(files.exists("savedata.bin.tmp") || files.exists("savedata.bin.bak"));

    EXPECT_EQ(MoneyAfterRestart(), 7);
    EXPECT_TRUE(GM->dogStatus[0].isJoin && GP::gEvt->checkFlag(EF_OPENING));
    EXPECT_EQ(GP::gEvt->CheckReplaceStrings("<dog0>"), "Shino");
    EXPECT_EQ((Ints{save().gameMode, GP::gAp->bgmVolume, save().roomPosX, save().roomPosY}), (Ints{2, 70, 0, -1}));

    GM->SAVEDATA_RESET = true;
    GM->LoadGameSaveData();
    EXPECT_TRUE(GM->isNoSaveData);
}

TEST_F(SaveFileTest, WhateverInterruptsASaveLeavesTheOldGameOrTheNew) {
    int operations = 0;
    // Never true, so this pass lets each operation through and only counts them.
    files.injectFailure = [&](auto, const auto&) { return ++operations < 0; };
    SaveWith(1);
    files.injectFailure = nullptr;
    ASSERT_GT(operations, 1);

    for (const bool isPowerCut : {false, true}) {
        for (const char* oldFile : {"savedata.bin", "savedata.bin.bak"}) {
            for (int failing = 0; failing < operations; ++failing) {
                SCOPED_TRACE(fmt::format("power cut {}, {}, operation {}", isPowerCut, oldFile, failing));
                SaveWith(1);
                // With the second name the old game exists only as the backup when the new save
                // begins.
                files.move("savedata.bin", oldFile);
                // left is a private copy that counts down: with failing 2 the calls see 2, 1, 0
                // and the third one fails. Below zero it never matches again, so there is one
                // failure per save.
                files.injectFailure = [=, left = failing](auto, const auto&) mutable {
                    if (left == 0 && isPowerCut) throw PowerCut{};
                    return left-- == 0;
                };
                // SaveWith(1) has started the timer; cleared, it tells whether the second save
                // reports success.
                GM->autoSaveDispTimer = 0;
                try {
                    SaveWith(2);
                    // A save that reports success must be the one found next; one that reports
                    // none must leave the old game.
                    const int promised = GM->autoSaveDispTimer > 0 ? 2 : 1;
                    EXPECT_EQ(MoneyAfterRestart(), promised);
                } catch (const PowerCut&) {
                    const int money = MoneyAfterRestart();
                    // Cut off, the save could report nothing, so either game will do, but -1 or
                    // any other sum will not.
                    EXPECT_TRUE(money == 1 || money == 2) << money;
                }
            }
        }
    }
}

TEST_F(SaveFileTest, AFullDiskIsNotReportedAsASave) {
    // Set beforehand, so that it shows whether the failed save clears it.
    GM->isNoSaveData = true;
    files.injectFailure = [](auto operation, const auto&) { return operation == DataFolder::Operation::Write; };
    SaveWith(1);
    EXPECT_TRUE(GM->isNoSaveData);
    EXPECT_EQ(GM->autoSaveDispTimer, 0);
    EXPECT_EQ(MoneyAfterRestart(), -1);
}

TEST_F(SaveFileTest, NothingIsSavedDuringAScriptOrAfterAFailure) {
    GP::gEvt->activeEventCount = 1;
    SaveWith(1);
    // Back to 0, so that only the failure flag can hold up the second save.
    GP::gEvt->activeEventCount = 0;
    GM->isErrorMainProc = true;
    SaveWith(1);
    EXPECT_FALSE(files.exists("savedata.bin"));
}

TEST_F(SaveFileTest, ShortAndLongFilesLoadAndAnEmptyOneGivesWayToTheBackup) {
    SaveWith(7);
    Bytes image = save().savedata;
    for (const int length : {66838, 90000}) {
        // Shortened first and then grown, the image has 255 in all bytes from 66838 on, and the
        // game loads regardless.
        image.resize(length, 255);
        files.write("savedata.bin", image);
        EXPECT_EQ(MoneyAfterRestart(), 7);
    }
    files.write("savedata.bin", {});
    EXPECT_EQ(MoneyAfterRestart(), -1);
    files.write("savedata.bin.bak", image);
    EXPECT_EQ(MoneyAfterRestart(), 7);
    // The backup has taken the place of the empty file, byte for byte.
    EXPECT_TRUE(files.read("savedata.bin", image.size()) == image && !files.exists("savedata.bin.bak"));
}

TEST_F(SaveFileTest, AnUnreadableFileIsNamedWhateverIsBesideItAndLeftAsItIs) {
    SaveWith(7);
    const Bytes older = save().savedata;
    SaveWith(8);
    const Bytes newer = save().savedata;
    const std::filesystem::path main = files.pathOf("savedata.bin");
    struct Kind {
        const char* what;
        std::function<void()> make;
        // The errno value expected in SaveDataManager::unreadable.
        int error;
    };
    const Kind kinds[] = {
        {"a folder", [&] { std::filesystem::create_directory(main); }, EISDIR},
        // Opening a pipe for reading waits for a writer, which never comes.
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(main.c_str(), 0600), 0); }, EINVAL},
        {"a file that may not be read",
         [&] {
             // Holds the newer game, so that money 8 later proves that the refused file was not
             // touched.
             files.write("savedata.bin", newer);
             std::filesystem::permissions(main, std::filesystem::perms::none);
             // Whoever may read anything is refused as anyone else would be.
             if (::geteuid() == 0)
                 files.injectReadError = [](const std::string& name) { return name == "savedata.bin" ? EACCES : 0; };
         },
         EACCES},
    };
    for (const Kind& kind : kinds) {
        for (const bool hasBackup : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", kind.what, hasBackup ? "with a backup" : "without"));
            files.remove("savedata.bin");
            kind.make();
            if (hasBackup) files.write("savedata.bin.bak", older);
            const auto kept = std::filesystem::status(main).type();

            // Neither taken for a first start, nor passed over for the older game beside it.
            ColdStart();
            GM->LoadGameSaveData();
            EXPECT_TRUE(GM->isNoSaveData);
            ASSERT_TRUE(SaveDataManager::unreadable);
            EXPECT_EQ(SaveDataManager::unreadable->path, main.string());
            EXPECT_EQ(SaveDataManager::unreadable->error, kind.error);
            // Both stay as they were, for the player to put right.
            EXPECT_EQ(std::filesystem::status(main).type(), kept);
            EXPECT_EQ(files.read("savedata.bin.bak", SaveData::IMAGE_SIZE),
                      hasBackup ? std::optional(older) : std::nullopt);
            // MoneyAfterRestart clears only injectFailure, so the read error has to be lifted
            // here.
            files.injectReadError = nullptr;
            if (kind.error == EACCES) {
                std::filesystem::permissions(main,
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
                EXPECT_EQ(MoneyAfterRestart(), 8);
            }
            // This removes a pipe and an empty folder as well as a file, which frees the name for
            // the next round.
            std::filesystem::remove(main);
            files.remove("savedata.bin.bak");
        }
    }
}

TEST_F(SaveFileTest, AFileCutShortGivesWayToAWholeBackupAndIsKeptUnderANameOfItsOwn) {
    SaveWith(7);
    const Bytes older = save().savedata;
    SaveWith(8);
    const Bytes newer = save().savedata;
    // haveMoney takes four bytes from offset 717, so a file of 721 bytes or more still has it.
    constexpr int PURSE_END = 721; // the money of the play data
    // Inside its sections a file is what an interrupted save left; past them it holds the whole of the newer game.
    for (const int length : {100, 20000, 35000, 66837, 66838, 69999}) {
        SCOPED_TRACE(length);
        // 66837 and 66838 are there to catch a limit that is off by one.
        const bool isCut = length < SaveData::SECTIONS_END;
        const Bytes cut(newer.begin(), newer.begin() + length);
        files.write("savedata.bin", cut);
        files.write("savedata.bin.bak", older);
        EXPECT_EQ(MoneyAfterRestart(), isCut ? 7 : 8);
        // A whole main file is read and left alone; a cut one is replaced by the backup, which
        // takes over its name.
        EXPECT_EQ(files.read("savedata.bin", SaveData::IMAGE_SIZE), isCut ? older : cut);
        EXPECT_EQ(files.exists("savedata.bin.bak"), !isCut);
        // The game that was taken is the one saved; the backup is no longer needed, and the newer start stays.
        EXPECT_EQ(GM->AutoSave(), SaveKeeping::SAVE_DONE);
        EXPECT_EQ(MoneyAfterRestart(), isCut ? 7 : 8);
        EXPECT_FALSE(files.exists("savedata.bin.bak"));
        EXPECT_EQ(files.read("savedata.bin.cut", SaveData::IMAGE_SIZE), isCut ? std::optional(cut) : std::nullopt);
        // Cleared, or the next length that is not cut would find this copy and fail.
        files.remove("savedata.bin.cut");

        // Alone, it is read as far as it goes, the rest zero.
        files.write("savedata.bin", cut);
        // With 100 bytes the file is still a game, but its money was never reached and reads 0.
        EXPECT_EQ(MoneyAfterRestart(), length >= PURSE_END ? 8 : 0);
    }

    // A backup that cannot be read is named, rather than passed over and removed by the next save.
    files.write("savedata.bin", Bytes(newer.begin(), newer.begin() + 20000));
    files.write("savedata.bin.bak", older);
    files.injectReadError = [](const std::string& name) { return name == "savedata.bin.bak" ? EACCES : 0; };
    ColdStart();
    GM->LoadGameSaveData();
    EXPECT_TRUE(GM->isNoSaveData);
    ASSERT_TRUE(SaveDataManager::unreadable);
    EXPECT_EQ(SaveDataManager::unreadable->path, files.pathOf("savedata.bin.bak").string());
    files.injectReadError = nullptr;
}

TEST_F(SaveFileTest, AFileOfZerosGivesWayToTheBackupStaysUntilTheNextSaveAndIsNoGameWithoutOne) {
    SaveWith(7);
    const Bytes image = save().savedata;
    const std::filesystem::path main = files.pathOf("savedata.bin");
    // Ten gigabytes that take no room on the disk.
    for (const std::uintmax_t length :
         {std::uintmax_t{SaveData::IMAGE_SIZE}, std::uintmax_t{4096}, std::uintmax_t{10} << 30}) {
        SCOPED_TRACE(length);
        files.write("savedata.bin", {});
        std::filesystem::resize_file(main, length);
        files.write("savedata.bin.bak", image);
        EXPECT_EQ(MoneyAfterRestart(), 7);
        EXPECT_FALSE(SaveDataManager::unreadable);
        // Unlike a cut file, one of zeros stays in place, and loading does not move the backup
        // over it.
        EXPECT_EQ(std::filesystem::file_size(main), length);
        EXPECT_TRUE(files.read("savedata.bin.bak", SaveData::IMAGE_SIZE) == image);

        // Loading it again finds the same; a save then goes through, and the backup is no longer needed.
        EXPECT_EQ(MoneyAfterRestart(), 7);
        EXPECT_EQ(GM->AutoSave(), SaveKeeping::SAVE_DONE);
        EXPECT_EQ(MoneyAfterRestart(), 7);
        EXPECT_FALSE(files.exists("savedata.bin.bak"));

        // Alone, or beside a backup of zeros too, it is no save at all: a new game is offered.
        std::filesystem::resize_file(main, 0);
        // The file had to be emptied first, for growing alone would have kept the game just saved.
        std::filesystem::resize_file(main, length);
        EXPECT_EQ(MoneyAfterRestart(), -1);
        files.write("savedata.bin.bak", Bytes(SaveData::IMAGE_SIZE));
        EXPECT_EQ(MoneyAfterRestart(), -1);
        EXPECT_FALSE(SaveDataManager::unreadable);
        files.remove("savedata.bin.bak");
    }
}

TEST_F(SaveFileTest, OnlyTheStartOfAHugeFileIsRead) {
    SaveWith(7);
    // A terabyte that takes no room on the disk: reading all of it would never end.
    std::filesystem::resize_file(files.pathOf("savedata.bin"), std::uintmax_t{1} << 40);
    // The game's own bytes come first and the added zeros after them, so the start alone is
    // enough.
    EXPECT_EQ(MoneyAfterRestart(), 7);
    EXPECT_FALSE(SaveDataManager::unreadable);
}

using LanguageTest = DataTest;

TEST_F(LanguageTest, TheFileDecidesUnlessItNamesNoLanguage) {
    DataFolder& files = engine().files;
    const auto settings = [](std::uint8_t language) {
        Bytes bytes(100);
        bytes[0] = language;
        return bytes;
    };
    engine().app.systemLanguage = Language::Japanese;
    // An empty optional means that no file is written, while Bytes{} writes an empty one. 2 names
    // no language, so the system's Japanese, 0, is taken and stored.
    const std::pair<std::optional<Bytes>, int> cases[] = {{{}, 0}, {settings(1), 1}, {Bytes{}, 0}, {settings(2), 0}};
    for (const auto& [stored, language] : cases) {
        if (stored) files.write("sysdata.bin", *stored);
        GM->CheckLanguage();
        EXPECT_EQ((Ints{GM->langNumber, static_cast<int>(currentLanguage())}), (Ints{language, language}));
        EXPECT_EQ(files.read("sysdata.bin", 100), settings(language));
    }

    // Whether the writing or the move fails, the settings on the disk must still be the old ones.
    for (const auto failing : {DataFolder::Operation::Write, DataFolder::Operation::Move}) {
        files.injectFailure = [failing](auto operation, const auto&) { return operation == failing; };
        GM->SetLanguage(1);
        EXPECT_EQ(files.read("sysdata.bin", 100), settings(0));
    }
    files.injectFailure = nullptr;
    GM->SetLanguage(1);
    EXPECT_EQ(files.read("sysdata.bin", 100), settings(1));
}

TEST_F(LanguageTest, ASettingsFileLongerThanOursIsNotReadButMadeAgain) {
    DataFolder& files = engine().files;
    engine().app.systemLanguage = Language::English;
    // A first byte of 0 means Japanese, so reading the file in spite of its length would show
    // against the English system.
    Bytes japanese(100);
    // Longer by a byte, and a gigabyte that takes no room on the disk.
    for (const std::uintmax_t length : {std::uintmax_t{101}, std::uintmax_t{1} << 30}) {
        files.write("sysdata.bin", japanese);
        std::filesystem::resize_file(files.pathOf("sysdata.bin"), length);
        GM->CheckLanguage();
        EXPECT_EQ(currentLanguage(), Language::English);
        EXPECT_EQ(std::filesystem::file_size(files.pathOf("sysdata.bin")), 100u);
    }
}

TEST_F(LanguageTest, TheSetterAdaptsLabelsOnlyToEnglish) {
    for (const Language language : {Language::Japanese, Language::English}) {
        // The language must be in force before the setter runs, since the setter is gone two
        // frames later.
        setCurrentLanguage(language);
        const Ref<Label> label = SceneNode::create("label")->add<Label>();
        label->text = "元";
        label->size = 100;
        // A label without a width limit gets one from the added width.
        const Ref<Label> unbounded = SceneNode::create("unbounded")->add<Label>();
        const Ref<LanguageSetter> setter = SceneNode::create("setter")->add<LanguageSetter>();
        setter->tmp = {label, unbounded};
        setter->str_en = "a%rb";
        setter->RectWidthResize = 40;
        runFrames(2);
        EXPECT_FALSE(setter);
        // %r in the English text has become a line break.
        EXPECT_EQ(label->text, (Text{"元", "a\nb"}.str()));
        EXPECT_FLOAT_EQ(label->size, language == Language::English ? 95 : 100);
        EXPECT_EQ(unbounded->box.x, language == Language::English ? 40 : 0);
    }
}

} // namespace
