// Finding the save file or making a new one, and the terms that every save has to have accepted.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/loading_phases.h"
#include "frame/gp.h"
#include "platform/platform.h"
#include "room/flow.h"
#include "tamlib/graphics.h"
#include "tamlib/markup.h"
#include "tamlib/message.h"

#include <cerrno>

namespace loading {
namespace {

/// The value of the agreement's BTN_SETTING that opens the terms; any other opens the privacy page.
constexpr int TERMS_BUTTON = 0;

void ReadSave() {
    GM->loadProgress = 31;
    GM->LoadGameSaveData();
    // What a photo left behind when its save never reached the disk; only the list says which they are.
    if (!GM->isNoSaveData && !GM->isGameDataLoaded) GM->ReclaimUnlistedPhotos();
    GM->CheckSetInuActionEnable();
    if (IsCollectMode()) GM->CheckJoinNewDog();
    GM->loadProgress = LoadingSequence::READING_PROGRESS_MAX;
    GM->eventPhase = LOAD_CHECK_SAVE;
}

/// A path as rows of the talk window, broken after its slashes, with a new page every third row. A row holds 30
/// characters at most, and no more than the window's frame takes, so that the window never has to break one itself.
std::string PathRows(const std::string& path) {
    constexpr std::size_t ROW_CHARACTERS = 30;
    // The frame holds this much in either language; Japanese talk is let run wider, since its rows are set by hand.
    constexpr int FRAME_WIDTH = 880;
    constexpr int PAGE_ROWS = 3;
    const TamLib_Message& window = *GP::gMes;
    const float rowWidth = std::min(FRAME_WIDTH, window.lineSizeMax);
    // Measured as the English wrap measures it, with its escapes: a "%" or "[" counts twice there.
    const auto fits = [&](const std::u32string& row) {
        return row.size() <= ROW_CHARACTERS &&
               GP::g->stringWidth(EscapeMarkup(toUtf8(row)), window.fontSize) <= rowWidth;
    };
    const std::u32string whole = toUtf32(path);
    List<std::u32string> rows{U""};
    for (std::size_t at = 0; at < whole.size();) {
        const std::size_t slash = whole.find(U'/', at + 1);
        const std::u32string part = whole.substr(at, slash - at);
        at += part.size();
        // A part that fits a row is not broken; a longer one starts a row of its own and fills rows as it goes.
        if (!rows.back().empty() && !fits(rows.back() + part)) rows.emplace_back();
        for (const char32_t character : part) {
            if (!fits(rows.back() + character)) rows.emplace_back();
            rows.back() += character;
        }
    }
    std::string text;
    for (int row = 0; row < rows.count(); ++row)
        text += (row == 0 ? "" : row % PAGE_ROWS == 0 ? "%w%c" : "%r") + EscapeMarkup(toUtf8(rows[row]));
    return text;
}

/// Which file, why, and what the player can do; a tap reads it again.
void TellUnreadable(const SaveDataManager::UnreadableFile& file) {
    const Text why =
        file.error == EACCES || file.error == EPERM ? Text{"読み取りの権限がありません", "No permission to read it."}
        : file.error == EISDIR ? Text{"ファイルではなくフォルダです", "It is a folder, not a file."}
        : file.error == EINVAL ? Text{"ふつうのファイルではありません", "It is not an ordinary file."}
                               : Text{"ディスクが読み取りをうけつけません", "The disk refused to read it."};
    const Text told{"セーブデータを読みこめません%r{}%w%c{}%w%cデータはそのまま残してあります%r"
                    "読めるようにしてからタップすると%rもう一度読みこみます%w",
                    "The save file cannot be read.%r{}%w%c{}%w%cNothing has been changed or removed.%r"
                    "Make the file readable, then tap%rto try again.%w"};
    TalkThen(told.format(why.str(), PathRows(file.path)), LOAD_SEARCH_AGAIN);
}

void CheckSave() {
    if (IsMessageOpen()) return;
    if (GM->isNoSaveData && SaveDataManager::unreadable) return TellUnreadable(*SaveDataManager::unreadable);
    if (GM->isNoSaveData)
        return TalkThen(Text{"セーブデータがみつかりません%w", "No save data found.%w"}, LOAD_NO_SAVE);

    GP::gEvt->ms_EV_KILL_MESSAGE();
    if (GM->player->ppAgree) return GM->EnterPhase(LOAD_BUILD_ROOM);
    GM->exObj[WINDOW] = GM->entryPrefabObject("Prefabs/EventPF/PPAgree", 0, 0, -50);
    GM->eventPhase = LOAD_TERMS;
}

void OfferNewSave() {
    if (IsMessageOpen()) return;
    GM->EntryYesNoButton(
        Text{"新しくセーブデータを作成\nしてもよろしいですか？", "Would you like to create a new file?"});
    GM->ShowYesNoThirdButton();
    GM->eventPhase = LOAD_ASK_NEW_SAVE;
}

void CreateNewSave() {
    GM->player->initSaveData();
    GM->SetFirstSaveData();
    const bool isSaved = GM->AutoSave() == SaveKeeping::SAVE_DONE;
    // Unsaved, the new game is still played from memory; asking again would find no file for ever.
    GM->LoadGameSaveData();
    GM->eventPhase = LOAD_CHECK_SAVE;
    if (isSaved) return;
    TalkThen(GM->SaveProblemTalk(), LOAD_CHECK_SAVE);
}

/// These questions have no backdrop to tap: only the button and the back key say no.
bool NoPressed() {
    GM->CheckBackKeySound();
    return Pressed(BTN_NO) || Pressed(BTN_BACK_KEY);
}

void AskNewSave() {
    if (Pressed(BTN_YES))
        CreateNewSave();
    else if (Pressed(BTN_USE))
        StartTransfer();
    else if (NoPressed())
        TalkThen(Text{"セーブデータを再検索します%w", "Searching for data...%w"}, LOAD_SEARCH_AGAIN);
    else
        return;
    GM->RemoveYesNoNutton();
}

void SearchAgain() {
    if (IsMessageOpen()) return;
    GM->LoadGameSaveData();
    if (!GM->isNoSaveData) GP::gEvt->ms_EV_SYSTEM_TALK(Text{"セーブデータがみつかりました%w", "Save data found."});
    GM->eventPhase = LOAD_CHECK_SAVE;
}

void AskTerms() {
    if (Pressed(BTN_SETTING)) {
        GM->exObj[WEB_PAGE] = GM->CreateWebViewWindow(GM->TermsPageUrl(GM->gBtnValue != TERMS_BUTTON));
        GM->eventPhase = LOAD_TERMS_PAGE;
    } else if (Pressed(BTN_YES)) {
        GM->player->ppAgree = true;
        GM->AutoSave();
        GM->EnterPhase(LOAD_BUILD_ROOM);
    } else if (NoPressed()) {
        TalkThen(Text{"『いぬのぬらぺこ』を遊ぶためには%r利用規約に同意していただく必要があります%w",
                      "In order to play Fenwol: Barkwise, you must agree to the Terms of Service.%w"},
                 LOAD_TERMS_MESSAGE);
    } else {
        return;
    }
    GM->exObj[WINDOW]->setActive(false);
}

void BackToTerms() {
    GM->exObj[WINDOW]->setActive(true);
    GM->eventPhase = LOAD_TERMS;
}

void ShowTermsPage() {
    if (GM->connectFaild) {
        Destroy(GM->exObj[WEB_PAGE]);
        GM->SetTalk_ConnectError(false);
        GM->eventPhase = LOAD_TERMS_MESSAGE;
    } else if (IsClose(GM->gBtnID)) {
        Destroy(GM->exObj[WEB_PAGE]);
        BackToTerms();
    }
}

void WaitForTermsMessage() {
    if (IsMessageOpen()) return;
    GP::gEvt->ms_EV_KILL_MESSAGE();
    BackToTerms();
}

} // namespace

bool RunSaveFilePhase(int phase) {
    switch (phase) {
    case LOAD_READ_SAVE: ReadSave(); break;
    case LOAD_CHECK_SAVE: CheckSave(); break;
    case LOAD_NO_SAVE: OfferNewSave(); break;
    case LOAD_ASK_NEW_SAVE: AskNewSave(); break;
    case LOAD_SEARCH_AGAIN: SearchAgain(); break;
    case LOAD_TERMS: AskTerms(); break;
    case LOAD_TERMS_PAGE: ShowTermsPage(); break;
    case LOAD_TERMS_MESSAGE: WaitForTermsMessage(); break;
    default: return false;
    }
    return true;
}

} // namespace loading
