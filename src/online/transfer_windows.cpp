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
    engine().keyboard.open({.characterLimit = IdCode::ID_CODE_LENGTH, .capitals = true});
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
        keyboard.reopen();
    }
}

void GOS_DispTranferCode::ResetCodeText() const {
    codeText->text = GM->player->transferDataName + "-" + GM->CreateTransferCode(GM->player->transferDataID);
}
