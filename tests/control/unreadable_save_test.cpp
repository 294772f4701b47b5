#include "control/gevent.h"
#include "data/save_file.h"
#include "frame/gp.h"
#include "playthrough/playthrough.h"
#include "tamlib/message.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Page = List<std::string>;

/// The rows of every page that the talk window waits on, until one holds `last`.
List<Page> PagesUntil(Player& player, const std::string& last) {
    List<Page> pages;
    for (;;) {
        player.waitUntil([] { return GP::gMes && GP::gMes->isDraw && GP::gMes->isMessageWaiting(); }, "a full page");
        Page& page = pages.emplace_back();
        for (int row = 0; row < GP::gMes->rowMax; ++row)
            if (const std::string text = GP::gMes->dispString(row); !text.empty()) page.push_back(text);
        if (std::ranges::any_of(page, [&](const std::string& row) { return row.find(last) != std::string::npos; }))
            return pages;
        player.tapAt(idlePoint());
        player.runFrames(2);
    }
}

TEST(UnreadableSave, ThePathIsShownWholeInRowsThatFitWhateverTheScriptOfItsFolders) {
    const std::filesystem::path temporary = makeTemporaryFolder();
    const std::string folderNames[] = {
        "ゲームのデータをしまっておくためのとても長い名前のフォルダ/いぬ",
        "Données_de_jeu-ゲームデータ-Данные_игры-🐕ぬらぺこ_save_folder",
        // Blanks where a row may break, and marks that the talk has to escape.
        "WM %[WM %[WM %[WM %[WM %[WM %[WM %[WM %[WM %[WM %[WM %[WM %[",
    };
    for (const Language language : {Language::Japanese, Language::English}) {
        for (const std::string& name : folderNames) {
            SCOPED_TRACE(name);
            const std::filesystem::path folder = temporary / (language == Language::Japanese ? "ja" : "en") / name;
            std::filesystem::create_directories(folder);
            Playthrough play({.language = language, .dataFolder = folder}, {});
            play.runFile("tests/playthroughs/common/free_play.play");
            play.player.quit();
            std::filesystem::rename(folder / "savedata.bin", folder / "kept.bin");
            std::filesystem::create_directory(folder / "savedata.bin");
            play.player.start();

            // The page after the reason begins the path; the path ends with the file's name.
            List<Page> pages = PagesUntil(play.player, "savedata.bin");
            const auto first = std::ranges::find_if(pages, [](const Page& page) { return page[0].starts_with('/'); });
            ASSERT_NE(first, pages.end());
            std::string shown;
            for (auto page = first; page != pages.end(); ++page) {
                // A row that the window had to break itself would push the page's first row out of sight.
                EXPECT_LE(page->count(), 3);
                for (const std::string& row : *page) {
                    EXPECT_LE(toUtf32(row).size(), 30u) << row;
                    shown += row;
                }
            }
            EXPECT_EQ(shown, (folder / "savedata.bin").string());
        }
    }
    std::filesystem::remove_all(temporary);
}

TEST(UnreadableSave, ANewerGameThatCannotBeReadIsNamedBesideAnOlderBackupAndNothingIsSavedOverIt) {
    Playthrough play({}, {});
    Player& player = play.player;
    play.runFile("tests/playthroughs/common/free_play.play");
    player.quit();
    DataFolder files(player.device().dataFolder);
    const Bytes older = files.read(SaveDataManager::fileName, SaveData::IMAGE_SIZE).value();
    play.run({{"", {"wait", "until", "idle"}}, {"", {"set", "money", "4321"}}});
    player.quit();
    const Bytes newer = files.read(SaveDataManager::fileName, SaveData::IMAGE_SIZE).value();
    // As an older build's save leaves them when it is cut off after its backup is made.
    files.write(SaveDataManager::fileNameBackup, older);
    const std::filesystem::path main = files.pathOf(SaveDataManager::fileName);
    const auto startRefused = [&] {
        std::filesystem::permissions(main, std::filesystem::perms::none);
        player.start();
        // Whoever may read anything is refused as anyone else would be.
        if (::geteuid() == 0)
            engine().files.injectReadError = [](const std::string& name) {
                return name == SaveDataManager::fileName ? EACCES : 0;
            };
    };
    const auto makeReadable = [&] {
        std::filesystem::permissions(main, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (player.isRunning()) engine().files.injectReadError = nullptr;
    };
    const auto told = [&] {
        player.waitUntil([] { return containsText(messageText(), "The save file cannot be read."); }, "the word");
    };

    startRefused();
    told();
    // Tapped through, it is read again and told again; left and closed, the game saves nothing over either file.
    PagesUntil(player, "try again");
    player.tapAt(idlePoint());
    told();
    player.goAway(3600);
    told();
    player.quit();
    makeReadable();
    EXPECT_EQ(files.read(SaveDataManager::fileName, SaveData::IMAGE_SIZE), newer);
    EXPECT_EQ(files.read(SaveDataManager::fileNameBackup, SaveData::IMAGE_SIZE), older);

    // Made readable, the newer game is played.
    startRefused();
    told();
    makeReadable();
    PagesUntil(player, "try again");
    player.tapAt(idlePoint());
    player.waitUntil(isRoomUp, "the room");
    EXPECT_EQ(play.number("money"), 4321);
}

} // namespace
