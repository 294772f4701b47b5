#pragma once

// The connect screen and the transfers that start from it.

#include <string>

enum ConnectPhase : int {
    CONNECT_REVIEW_THANKS = 1705,
    CONNECT_OFFER_STORE = 1706,
    CONNECT_ASK_STORE = 1707,
    CONNECT_NOTICE = 1710,
    CONNECT_ERROR_TALK = 1711,
    FEEDBACK_FORM = 1720,
    FEEDBACK_TYPING = 1725,
    FEEDBACK_ASK_SEND = 1730,
    FEEDBACK_SENDING = 1735,
};

enum TransferFlowPhase : int {
    TRANSFER_CANCEL_LOOKUP = 71,
    TRANSFER_CANCEL_RECORD = 72,
    TRANSFER_CANCEL_FILE = 73,

    TRANSFER_MENU = 1750,
    TRANSFER_UPLOAD_TERMS = 1751,
    TRANSFER_UPLOAD = 1760,
    TRANSFER_REGISTER = 1765,
    TRANSFER_BACK_TO_ROOM = 1766,

    TRANSFER_CODE = 1780,
    TRANSFER_TYPING = 1781,
    TRANSFER_LOOKUP = 1785,
    TRANSFER_OFFER = 1786,
    TRANSFER_ASK = 1787,
    TRANSFER_DOWNLOAD = 1790,
    TRANSFER_FORGET_RECORD = 1792,
    TRANSFER_FORGET_FILE = 1793,
    TRANSFER_RESTART = 1798,
    TRANSFER_RESTARTING = 1799,
};

/// Shows the screen and asks for the notices.
void OpenConnect();

/// Says something, and enters a phase when the talk has closed.
void TalkThenEnter(const std::string& text, int phase);
/// The same for the connection error. Without `isFinish` the talk is killed once it has been read.
void TellConnectError(bool isFinish, int phase);

/// Shows the connecting sign, and goes to the phase that waits for the request just made.
void AwaitRequest(int phase);
/// False while the request on `savedataUploadState` runs; then it hides the sign.
bool HasRequestEnded();
