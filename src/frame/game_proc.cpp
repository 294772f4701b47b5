#include "frame/game_proc.h"

#include "frame/gp.h"
#include "frame/scene_object.h"
#include "platform/colliders.h"
#include "tamlib/graphics.h"

void GameProc::init() {
    procState = procTimer = 0;
    isDestroyingProc = false;
    activeSceneObject.fill(nullptr);
    GP::setGameProc(this);
}

bool GameProc::setSceneObject(SceneObject& so) {
    if (isDestroyingProc) return false;
    removeSceneObject(so);
    const auto place = std::ranges::find_if(
        sceneObjects, [&](const Ref<SceneObject>& other) { return other->tapPriority >= so.tapPriority; });
    sceneObjects.insert(place, &so);
    return true;
}

void GameProc::removeSceneObject(SceneObject& so) {
    std::erase(sceneObjects, Ref<SceneObject>(&so));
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
    isDestroyingProc = true;
    for (const Ref<SceneObject>& object : sceneObjects) object->isSatSceneControl = false;
}

void GameProc::SceneObjectProc() {
    startWillingObject();
    nowDoObjectCount = 0;
    for (Ref<SceneObject>& object : activeSceneObject) {
        if (!object) continue;
        object->MyUpdate();
        if (object->isActive())
            ++nowDoObjectCount;
        else
            object = nullptr;
    }
    Debug_DrawHitArea();
}

void GameProc::startWillingObject() {
    for (const Ref<SceneObject>& object : List<Ref<SceneObject>>(sceneObjects)) {
        object->MyFrameProc();
        if (nowDoObjectCount == 0 && object->checkObjectActive() && object->CheckWillActive()) {
            entryActiveObject(*object);
            return;
        }
    }
}

void GameProc::Debug_DrawHitArea() const {
    for (const Ref<SceneObject>& object : sceneObjects) {
        if (object->checkCircle) {
            const Rect circle = object->checkCircle->bounds();
            GP::g->drawCircle(circle.center().x, circle.center().y, circle.width / 2);
        } else {
            const Rect& box = object->boxRect;
            GP::g->drawRect(box.x, box.y, box.width, box.height);
        }
    }
}
