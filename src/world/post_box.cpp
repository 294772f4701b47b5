/*
 * Lists the gifts left for the player, from one of two stocks chosen by the mode, and shows the
 * day's date and solar terms. SetPostList goes through the stock, looks up each giver's name,
 * skips the unknown and hands the rest to rows. Both kinds of row share ShowGift and differ in how
 * they find the giver's face.
 */
#include "world/post_box.h"

#include <optional>

#include "control/game_manager.h"
#include "platform/engine.h"
#include "room/flow.h"
#include "room/room_registry.h"
#include "tamlib/game_clock.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/scroll_list.h"

SCRIPT_TYPE(DD_PostBox, NodeScript) {
    STORED(dateMoji, term24Moji, term72Moji, promotionButton);
}

SCRIPT_TYPE(GiftRow, buttonAction) {
    STORED(text, oreiValue, zeniIcon, tokuIcon);
}

SCRIPT_TYPE(GOS_OreiListElement, GiftRow) {
    STORED(faceIcon);
}

SCRIPT_TYPE(GOS_OreiBotanListElement, GiftRow) {
    STORED(mainDogFaces, guestFaces, subDogFaces);
}

namespace {

/// Someone who has only come while the player was away is a shadow.
void ShowFace(GOS_GuestFaceIcon& icon, int picture, const CharaStatus& giver) {
    // With isMeet and playCount both 0 the icon is left as it is.
    if (giver.isMeet != 0)
        icon.SetOnIcon(picture);
    else if (giver.playCount > 0)
        icon.SetOnIconSil(picture, false, false);
}

/// Nothing for a giver that the game does not know, which a damaged save may name.
std::optional<std::string> GiverName(int giver) {
    if (!IsDutyMode()) return GM->atDogStatus.has(giver) ? std::optional(GM->atDogStatus[giver].name) : std::nullopt;
    if (!GM->guestStatus.has(giver)) return std::nullopt;
    // A guest not yet in the notebook gives under guestKariName, so the list does not reveal the
    // real name.
    return GM->guestStatus[giver].Has(MET_IN_NOTEBOOK) ? GM->GuestName(giver) : GM->guestGiftData[giver].guestKariName;
}

} // namespace

void DD_PostBox::begin() {
    ResetDateTerm();
    const Settings& settings = engine().settings;
    Show(promotionButton, !settings.text("promotion.question").empty() && !settings.text("promotion.link").empty());
}

void DD_PostBox::ResetDateTerm() {
    dateMoji->text =
        fmt::format("{}年{}月{}日", GameClock::GetYearToday(), GameClock::GetMonthToday(), GameClock::GetDayToday());
    term24Moji->text = GameClock::getSolarTerm();
    term72Moji->text = GameClock::getSolarTerm72();
}

void GiftRow::ShowGift(const std::string& name, int oreiKind, int value) {
    // This label reads tags, and the name may be one that the player typed.
    text->text = Text{"{}<size=480>からのお礼</size>", "{}"}.format(replaceAll(name, "<", "＜"));
    // A kind other than these two shows no icon.
    Show(tokuIcon, oreiKind == GIFT_MERITS);
    Show(zeniIcon, oreiKind == GIFT_MONEY);
    oreiValue->text = std::to_string(value);
}

void GOS_OreiListElement::SetData(int faceNumber, const std::string& name, int oreiKind, int value) {
    ShowFace(*faceIcon, faceNumber, GM->guestStatus[faceNumber]);
    ShowGift(name, oreiKind, value);
}

void GOS_OreiBotanListElement::SetData(int faceNumber, const std::string& name, int oreiKind, int value) {
    const AtDogStatus& giver = GM->atDogStatus[faceNumber];
    // The highest range is tested first, since a sub dog's id would also pass the guest test. Each
    // picture is counted from its range's base, while atDogStatus takes the whole id.
    if (faceNumber >= SUBDOG_ID_BASE)
        ShowFace(*subDogFaces, faceNumber - SUBDOG_ID_BASE, giver);
    else if (faceNumber >= GUEST_ID_BASE)
        ShowFace(*guestFaces, faceNumber - GUEST_ID_BASE, giver);
    else
        ShowFace(*mainDogFaces, faceNumber, giver);
    ShowGift(name, oreiKind, value);
}

void Gifts::SetPostList(bool isInit) {
    const SaveData& player = *GM->player;
    const SaveData::GiftStock& gifts = IsDutyMode() ? player.oreiStock : player.botanStock;
    const int count = IsDutyMode() ? player.oreiStockNumber : player.botanStockNumber;
    GOS_ScrollBoard& board = *GM->objMG->PostBoxBoard;
    board.Clear();
    int shown = 0;
    for (int place = 0; place < count; ++place) {
        const auto& gift = gifts[place];
        const std::optional<std::string> name = GiverName(gift[OREI_GIVER]);
        // This also keeps SetData from indexing the status tables with an unknown giver.
        if (!name) continue;
        ++shown;
        GiftRow& row = *board.AddRow(IsDutyMode() ? "guestGiftList" : "guestBotanGiftList")->get<GiftRow>();
        // The row keeps the gift's place in the stock, which differs from its own once a giver is
        // skipped: with gift 1 left out of three, the second row holds 2.
        row.gBtnValue = row.exData[0] = place;
        row.SetData(gift[OREI_GIVER], *name, gift[OREI_KIND], gift[OREI_VALUE]);
    }
    board.Finish(isInit);
    // With nothing to take, Take All is grey rather than silent.
    const NodeRef takeAll = GM->objMG->PostBoxWindow->findDescendant("takeAllButton");
    // Judged by the rows shown, so a stock of unknown givers only also greys the button.
    if (takeAll) takeAll->get<buttonAction>()->SetButtonActive(shown > 0);
}
