/*
 * Gathers what a page or list entry shows about one character, from tables that differ by genre.
 * The constructor binds the saved status, then a Describe method copies the texts and points
 * history at the goods played with. ListedName and ShowFace read the status when called, so later
 * changes to it show.
 */
#include "album/acquaintance.h"

#include "control/game_manager.h"
#include "ui/icons.h"

namespace {

constexpr int GLOSS_UNIT = 100;

CharaStatus& StatusOf(int genre, int index) {
    // GetCStatus takes the index before the genre, the reverse of this function.
    CharaStatus* status = GM->GetCStatus(index, genre);
    if (!status) throw std::logic_error(fmt::format("There is no notebook {}", genre));
    return *status;
}

} // namespace

Acquaintance::Acquaintance(int noteGenre, int index) : genre(noteGenre), status(StatusOf(noteGenre, index)) {
    if (genre == NOTE_GUESTS) DescribeGuest(index);
    if (genre == NOTE_SUB_DOGS) DescribeSubDog(index);
    if (genre == NOTE_VISITORS) DescribeVisitor(index);
}

void Acquaintance::DescribeGuest(int number) {
    const GuestGiftData& guest = GM->guestGiftData[number];
    hasRecord = guest.inData;
    faceNumber = number;
    properName = guest.guestDefName;
    provisionalName = guest.guestKariName;
    personality = guest.guestParsonal;
    speciality = guest.guestSpecial;
    species = guest.guestSpecies;
    history = GM->player->favoGoods[GUEST_ID_BASE + number].items;
}

void Acquaintance::DescribeSubDog(int number) {
    const SubDogData& dog = GM->subDogData[number];
    hasRecord = dog.inData;
    face = SUB_DOG_FACE;
    faceNumber = number;
    properName = dog.defaultName;
    provisionalName = dog.blindName;
    personality = dog.seikaku;
    // Whole units only: a keduya of 250 gives 2.
    speciality = std::to_string(GM->subDogStatus[number].keduya / GLOSS_UNIT);
    species = dog.kensyu;
    history = GM->player->favoGoods[SUBDOG_ID_BASE + number].items;
}

void Acquaintance::DescribeVisitor(int id) {
    const AtDogData& visitor = GM->atDogData[id];
    if (IsGuestID(id)) {
        // Supplies the guest's texts; the lines after the branch replace its record flag,
        // provisional name and history with the visitor's. With properName cleared, becoming known
        // leaves status.name as it is.
        DescribeGuest(id - GUEST_ID_BASE);
        properName.clear();
    } else {
        face = id < DOG_STATUS_MAX ? MAIN_DOG_FACE : SUB_DOG_FACE;
        faceNumber = id < DOG_STATUS_MAX ? id : id - SUBDOG_ID_BASE;
        properName = visitor.defName;
        personality = visitor.personality;
        speciality = std::to_string(GM->atDogStatus[id].keduya / GLOSS_UNIT);
        species = visitor.breed;
    }
    hasRecord = visitor.inData;
    provisionalName = visitor.defName;
    history = GM->player->favoGoodsAt[id].items;
}

std::string Acquaintance::ListedName() const {
    if (IsKnown()) return status.name;
    // Plays alone do not reveal a visitor: unmet with playCount 3, a character in the guest book
    // gets its provisional name, but in the visitors' book question marks.
    const bool isHeardOf =
        (genre != NOTE_VISITORS && status.playCount > 0) || (genre == NOTE_SUB_DOGS && status.isJoin);
    return IsMet() || isHeardOf ? provisionalName : UNKNOWN_TEXT;
}

void Acquaintance::ShowFace(GOS_GuestFaceIcon& icon) const {
    IsMet() ? icon.SetOnIcon(faceNumber) : icon.SetOnIconSil(faceNumber, status.playCount <= 0, false);
}
