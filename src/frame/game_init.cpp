/*
 * Boots the game in two steps. begin adds the manager; tick then waits until the driver and that
 * manager have begun, builds the services on the driver's node, puts them in GP's static handles
 * and asks for the first scene. GP::isInited is raised last, and with it GP::tick starts to run
 * its loop. The private isInited keeps this tick from booting twice.
 */
#include "frame/game_init.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/script_type.h"

namespace {

constexpr Table<int, 3> FADER_ORDERS{-100, -50, -10};
constexpr int MESSAGE_LINE_HEIGHT = 76;

} // namespace

SCRIPT_TYPE(GameInit, NodeScript) {
    STORED(startScene, startEvent, GameManagerObj);
    STORED(audioBgmDirectory, audioSeDirectory, audioPlayerMax, maxSoundClip);
    STORED(mesLineMax, mesTopPosY, mesLeftPosX, mesWidthMax);
}

void GameInit::begin() {
    manager = GameManagerObj->add<GameManager>();
}

void GameInit::tick() {
    // The manager's begin would wipe a first state that was named before it.
    if (isInited || !GP::startedGP || !manager->hasBegun()) return;
    buildServices(GP::gp->node);

    // Only the first start of a run begins behind a black cover.
    const bool isRestart = !GP::startScene.empty();
    GP::gFad->set(0, isRestart ? GFad::CLEAR : GFad::BLACK, GFad::AT_ONCE);
    // On a restart GP::startScene still holds the scene of the first boot, so this script's own
    // startScene is not used.
    if (!isRestart) GP::startScene = startScene;
    GP::gSys->loadNextScene(GP::startScene);

    manager->nextGameEvent = startEvent;
    isInited = GP::isInited = true;
}

// The order matters: the fader and the message window take GP::g, SetFileName calls GP::gAp, and
// the event layer takes the system and message handles.
void GameInit::buildServices(NodeRef driver) const {
    GP::g = driver->add<TamLib_Graphics>();
    GP::gSys = driver->add<TamLib_System>();
    GP::gAp = driver->add<TamLib_AudioPlayer>();
    GP::gAp->init(audioPlayerMax, audioBgmDirectory, audioSeDirectory, maxSoundClip);
    SoundList::SetFileName();
    GP::gFad = driver->add<GFad>();
    GP::gFad->SetData(GP::g, FADER_ORDERS.size());
    for (int layer = 0; layer < FADER_ORDERS.size(); ++layer) GP::gFad->SetLayer(layer, FADER_ORDERS[layer]);
    buildMessageWindow(driver);
    GP::gEvt = driver->add<GEvent>();
    GP::gEvt->init(GP::gSys, GP::gMes, TamLib_Event::EVENTER_MAX, GP::t, GP::p, GP::ef, GP::sList);
}

void GameInit::buildMessageWindow(NodeRef driver) const {
    GP::gMes = driver->add<TamLib_Message>();
    // The fifth argument is the middle of the text width, 40 + 960 / 2 = 520 with the defaults.
    GP::gMes->init(GP::g, mesLineMax, mesLeftPosX, mesTopPosY, mesLeftPosX + mesWidthMax / 2, MESSAGE_LINE_HEIGHT);
    for (int number = 0; number < GP::colorData.size(); ++number) {
        const auto& [red, green, blue] = GP::colorData[number].items;
        GP::gMes->setColorData(number, red, green, blue);
    }
    GP::gMes->setDefaultColorNumber(GP::m_color_black);
}
