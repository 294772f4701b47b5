/*
 * Starts the desktop app in the GameStart scene, on a portrait screen.
 */
#include "platform/desktop_app.h"

int main() {
    return runDesktopApp({
        .id = "fenwol",
        .title = "Fenwol: Barkwise",
        .icon = "Images/Inus/Face/color/icon_face_i00",
        .firstScene = "GameStart",
        .screenSize = {1080, 1920},
    });
}
