#pragma once

#include "platform/label.h"

/// The window into which the two halves of a transfer code are typed.
class GOS_Savedata_Download_Window final : public NodeScript {
public:
    enum Field : int { FIELD_USER_ID = 0, FIELD_CODE = 1 };

    void begin() override { isInputing = false; }
    void tick() override;
    /// Opens the keyboard for a field. The input ends only when the keyboard is confirmed.
    void StartInput(int pos);

    Table<Ref<Label>, 2> codeButton;
    bool isInputing = false;
    int isInputPos = FIELD_USER_ID;
};

/// Shows the code of the transfer that is waiting.
class GOS_DispTranferCode final : public NodeScript {
public:
    void begin() override { ResetCodeText(); }
    void ResetCodeText() const;

    Ref<Label> codeText;
};
