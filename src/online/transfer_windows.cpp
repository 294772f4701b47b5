#include "online/transfer_windows.h"

#include "control/game_manager.h"
#include "frame/services.h"

SCRIPT_TYPE(GOS_Savedata_Download_Window, NodeScript) {
    STORED(codeButton);
}

SCRIPT_TYPE(GOS_DispTranferCode, NodeScript) {
    STORED(codeText);
}

void GOS_Savedata_Download_Window::StartInput(int pos) {
    // The keyboard opens empty; its Cancel leaves the field as it was.
    engine().keyboard.open(
        {.characterLimit = IdCode::ID_CODE_LENGTH, .capitals = true, .cancelText = codeButton[pos]->text});
    isInputPos = pos;
    isInputing = true;
}

void GOS_Savedata_Download_Window::tick() {
    if (!isInputing) return;
    Keyboard& keyboard = engine().keyboard;
    if (keyboard.status() == Keyboard::Status::Done) {
        codeButton[isInputPos]->text = GM->CheckUseMoji(keyboard.text());
        isInputing = false;
    } else if (!keyboard.visible() && GP::gSys->checkClick()) {
        // Back on what was typed, without the limit; a code that is too long is refused when it is sent.
        keyboard.open({.text = keyboard.text(), .capitals = true, .cancelText = codeButton[isInputPos]->text});
    }
}

void GOS_DispTranferCode::ResetCodeText() const {
    codeText->text = GM->player->transferDataName + "-" + GM->CreateTransferCode(GM->player->transferDataID);
}
