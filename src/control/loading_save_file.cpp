// Finding the save file or making a new one, and the terms that every save has to have accepted.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "control/loading_phases.h"
#include "frame/gp.h"
#include "platform/platform.h"
#include "room/flow.h"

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

void CheckSave() {
    if (IsMessageOpen()) return;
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
    GM->toldProblem = SaveDataManager::LastProblem();
    TalkThen(SaveKeeping::SaveProblemTalk(GM->toldProblem), LOAD_CHECK_SAVE);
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
