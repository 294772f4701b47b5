#include "frame/gp.h"

#include "control/gevent.h"
#include "frame/game_proc.h"
#include "frame/services.h"
#include "platform/engine.h"
#include "platform/script_type.h"

SCRIPT_TYPE(GP, NodeScript) {}

// The handles empty themselves when a run's scene goes.
static const AtRunStart resetHub([] {
    GP::startedGP = GP::isInited = false;
    GP::gameFrameCount = 0;
    GP::t = GP::p = {};
    GP::ef = {};
    GP::sList.clear();
    GP::loadTaskQue.clear();
    GP::startScene.clear();
    GP::isTestSceneStart.clear();
});

void GP::begin() {
    node->keepAcrossScenes();
    gp = this;
    startedGP = true;
    gameFrameCount = 0;
}

/// A full restart takes the services with this node, so nothing may run until the new boot has built them.
void GP::onDestroyed() {
    if (gp.get() == this) startedGP = isInited = false;
}

void GP::tick() {
    if (!isInited) return;
    countDownMessageLock();
    g->ResetObject();
    gSys->setClicked();

    gEvt->mainProc();
    checkTaskQue();
    gMes->messageProc(1, gSys->checkClick() || engine().input.backKeyDown());
    if (mainProc) mainProc->gProc();
    gFad->proc();

    if (mainProc) mainProc->gDraw();
    gMes->drawMessage();
    gFad->draw(0);
    ++gameFrameCount;
}

/// Keeps the tap that opened a message from also dismissing it.
void GP::countDownMessageLock() {
    if (gEvt->globalMessageWait < 1) return;
    if (--gEvt->globalMessageWait > 0)
        gSys->disableTouch();
    else
        gSys->enableTouch();
}

void GP::setGameProc(Ref<GameProc> proc) {
    mainProc = proc;
}

bool GP::setSceneControl(SceneObject& object) {
    return mainProc && mainProc->setSceneObject(object);
}

bool GP::removeSceneControl(SceneObject& object) {
    if (mainProc) mainProc->removeSceneObject(object);
    return static_cast<bool>(mainProc);
}

void GP::setEventLoadTask(const std::string& fileName, const std::string& eventName) {
    const int slot = gEvt->setEventer(fileName, eventName);
    if (gEvt->isSlot(slot)) loadTaskQue.push_back(slot);
}

void GP::checkTaskQue() {
    std::erase_if(loadTaskQue, [](int slot) { return !gEvt->isEventActive[slot]; });
}
