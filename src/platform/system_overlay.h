#pragma once

#include "platform/scene_node.h"

/// A sheet that the "phone" lays over the game, such as the keyboard. It stays in the middle of the
/// screen, above everything, and the newest one gets all the input while the game runs on without.
class SystemOverlay : public NodeScript {
public:
    /// Makes the template, whose root carries a SystemOverlay, and keeps it across scene loads.
    static NodeRef open(const std::string& templatePath);
    static Ref<SystemOverlay> top();

    /// A finger went down and up on an active node of the overlay that has a collider.
    virtual void onTap(SceneNode& target) = 0;
    virtual void onBack() = 0;

    /// From the engine, before the scripts run.
    void takeInput();

private:
    NodeRef targetAt(Vec2 screen) const;
    NodeRef pressed;
};
