/*
 * Reads everything about the characters from the master stream: the player's dogs, guests, sub
 * dogs, coat names, visitors and finally how often guests and sub dogs come. Gift ranges of the
 * first three groups land in one table indexed by character id, with a base added for guests and
 * sub dogs. Where a row carries both languages, the plain texts are read first and the English
 * ones are then offered to the same fields. The order of the reads is the data format, and GM must
 * exist before LoadCharacters runs.
 */
#include "control/game_manager.h"
#include "data/master_reader.h"

namespace {

constexpr int NOTEBOOK_PAGE_SIZE = 6;

// Rounds up: 12 characters take 2 pages, 13 take 3, and none take 0.
int PagesFor(int characters) {
    return (characters + NOTEBOOK_PAGE_SIZE - 1) / NOTEBOOK_PAGE_SIZE;
}

GiftBotanData ReadGiftRange(MasterReader& in) {
    return {.zeniMin = in.Byte(), .zeniMax = in.Byte(), .tokuRate = in.Byte()};
}

void LoadMainDogs(MasterTables& tables, MasterReader& in) {
    // These rows carry no id, so the data must hold exactly INU_NUMBER_MAX of them in dog order.
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog) {
        GM->dogStatus[dog].inData = true;
        for (int& value : tables.dogBaseStatus[dog]) value = in.Byte();
        for (int& value : tables.dogQuestStatus[dog]) value = in.Byte();
        tables.charaGiftBotanData[dog] = ReadGiftRange(in);
        // This text and the value after it are not kept, but they must be consumed for the next
        // dog to start at the right place. The list after the loop is passed over in the same way.
        in.LocalString();
        in.Skip(1);
    }
    while (in.Next()) in.String();
}

GuestGiftData ReadGuest(MasterReader& in) {
    GuestGiftData guest{.inData = true,
                        .giveZeniMin = in.Value(),
                        .giveZeniMax = in.Value(),
                        .giveTokuRate = in.Value(),
                        .giveTokuMin = in.Value(),
                        .giveTokuMax = in.Value(),
                        .stayCoolDown = in.Value()};
    guest.guestParsonal = in.String();
    guest.guestDefName = in.String();
    // One list of pointers drives both language passes, so the two cannot drift apart in order.
    const auto descriptions = {&guest.guestSpecies, &guest.guestKariName, &guest.guestSpecial};
    for (std::string* text : descriptions) *text = in.String();
    guest.fudaSwitch = in.Value();
    for (std::string& comment : guest.infomation) comment = in.String();
    // The English comments come ahead of the English name, unlike the first pass, where the
    // comments close the texts.
    for (std::string& comment : guest.infomation) in.EnglishString(comment);
    in.Skip(1);
    // In English the name comes before the personality.
    in.EnglishString(guest.guestDefName);
    in.EnglishString(guest.guestParsonal);
    for (std::string* text : descriptions) in.EnglishString(*text);
    return guest;
}

// The two shopkeepers and the guide get gift data like other guests but no entry in guestBookList.
bool IsInNotebook(int guest) {
    return guest != GUEST_WHITE_DOG_A && guest != GUEST_WHITE_DOG_UN && guest != GUEST_YATSU;
}

void LoadGuests(MasterTables& tables, MasterReader& in) {
    tables.guestDataNumber = tables.guestBookNumber = 0;
    while (const auto number = in.Next()) {
        const GuestGiftData& guest = tables.guestGiftData[*number] = ReadGuest(in);
        // The shared table holds bytes, so these three values must stay within 0 to 255;
        // guestGiftData keeps them as read.
        tables.charaGiftBotanData[GUEST_ID_BASE + *number] = {static_cast<std::uint8_t>(guest.giveZeniMin),
                                                              static_cast<std::uint8_t>(guest.giveZeniMax),
                                                              static_cast<std::uint8_t>(guest.giveTokuRate)};
        if (IsInNotebook(*number)) tables.guestBookList[tables.guestBookNumber++] = *number;
        ++tables.guestDataNumber;
    }
    tables.guestPage = PagesFor(tables.guestDataNumber);
}

void LoadSubDogs(MasterTables& tables, MasterReader& in) {
    tables.subDogDataNumber = 0;
    while (const auto number = in.Next()) {
        SubDogData& dog = tables.subDogData[*number] = {.inData = true, .sdID = *number};
        const auto names = {&dog.defaultName, &dog.seikaku, &dog.kensyu, &dog.blindName};
        for (std::string* name : names) *name = in.String();
        // Stored in finer units than the data uses, so code that compares gloss values must use
        // GLOSS_SCALE as well.
        dog.defKeduya = in.Value() * GLOSS_SCALE;
        for (std::string& comment : dog.yatsuComment) comment = in.String();
        tables.charaGiftBotanData[SUBDOG_ID_BASE + *number] = ReadGiftRange(in);
        for (std::string* name : names) in.EnglishString(*name);
        for (std::string& comment : dog.yatsuComment) in.EnglishString(comment);
        // The count doubles as the next free place, so the book lists sub dogs in reading order,
        // whatever their numbers.
        tables.subDogBookList[tables.subDogDataNumber++] = *number;
    }
    tables.dogPage = PagesFor(tables.subDogDataNumber);
}

void LoadCoats(MasterTables& tables, MasterReader& in) {
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog) {
        tables.dogColorNumber[dog] = in.Byte();
        // Reads as many names as the table has places, not dogColorNumber, so a dog with fewer
        // coats still needs filler texts in the data. All names come first, then all the English
        // ones.
        for (std::string& name : tables.dogColorName[dog]) name = in.String();
        for (std::string& name : tables.dogColorName[dog]) in.EnglishString(name);
    }
}

AtDogData ReadVisitor(MasterReader& in) {
    // Designated initializers are evaluated in order, so their sequence is the reading order; the
    // English texts follow only after the last byte.
    AtDogData dog{.inData = true,
                  .defName = in.String(),
                  .personality = in.String(),
                  .breed = in.String(),
                  .coat = in.Byte(),
                  .zeniMin = in.Byte(),
                  .zeniMax = in.Byte(),
                  .tokuRate = in.Byte(),
                  .comeRate = in.Byte(),
                  .stayTimer = in.Byte(),
                  .comeCast = in.Byte()};
    for (std::string* text : {&dog.defName, &dog.personality, &dog.breed}) in.EnglishString(*text);
    return dog;
}

void LoadVisitors(MasterTables& tables, MasterReader& in) {
    tables.atDogDataNumber = tables.listupDogCountAt = tables.listupGuestCountAt = 0;
    while (const auto id = in.Next()) {
        tables.atDogData[*id] = ReadVisitor(in);
        tables.atDogBookList[tables.atDogDataNumber++] = *id;
        // Dogs and guests share atDogBookList but are counted apart for the pages: 13 dogs and 4
        // guests give 3 pages and 1.
        ++(IsGuestID(*id) ? tables.listupGuestCountAt : tables.listupDogCountAt);
    }
    tables.atDogPage = PagesFor(tables.listupDogCountAt);
    tables.atGuestPage = PagesFor(tables.listupGuestCountAt);
}

} // namespace

void LoadCharacters(MasterTables& tables, MasterReader& in) {
    LoadMainDogs(tables, in);
    LoadGuests(tables, in);
    LoadSubDogs(tables, in);
    LoadCoats(tables, in);
    LoadVisitors(tables, in);
    while (const auto guest = in.Next()) GuestStatus::guestComeRate[*guest] = in.Value();
    while (const auto dog = in.Next()) SubDogStatus::comeRate[*dog] = in.Value();
}
