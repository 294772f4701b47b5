/*
 * Makes the player's shown ID and the transfer codes, and reads a typed code back. Both kinds are
 * built by CodeOf, each with its own seed from the settings. CheckSavedataCode undoes those steps
 * and then starts the server lookup, whose outcome arrives later in the game manager's request
 * state.
 */
#include "online/save_transfer.h"

#include <limits>

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "online/transfer_windows.h"
#include "room/entry_phases.h"

namespace {

constexpr int FIRST_USER_ID = 1000;

int Seed(const std::string& setting) {
    return static_cast<int>(engine().settings.number(setting));
}

// The key comes from the plain number, not the enciphered one, so equal numbers and seeds give
// equal codes.
std::string CodeOf(int number, int seed) {
    return GP::gSys->EncodeString(IdCode::EncodeCipher(number, seed), IdCode::createTotalKey(number));
}

} // namespace

// The seeds are read once, so the engine's settings must be loaded before this object is built. A
// changed transfer seed would make codes already handed out decode to other records.
SaveTransfer::SaveTransfer() : uidSeed(Seed("idCode.userSeed")), transferSeed(Seed("idCode.transferSeed")) {}

void SaveTransfer::SetUserID() {
    int& userID = GM->player->userID;
    // Zero stands for "no ID yet". An ID that exists is kept, and only its shown form is worked
    // out again.
    if (userID == 0) userID = Random(FIRST_USER_ID, std::numeric_limits<int>::max());
    dispUserID = CodeOf(userID, uidSeed);
}

std::string SaveTransfer::CreateTransferCode(int fileID) const {
    return CodeOf(fileID, transferSeed);
}

bool SaveTransfer::CheckSavedataCode(NodeRef wobj) {
    using Window = GOS_Savedata_Download_Window;
    const auto& fields = wobj->get<Window>()->codeButton;
    const std::string& code = fields[Window::FIELD_CODE]->text;
    // Checked before anything is stored, so a mistyped code leaves the previous transferIDNow and
    // transferNameNow untouched.
    if (!GP::gSys->CheckDiscodeString(code)) return false;

    // The reverse order of CodeOf: first decode the string, then decipher the number with the seed
    // used by CreateTransferCode.
    transferIDNow = IdCode::discodeCipher(static_cast<int>(GP::gSys->DiscodeString(code)), transferSeed);
    transferNameNow = fields[Window::FIELD_USER_ID]->text;
    GM->GetUserSaveFileName(transferIDNow, transferNameNow, true);
    return true;
}

void SaveTransfer::CancelTransfer() const {
    GM->SetBuyYesNo(Text{"引継ぎを中止しますか？", "Would you like to stop the transfer?"});
    // Nothing is withdrawn here; the phase marks that the question is open.
    GM->eventPhase = TRANSFER_CANCEL_ASK;
}

void SaveTransfer::SetTalk_WrongCode() const {
    GP::gEvt->ms_EV_SYSTEM_TALK(Text{"入力に誤りがあります%w%F", "The entered information is incorrect.%w%F"});
}

void SaveTransfer::SetTalk_TransferNotFound() const {
    GP::gEvt->ms_EV_SYSTEM_TALK(Text{"引継ぎデータがみつかりませんでした%rすでに引継ぎが終了または中断、または%r"
                                     "引継ぎ期間を過ぎた可能性があります%w%F",
                                     "No transfer data found.%w%cThe data transfer may have been completed or "
                                     "interrupted, or its time period may have expired.%w%F"});
}
