#pragma once

#include "frame/scene_object.h"

/// Base of the game procedure that the driver calls each frame. Scene objects register with it.
class GameProc : public NodeScript {
public:
    static constexpr int ACTIVE_OBJECT_MAX = 5;

    GameProc();

    virtual void gProc() {}
    virtual void gDraw() {}

    /// Starts afresh and becomes the driver's procedure.
    void init();

    /// Lists the object by rising priority, before its equals. False once the scene is being torn down.
    bool setSceneObject(SceneObject& so);
    void removeSceneObject(SceneObject& so) { deleteSceneObjectList(so); }
    /// Returns the active slot, or -1 when all are taken.
    int entryActiveObject(SceneObject& so);
    /// Tears down: no scene object is registered, and none is accepted again.
    void freeAllObject();
    /// Steps the scene objects, starting at most one of them, and only when none was busy.
    void SceneObjectProc();

    int procState = 0, procTimer = 0;
    bool isDestroyingProc = false;

private:
    /// The object behind which one of that priority belongs.
    SceneObject& getInsertTarget(float pri);
    static void insertSceneObjectList(SceneObject& insertObj, SceneObject& targetObj);
    static void deleteSceneObjectList(SceneObject& so);
    /// A copy, so that an object may leave the list during a walk.
    List<Ref<SceneObject>> sceneObjects() const;
    void startWillingObject();
    void Debug_DrawHitArea() const;

    /// The ends of the list, on no node.
    SceneObject startObj, lastObj;
    Table<Ref<SceneObject>, ACTIVE_OBJECT_MAX> activeSceneObject;
    int nowDoObjectCount = 0;
};
