#pragma once

// What the files of the loading sequence share. Each Run...Phase answers false for a phase that is not its own.

#include <string>

namespace loading {

/// The slots of `exObj` that hold the window on screen, and a web page opened from it.
enum WindowSlot : int { WINDOW = 0, WEB_PAGE = 1 };

bool RunMasterDataPhase(int phase);
bool RunSaveFilePhase(int phase);
bool RunTransferPhase(int phase);

/// Opens the window for the code of another device's save.
void StartTransfer();
/// Asks the server whether the code that this device issued has been used.
void StartPendingTransferCheck();

/// Says something in the talk window, and goes to a phase that waits for it.
void TalkThen(const std::string& text, int phase);

} // namespace loading
