// The dog whistle, which calls a guest into the room for one charge.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "tamlib/markup.h"

namespace {

enum WhistlePhase : int { WHISTLE_ASK = 9710 };

/// The line's {0} is the guest who is being called.
void Refuse(const Text& line) {
    GP::gEvt->ms_EV_SYSTEM_TALK(line.format(EscapeMarkup(GM->GuestName(GM->callingGuestID))));
    GM->WhileInMessage(WHISTLE_OPEN);
}

void Choose(int guest) {
    GM->callingGuestID = guest;
    if (GM->CheckTheGuestAtRoom(guest)) return Refuse({"{0}は部屋にいるようです%w%F", "{0} is already here.%w%F"});
    if (GM->GetInubuePoint() == 0)
        return Refuse({"犬呼びの笛の力がたりません%w%F", "The Dog Whistle is out of power.%w%F"});
    GM->SetBuyYesNo(Text{"{}を\n呼び寄せますか？", "Call {}?"}.format(GM->GuestName(guest)));
    GM->eventPhase = WHISTLE_ASK;
}

void Blow() {
    if (GM->WhistleForGuest(GM->callingGuestID)) {
        GM->InubueAddPoint(-1);
        return GM->ResetGameNow(true);
    }
    Refuse({"{0}は今来られないようです%w%c{0}が滞在できる場所が%rない場合なども来られませんので%r"
            "時間を置いて試してください%w%F",
            "{0} can't come right now.%rThere may be no space for them, so please wait and try again later.%w%F"});
}

void RunMenu() {
    if (ClosePressed()) return GM->ReturnToMainMenu();
    if (Pressed(BTN_YES)) GM->InubueAddPoint(1); // for a testing button; the menu has none
    if (Pressed(BTN_SELECT)) Choose(GM->gBtnValue);
}

void RunQuestion() {
    if (Answered(WHISTLE_OPEN)) Blow();
}

const RoomFlow flow{{WHISTLE_OPEN, RunMenu}, {WHISTLE_ASK, RunQuestion}};

} // namespace
