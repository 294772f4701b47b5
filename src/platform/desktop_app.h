#pragma once

#include "platform/geometry.h"

#include <functional>
#include <string>

struct DesktopApp {
    /// Names the data folder and the configuration folder.
    std::string id;
    std::string title;
    /// A picture's resource path.
    std::string icon;
    std::string firstScene;
    Vec2 screenSize;
};

/// Opens the window and runs the app in it until it quits. Returns the process's exit status.
int runDesktopApp(const DesktopApp& app);

/// Tells the person at the desk why the app stopped: a message box, besides standard error. Tests replace it.
extern std::function<void(const std::string& title, const std::string& text)> showFailureBox;
