#pragma once

#include "platform/scene_node.h"

class BoxCollider;
class CircleCollider;

/// Base of the objects that register with the game procedure, follow an event flag and run command strings.
class SceneObject : public NodeScript {
public:
    enum class SType { start, onScene, onPopup, onMenu, onSystem, end };
    static constexpr int NO_COMMAND = -1;

    /// A subclass calls this from its begin.
    void init();
    void tick() override;
    void onDestroyed() override;

    /// From its own tick.
    virtual void childUpdate() {}
    /// From the game procedure: whether it wants an active slot; each frame; each frame while it has a slot.
    virtual bool CheckWillActive() { return false; }
    virtual void MyFrameProc() {}
    virtual void MyUpdate() {}
    virtual void CallCommand(const List<std::string>&) {}

    /// Shows or hides the node as its flag says, and returns whether it is shown.
    bool checkObjectActive();
    void setBoxRect();

    /// Goes to the first command that reads "label;...", if there is one.
    void jumpToCommand(std::string_view label);
    void commandFinish();
    /// Asks for its commands to start; the second form also takes an active slot.
    void setActive();
    void setActiveToControl();
    bool isActive() const { return activeCommand >= 0; }

    /// Moves the node: in the pixels of `boxRect`, and in world units.
    void TransformAdd(int AddX, int AddY);
    void TransformAddf(float AddXf, float AddYf);

    void satSceneControl(bool isRegistered) { isSatSceneControl = isRegistered; }
    float getTapPriority() const { return tapPriority; }
    const Rect& getBoxRect() const { return boxRect; }
    Ref<CircleCollider> getCheckCircle() const { return checkCircle; }

    /// Its neighbours in the game procedure's list. The setters return the old one.
    Ref<SceneObject> getNextObj() const { return nextObj; }
    Ref<SceneObject> getPrevObj() const { return prevObj; }
    Ref<SceneObject> setNextObj(Ref<SceneObject> object) { return std::exchange(nextObj, object); }
    Ref<SceneObject> setPrevObj(Ref<SceneObject> object) { return std::exchange(prevObj, object); }

    /// The event flag that it follows; 0 is none.
    int activeFlag = 0;
    bool isActiveNow = true;
    SType scriptType = SType::onScene;
    float tapPriority = 0;
    /// It is registered with the game procedure.
    bool isSatSceneControl = false;

    List<std::string> command;
    int activeCommand = NO_COMMAND;
    bool setNextCommand = false;
    bool isDoingProgram = false;

    NodeRef baseObject;
    float defaultWidthScale = 1, defaultHeightScale = 1;
    Ref<BoxCollider> checkBox;
    Ref<CircleCollider> checkCircle;
    /// The hit box on a screen of 640 x 960, from its top left.
    Rect boxRect;

private:
    bool moveCheck() const { return node->position().xy() != oldVector.xy(); }
    void setOldPosition() { oldVector = node->position(); }

    Vec3 oldVector;
    Ref<SceneObject> nextObj, prevObj;
};
