#pragma once

#include <string>

class GuestStatus;

/// The spirits who visit in duty mode: they join with the story, come, stay, leave a gift and rest.
class GuestSteps {
public:
    /// Joins those whose part of the story has come.
    void CheckGuestEntry();
    void EntryGuest(int gnum);

    /// Without `enableCome` nobody arrives, and a rest does not count.
    void MathGuest(GuestStatus& guestData, bool enableCome);
    /// One attempt to come. `isCall` skips the luck; so does `isAllGoods`, which takes any seat and counts no visit.
    bool CheckGuestStayHouse(GuestStatus& guestData, bool isCall = false, bool isAllGoods = false);
    bool CheckGuestStayHouseAllGoods(GuestStatus& guestData) { return CheckGuestStayHouse(guestData, false, true); }
    void CheckComeMyHouse(GuestStatus& dogData) { CheckGuestStayHouse(dogData); }
    void GuestGoback(GuestStatus& guestData);

    /// One who has only just joined has none of its own yet, and goes by the default.
    std::string GuestName(int guestID) const;
    bool CheckTheGuestAtRoom(int guestID) const;
    /// The dog whistle's call: several attempts at once. True when the guest is in the room afterwards.
    bool WhistleForGuest(int guestID);

    int callingGuestID = 0;
};
