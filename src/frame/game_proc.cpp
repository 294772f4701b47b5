/*
 * Keeps the scene objects in a linked list sorted by tap priority, between two sentinels, and
 * steps those that hold an active slot. SceneObjectProc first lets a listed object take a slot,
 * then updates the slots and frees each one whose object has no running command. Objects enter
 * through GP::setSceneControl, which reaches the procedure that init made current.
 */
#include "frame/game_proc.h"

#include "frame/gp.h"
#include "platform/colliders.h"
#include "tamlib/graphics.h"

GameProc::GameProc() {
    startObj.setNextObj(&lastObj);
    lastObj.setPrevObj(&startObj);
}

void GameProc::init() {
    procState = procTimer = 0;
    isDestroyingProc = false;
    activeSceneObject.fill(nullptr);
    GP::setGameProc(this);
}

bool GameProc::setSceneObject(SceneObject& so) {
    if (isDestroyingProc) return false;
    // Unlinking first turns a repeated registration into a move, and sorts an object anew when its
    // priority has changed.
    removeSceneObject(so);
    insertSceneObjectList(so, getInsertTarget(so.getTapPriority()));
    return true;
}

// With priorities 0, 5, 5 and pri 5, the walk stops at the first 5 and returns the 0 before it. In
// an empty list lastObj's neighbour is startObj, so there is still a target.
SceneObject& GameProc::getInsertTarget(float pri) {
    for (const Ref<SceneObject>& object : sceneObjects()) {
        if (object->getTapPriority() >= pri) return *object->getPrevObj();
    }
    return *lastObj.getPrevObj();
}

// Each setter hands back the old link: the target's former next becomes insertObj's next, and that
// neighbour's former prev, the target, becomes insertObj's prev.
void GameProc::insertSceneObjectList(SceneObject& insertObj, SceneObject& targetObj) {
    insertObj.setNextObj(targetObj.setNextObj(&insertObj));
    insertObj.setPrevObj(insertObj.getNextObj()->setPrevObj(&insertObj));
}

void GameProc::deleteSceneObjectList(SceneObject& so) {
    const Ref<SceneObject> prev = so.setPrevObj(nullptr), next = so.setNextObj(nullptr);
    if (prev) prev->setNextObj(next);
    if (next) next->setPrevObj(prev);
}

List<Ref<SceneObject>> GameProc::sceneObjects() const {
    List<Ref<SceneObject>> objects;
    for (auto object = startObj.getNextObj(); object.get() != &lastObj; object = object->getNextObj()) {
        objects.push_back(object);
    }
    return objects;
}

int GameProc::entryActiveObject(SceneObject& so) {
    for (int slot = 0; slot < ACTIVE_OBJECT_MAX; ++slot) {
        if (activeSceneObject[slot]) continue;
        activeSceneObject[slot] = &so;
        return slot;
    }
    return -1;
}

void GameProc::freeAllObject() {
    // Objects whose mark is cleared below try to register again on their next tick; this flag
    // makes setSceneObject refuse them.
    isDestroyingProc = true;
    for (const Ref<SceneObject>& object : sceneObjects()) object->satSceneControl(false);
}

void GameProc::SceneObjectProc() {
    // Must come before the reset, because it reads the count of busy objects left by the previous
    // pass.
    startWillingObject();
    nowDoObjectCount = 0;
    for (Ref<SceneObject>& object : activeSceneObject) {
        if (!object) continue;
        object->MyUpdate();
        // An object that just took a slot has to set activeCommand to 0 or more in its first
        // MyUpdate, or it loses the slot here.
        if (object->isActive())
            ++nowDoObjectCount;
        else
            object = nullptr;
    }
    Debug_DrawHitArea();
}

void GameProc::startWillingObject() {
    for (const Ref<SceneObject>& object : sceneObjects()) {
        object->MyFrameProc();
        if (nowDoObjectCount == 0 && object->checkObjectActive() && object->CheckWillActive()) {
            entryActiveObject(*object);
            return;
        }
    }
}

void GameProc::Debug_DrawHitArea() const {
    for (const Ref<SceneObject>& object : sceneObjects()) {
        if (object->checkCircle) {
            const Rect circle = object->checkCircle->bounds();
            GP::g->drawCircle(circle.center().x, circle.center().y, circle.width / 2);
        } else {
            const Rect& box = object->boxRect;
            GP::g->drawRect(box.x, box.y, box.width, box.height);
        }
    }
}
