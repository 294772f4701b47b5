#pragma once

#include <string>

#include "platform/ref.h"

/// The player's identity, and the codes with which a save moves to another device.
class SaveTransfer {
public:
    SaveTransfer();

    /// Gives a new player an id, and works out `dispUserID`.
    void SetUserID();
    /// The second half of a transfer code; the first is the shown user ID.
    std::string CreateTransferCode(int fileID) const;
    /// Starts the lookup of what was typed into a code window. False, with nothing sent, when it is no code.
    bool CheckSavedataCode(NodeRef wobj);
    /// Asks whether to withdraw the transfer that is waiting.
    void CancelTransfer() const;

    // Said both in the room and while loading.
    void SetTalk_WrongCode() const;
    void SetTalk_TransferNotFound() const;

    const int uidSeed, transferSeed;
    std::string dispUserID;
    // The typed code: the record id, and the source's shown user ID.
    int transferIDNow = 0;
    std::string transferNameNow;
};
