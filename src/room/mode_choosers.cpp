/*
 * Runs the two choosers of the game mode. The first pages through an introduction, reads its own
 * buttons and keeps the answer in setGameMode until its owner sees isFinished. The second only
 * switches between its pages and the help pages, and leaves the buttons to the flow that runs it.
 */
#include "room/mode_choosers.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "platform/script_type.h"
#include "room/flow.h"

SCRIPT_TYPE(GOS_SelectGameMode, NodeScript) {
    STORED(pages, nextPage, prevPage, closeButton, pageNumber, infoText_ToChange, SettingMoji);
}

// Makes the chooser usable again: a mode of -1 means that nothing is chosen yet, and lateTick
// ignores the buttons until isFinish is cleared here.
void GOS_SelectGameMode::initSet(bool enableClose) {
    setGameMode = -1;
    isFinish = false;
    SetDispPage(0);
    Show(closeButton, enableClose);
    if (enableClose)
        infoText_ToChange->text = Text{"遊び方は何度でも変更できます", "You can switch as often as you like."};
}

// Pages count from 0 but are shown from 1, so page 0 of 4 reads "1/4". An arrow is shown only if
// there is a page on its side.
void GOS_SelectGameMode::SetDispPage(int page) {
    nowPage = page;
    ShowOnly(pages, page);
    pageNumber->text = fmt::format("{}/{}", page + 1, pages.count());
    Show(prevPage, pages.has(page - 1));
    Show(nextPage, pages.has(page + 1));
}

// The page is checked here too, so a press on the first page changes nothing, whatever the arrow
// shows.
void GOS_SelectGameMode::PrevPage() {
    if (pages.has(nowPage - 1)) SetDispPage(nowPage - 1);
}

void GOS_SelectGameMode::NextPage() {
    if (pages.has(nowPage + 1)) SetDispPage(nowPage + 1);
}

void GOS_SelectGameMode::SetNowSetting(int mode) {
    ShowOnly(SettingMoji, mode);
}

void GOS_SelectGameMode::lateTick() {
    // While the player reads a page, the pictures of those still to come are made ready, so that a page turns at once.
    engine().prepareDrawingOf(*node, PREPARED_PIXELS_PER_FRAME);
    if (isFinish || !Pressed(BTN_GAMEMODE)) return;
    switch (GM->gBtnValue) {
    case MODE_BUTTON_PREVIOUS: return PrevPage();
    case MODE_BUTTON_NEXT: return NextPage();
    case MODE_BUTTON_DUTY:
    case MODE_BUTTON_COLLECT:
        // The mode is stored together with isFinish, so whoever finds the chooser finished also
        // finds a valid mode.
        setGameMode = GM->gBtnValue == MODE_BUTTON_DUTY ? GAME_MODE_DUTY : GAME_MODE_COLLECT;
        isFinish = true;
    }
}

SCRIPT_TYPE(GOS_SelectGameModeInGame, NodeScript) {
    STORED(topPage, fenwolModePage, atsumeModePage, closeButton, okButton, modeObject);
}

void GOS_SelectGameModeInGame::DispTopPage() {
    ShowPage(topPage);
}

void GOS_SelectGameModeInGame::DispNowMode(int mode) {
    ShowOnly(modeObject, mode);
}

void GOS_SelectGameModeInGame::DispFenwolPage() {
    ShowPage(fenwolModePage);
}

void GOS_SelectGameModeInGame::DispAtsumePage() {
    ShowPage(atsumeModePage);
}

void GOS_SelectGameModeInGame::DispFenwolInfo() {
    ShowInfo("InfoFenwolMode", EF_ENEABLE_WORK);
}

void GOS_SelectGameModeInGame::DispAtsumeInfo() {
    ShowInfo("InfoAtsumeMode", EF_AT_TT_FINISHED);
}

// A null page hides all three pages. It also counts as no mode page, which leaves the close button
// shown and the OK button hidden.
void GOS_SelectGameModeInGame::ShowPage(NodeRef page) {
    for (const NodeRef each : {topPage, fenwolModePage, atsumeModePage}) Show(each, each == page);
    const bool isModePage = page && page != topPage;
    Show(okButton, isModePage);
    Show(closeButton, !isModePage);
}

// The flag tells whether that mode's tutorial is over. Until then the name gets a suffix, as in
// "InfoAtsumeModeFirst", and isFirstMode stays set for the flow to read.
void GOS_SelectGameModeInGame::ShowInfo(const std::string& helpPage, int tutorialOverFlag) {
    ShowPage(nullptr);
    isFirstMode = !GP::gEvt->checkFlag(tutorialOverFlag);
    GM->OpenHelpPage(isFirstMode ? helpPage + "First" : helpPage);
}
