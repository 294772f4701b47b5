/*
 * Shares a picture through a coroutine that holds `isSharing` until the sheet is gone, while
 * WaitForSheet, polled each frame, adds a short pause before it allows resets again.
 */
#include "album/share_button.h"

#include "control/game_manager.h"
#include "platform/share_sheet.h"

SCRIPT_TYPE(GOS_ShareButton, NodeScript) {}

namespace {
constexpr const char* SHARE_TEXT = "\n #いぬのぬらぺこ";
constexpr int FRAMES_AFTER_SHEET = 10;
} // namespace

void GOS_ShareButton::SharePhoto2(const std::string& path) {
    GM->AutoSave();
    GM->isNonReset = true;
    // With an empty path no task starts, so WaitForSheet goes straight to its pause.
    isSharing = !path.empty();
    if (isSharing) startTask(TakeScreenshotAndShare2Task(path));
}

FrameTask GOS_ShareButton::TakeScreenshotAndShare2Task(std::string path) {
    co_await endOfFrame();
    const NodeRef sheet = openShareSheet(path, SHARE_TEXT, [](const ShareResult& result) {
        Log("Share result: {}, selected app: {}", result.isShared ? "Shared" : "NotShared", result.target);
    });
    // A phone stops the game under its share sheet. Here the game runs on, and waits instead.
    while (sheet) co_await nextFrame();
    isSharing = false;
}

bool GOS_ShareButton::WaitForSheet() const {
    // The timer stands still while the sheet is open. From 0, ten calls then return false and the
    // eleventh returns true.
    if (isSharing || ++GM->eventTimer <= FRAMES_AFTER_SHEET) return false;
    GM->isNonReset = false;
    return true;
}
