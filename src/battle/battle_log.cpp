/*
 * Collects the lines logged during a frame in `bMes` and passes them to the message window as one
 * text, either replacing what it shows or adding to it.
 */
#include "battle/battle_log.h"

#include "control/game_manager.h"
#include "frame/services.h"

BattleLog::BattleLog(NodeRef window, NodeRef waitMark) : battleMes(window->get<TamLib_Message>()), waitMark(waitMark) {
    constexpr int ROWS = 4, ROW_HEIGHT = 57;
    const NodeRef origin = window->findChild("pos");
    GM->SetLibMes_Lang(battleMes, true);
    const int halfWidth = battleMes->lineSizeMax / 2;
    // Centres the text on x 540, and turns the node's upward y, measured from mid-screen, into a
    // distance from the top: a y of -300 gives 1260.
    battleMes->init(GP::g, ROWS, 540 - halfWidth, 960 - static_cast<int>(origin->position().y), halfWidth, ROW_HEIGHT);
    for (int i = 0; i < GP::colorData.size(); ++i)
        battleMes->setColorData(i, GP::colorData[i][0], GP::colorData[i][1], GP::colorData[i][2]);
    battleMes->setDefaultColorNumber(GP::m_color_brown);
    battleMes->textBaseObj = origin;
    battleMes->isBattleMes = true;
}

void BattleLog::EntryBattleLog(const std::string& line) {
    bMes += bMes.empty() ? line : "%r" + line;
}

bool BattleLog::IsTyping() const {
    return battleMes->isActive;
}

void BattleLog::Type(bool isTapped) {
    battleMes->messageProc(1, isTapped);
}

void BattleLog::Flush() {
    // A frame without lines also leaves `isMesReset` set, so a Restart waits for the next line
    // instead of blanking the window.
    if (bMes.empty()) return;
    if (std::exchange(isMesReset, false))
        battleMes->setMessage("aaa", bMes, battleMes->node);
    else
        battleMes->AddMessage("%r" + bMes);
    bMes.clear();
}

void BattleLog::Draw() {
    battleMes->drawMessage();
    waitMark->setActive(battleMes->isMessageWaiting());
}
