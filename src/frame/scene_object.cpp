/*
 * Ties a scene object to the game procedure: tick registers it, follows its event flag, runs the
 * subclass's childUpdate and refreshes the hit box after a move. The command methods only change
 * activeCommand and setNextCommand; GameProc reads the result through isActive to decide whether
 * the object keeps its slot.
 */
#include "frame/scene_object.h"

#include "frame/game_proc.h"
#include "frame/gp.h"
#include "platform/colliders.h"
#include "platform/script_type.h"
#include "tamlib/node_tools.h"

SCRIPT_TYPE(SceneObject, NodeScript) {
    STORED(activeFlag, command);
    OPTIONAL(baseObject, checkBox, checkCircle);
}

// Puts activeFlag and tapPriority back to 0, so a subclass assigns its own values after this call.
void SceneObject::init() {
    scriptType = SType::onScene;
    defaultWidthScale = node->localScale.x;
    defaultHeightScale = node->localScale.y;
    commandFinish();
    isDoingProgram = isSatSceneControl = false;
    isActiveNow = true;
    activeFlag = 0;
    tapPriority = 0;
    setBoxRect();
    setOldPosition();
}

void SceneObject::tick() {
    // Retried each tick until a procedure accepts the object. The list is sorted at that moment,
    // so a later change of tapPriority does not move it.
    if (!isSatSceneControl) isSatSceneControl = GP::setSceneControl(*this);
    checkObjectActive();
    childUpdate();
    // Only x and y are compared: a change of scale alone does not refresh the box.
    if (moveCheck()) setBoxRect();
    setOldPosition();
}

void SceneObject::onDestroyed() {
    GP::removeSceneControl(*this);
}

bool SceneObject::checkObjectActive() {
    if (activeFlag != 0 && FlagHolds(GP::ef, activeFlag) != isActiveNow) {
        isActiveNow = !isActiveNow;
        node->setActive(isActiveNow);
    }
    return isActiveNow;
}

void SceneObject::setBoxRect() {
    if (!checkBox) return;
    const Vec2 scale = get<SpriteRenderer>() ? node->localScale : Vec2(1, 1);
    const Rect box = Rect::around(node->position().xy() + scale * checkBox->offset, scale * checkBox->size);
    // World y grows upwards and screen y downwards, so the box's highest y becomes the top edge.
    boxRect = {NodeTools::transScaleX(box.x), NodeTools::transScaleY(box.max().y),
               box.width * NodeTools::BOX_PIXELS_PER_UNIT, box.height * NodeTools::BOX_PIXELS_PER_UNIT};
}

void SceneObject::jumpToCommand(std::string_view label) {
    const auto found =
        std::ranges::find_if(command, [&](std::string_view line) { return line.substr(0, line.find(';')) == label; });
    if (found != command.end()) activeCommand = static_cast<int>(found - command.begin());
}

void SceneObject::commandFinish() {
    setNextCommand = false;
    activeCommand = NO_COMMAND;
}

void SceneObject::setActive() {
    setNextCommand = true;
    activeCommand = NO_COMMAND;
}

// Needs a procedure in GP::mainProc. isActive() is still false after this call, since only the
// request is set.
void SceneObject::setActiveToControl() {
    setActive();
    GP::mainProc->entryActiveObject(*this);
}

void SceneObject::TransformAdd(int AddX, int AddY) {
    // AddY counts downwards as in boxRect, hence the minus sign.
    const Vec2 step = Vec2(AddX, -AddY) / NodeTools::BOX_PIXELS_PER_UNIT;
    TransformAddf(step.x, step.y);
}

void SceneObject::TransformAddf(float AddXf, float AddYf) {
    node->setPosition(node->position() + Vec3(AddXf, AddYf));
}
