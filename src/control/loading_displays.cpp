/*
 * Shows how far the loading has come, and puts the scene's dog, banner and error text on screen.
 * The progress displays are fed through the game manager: the loading writes its counts there, and
 * the text and the bar read them on each tick. A maximum of 0 switches from the counted text to
 * the bar, which then follows the world steps.
 */
#include "control/loading_displays.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "room/figures.h"
#include "ui/icons.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_LoadProgress, NodeScript) {
    STORED(textSc, proBar);
}

SCRIPT_TYPE(GOD_dogProgress, NodeScript) {}

SCRIPT_TYPE(GOS_LoadingDisp, NodeScript) {
    STORED(dogPos);
}

SCRIPT_TYPE(DD_LoadSceneObject, NodeScript) {
    STORED(connectLoadingDisp);
}

SCRIPT_TYPE(DD_SystemMessageWindow, NodeScript) {
    STORED(sysmesIcon, sysMesText, sysMesWindow);
}

SCRIPT_TYPE(GOD_ErrorMessage, NodeScript) {
    STORED(text);
}

void GOS_LoadProgress::begin() {
    proBar->setActive(false);
    ReadLoadCount();
}

void GOS_LoadProgress::ReadLoadCount() {
    const bool isCatchingUp = GM->loadProgressMax1 == 0;
    proBar->setActive(isCatchingUp && GM->mathCount > 0);
    if (isCatchingUp) return textSc->text.clear();

    const Text doing = GM->loadProgressMax1 == LoadingSequence::READING_PROGRESS_MAX
                           ? Text{"データよみこみ中...{}/{}", "Now Loading...{}/{}"}
                           : Text{"データてんかい中...{}/{}", "Unpacking Data...{}/{}"};
    textSc->text = doing.format(GM->loadProgress, GM->loadProgressMax1);
    if (GM->loadSubProgress > 0) textSc->text += fmt::format("({})", GM->loadSubProgress);
}

void GOD_dogProgress::begin() {
    maxWidth = get<SpriteRenderer>()->drawnSize().x;
    ResetDisp(0);
}

void GOD_dogProgress::tick() {
    // While mathCount is 0 there is nothing to divide by, and the bar keeps the width it has.
    if (GM->mathCount > 0) ResetDisp(static_cast<float>(GM->mathInusCounter) / GM->mathCount);
}

// The sprite is resized around its centre, so the node moves by half of what is missing: a quarter
// of 200 is 50 wide at x = -75, which keeps the left end at -100. A part of 0 still leaves a width
// of 1.
void GOD_dogProgress::ResetDisp(float part) {
    const float width = std::clamp(maxWidth * part, 1.f, maxWidth);
    get<SpriteRenderer>()->setWidth(width);
    node->localPosition.x = (width - maxWidth) / 2;
}

void GOS_LoadingDisp::begin() {
    constexpr int RANDOM_DOG_LOADS = 3, HOUSE_DOGS = 4, FACES = 3, USUAL_FACE = 2;

    node->localPosition = {GP::g->screenWidth / 2 - 346, 138 - GP::g->screenHeight / 2, -20};
    // With appOnCount from 0 to 2 the dog and its face are drawn at random; from 3 on it is the
    // shiba with its usual face.
    const bool isRandom = GM->player->appOnCount < RANDOM_DOG_LOADS;
    GM->loadingDogNumber = isRandom ? Random(0, HOUSE_DOGS) : DOG_SHIBA;
    const int face = isRandom ? Random(0, FACES) : USUAL_FACE;

    const NodeRef dog = GM->CreatePrefabObject(fmt::format("chara/chara_inu_{}", GM->loadingDogNumber), 0, 0, 0);
    dog->setParent(dogPos, false);
    ShowOnly(dog->get<GOS_EVENT_FACE>()->faces, face);
    ShowOnly(dog->get<GOS_EVENT_FACE>()->windows, -1);
}

float DD_SystemMessageWindow::DispMessage(const std::string& text, bool timed, int rows) {
    sysmesIcon->node->setActive(false);
    sysMesText->text = GP::gEvt->CheckReplaceStrings(text);
    const float width = std::floor(sysMesText->preferredWidth()) + 120;
    sysMesWindow->get<SpriteRenderer>()->size = {width, SystemWindows::BannerHeight(rows)};
    sysMesWindow->setActive(true);
    systemMesTimer = timed ? SystemWindows::BannerFrames(rows) : 0;
    return width;
}

void GOD_ErrorMessage::begin() {
    // Read once, so the message has to be set before this node begins.
    text->text = GM->ErrorDispMessage;
}
