/*
 * Picks the camera in use and converts between screen pixels and world units through the rectangle
 * it sees.
 */
#include "platform/camera.h"

#include "platform/engine.h"
#include "platform/script_type.h"

Ref<Camera> Camera::main() {
    const auto& cameras = engine().cameras;
    // wake appends, so the search from the back meets the newest first. Entries can be empty until
    // the next wake clears them out.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (*camera && (*camera)->enabled && (*camera)->node->activeInHierarchy()) return *camera;
    return nullptr;
}

void Camera::wake() {
    std::erase(engine().cameras, nullptr);
    engine().cameras.push_back(this);
}

Rect cameraView() {
    const Ref<Camera> camera = Camera::main();
    const Vec2 screen = engine().screenSize();
    const float height = 2 * (camera ? camera->orthographicSize : Camera::DEFAULT_SIZE);
    // The camera fixes the height and the screen's shape the width: a size of 960 on 1080 x 1920
    // pixels shows 1080 x 1920 units.
    return Rect::around(camera ? camera->node->position().xy() : Vec2(), {height * screen.x / screen.y, height});
}

Vec2 screenToWorld(Vec2 screen) {
    const Rect view = cameraView();
    return view.min() + screen * (view.height / engine().screenSize().y);
}

Vec2 worldToScreen(Vec2 world) {
    const Rect view = cameraView();
    return (world - view.min()) * (engine().screenSize().y / view.height);
}

SCRIPT_TYPE(Camera, NodeScript) {
    STORED(orthographicSize, background);
}
