/*
 * Scales the camera's orthographic size by the screen's height and then sets the node's height,
 * using the GP::g that GameInit builds.
 */
#include "frame/main_camera.h"

#include "frame/gp.h"
#include "platform/camera.h"
#include "platform/script_type.h"
#include "tamlib/graphics.h"
#include "tamlib/node_tools.h"

SCRIPT_TYPE(GMainCamera, NodeScript) {
    STORED(cameraCentering, addY);
}

void GMainCamera::ResetCameraPosition() {
    get<Camera>()->orthographicSize *= GP::g->screenHeight / DESIGN_HEIGHT;
    // Without centring, a cameraRise of 0 or less leaves the stored addY in force.
    if (cameraCentering)
        addY = 0;
    else if (GP::g->cameraRise() > 0)
        addY = GP::g->cameraRise();
    NodeTools::ChangeObjectPosY(node, addY);
}
