/*
 * Shows a fight's gauges, command buttons and enemy plates as it is told to, without deciding
 * anything itself. For each command input OfferCommands lays out the choices, then ShowBeadChoice
 * or ShowCharge narrows them to the one taken and offers to confirm or cancel it.
 */
#include "battle/battle_ui.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "ui/button.h"

SCRIPT_TYPE(DD_BattleUI, NodeScript) {
    STORED(powerGage, hpGage, hpString, beadButtons, upPower, powerLightManager);
    STORED(Charge, Cancel, GoBattle, GoAutoBattle, BattleMenu, enemyStatus);
}
SCRIPT_TYPE(GOS_FullAutoDisplay, NodeScript) {
    STORED(disp);
}

void DD_BattleUI::wake() {
    // Keeps the full width before a fill changes the drawn one; SetHpGage measures against it.
    hpGageWidth = hpGage->drawnSize().x;
}

void DD_BattleUI::SetHpGage(float value) {
    SetFill(*hpGage, hpGageWidth, value);
}

void DD_BattleUI::SetDogHpString(int hp, int hpMax) {
    hpString->text = fmt::format("{}/{}", hp, hpMax);
}

void DD_BattleUI::SetPowerGage(int held) {
    // Beads fill from the first: with 3 held, indexes 0 to 2 get true and the rest false.
    for (int bead = 0; bead < powerGage.size(); ++bead) powerGage[bead]->InitPower(bead < held);
}

void DD_BattleUI::OfferCommands() {
    for (int kind = 0; kind < BEAD_KINDS; ++kind) {
        beadButtons[kind]->SetButtonActive(true);
        upPower[kind]->node->setActive(false);
        powerLightManager[kind]->node->setActive(false);
    }
    Charge->SetButtonActive(true);
    ShowConfirmation(false);
}

void DD_BattleUI::ShowBeadChoice(const PowerBeads& beads) {
    // A kind must have been chosen: BEAD_NONE is -1 and would index outside the tables below.
    const int chosen = beads.useGyokuNumber;
    for (int kind = 0; kind < BEAD_KINDS; ++kind) beadButtons[kind]->SetButtonActive(kind == chosen);
    Charge->SetButtonActive(false);
    upPower[chosen]->text = fmt::format("+{}", beads.usePower);
    upPower[chosen]->node->setActive(true);
    powerLightManager[chosen]->SetLight(beads.usePower, beads.gyokuPower);
    powerLightManager[chosen]->node->setActive(true);
    ShowConfirmation(true);
}

void DD_BattleUI::ShowCharge() {
    // `Charge` itself is left as it was, since it is the choice being shown.
    for (const Ref<buttonAction>& button : beadButtons) button->SetButtonActive(false);
    ShowConfirmation(true);
}

void DD_BattleUI::ShowConfirmation(bool isChosen) {
    // The two pairs exclude each other, so the menu and auto battle cannot be reached while a
    // choice awaits its confirmation.
    GoBattle->setActive(isChosen);
    Cancel->setActive(isChosen);
    BattleMenu->setActive(!isChosen);
    GoAutoBattle->setActive(!isChosen);
}

void DD_BattleUI::SetEnemyBlanc(int slot) {
    enemyStatus[slot]->disp->setActive(false);
}

void DD_BattleUI::ReSetEnemyName(int slot, const std::string& name) {
    enemyStatus[slot]->nameText->text = name;
}

void DD_BattleUI::SetEnemyStatusDisp() {
    // The plates start from 650, 890 and 1130, each with a small random addition, so they do not
    // drop side by side.
    for (int slot = 0; slot < ENEMY_SLOTS; ++slot) enemyStatus[slot]->DropFrom(650 + 240 * slot + Random(0, 20));
}

void DD_BattleUI::RemoveEnemyStatus() {
    for (const Ref<GOS_ENEMY_STATUSBAR>& plate : enemyStatus) plate->node->setActive(false);
}

void GOS_FullAutoDisplay::tick() {
    // Set again each tick, so the sign disappears while an event is active and returns by itself
    // afterwards.
    disp->setActive(GM->isFullAutoBattle && GP::gEvt->activeEventCount <= 0);
}
