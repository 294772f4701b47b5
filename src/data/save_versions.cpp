// What happens to a record between being decoded and being played.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/resources.h"
#include "tamlib/event_file.h"

namespace {

constexpr int VOLUME_MAX = 10;
constexpr int FALLBACK_VOLUME = 5;
constexpr int PERCENT_PER_VOLUME = 10;
constexpr int LAST_ROOM = 1; ///< the expanded room

void DropImpossibleNotices(SaveData& save) {
    if (save.dogNotifNumber < 0 || save.dogNotifNumber > save.dogNotif.size()) save.dogNotifNumber = 0;
}

/// A character's id says where its record is kept, so a damaged one is put right from that place.
void MendCharacterIDs(auto& characters, int firstID) {
    for (int id = firstID; CharaStatus & character : characters) {
        if (character.isJoin) character.dogID = id;
        ++id;
    }
}

/// Keeps, in order, the first `count` entries of a list that name something there is, with the entries of the
/// tables that go along with it.
template <int N>
void KeepKnown(Table<int, N>& ids, int& count, auto isKnown, std::initializer_list<Table<int, N>*> along) {
    int kept = 0;
    for (int place = 0; place < count; ++place) {
        if (!isKnown(ids[place])) continue;
        ids[kept] = ids[place];
        for (Table<int, N>* table : along) (*table)[kept] = (*table)[place];
        ++kept;
    }
    count = kept;
}

/// A battle is started on its stage.
bool IsBattle(int dutyID) {
    if (!GM->HasDuty(dutyID)) return false;
    const QuestData& battle = GM->DutyByID(dutyID);
    return battle.cost_time == 0 && GM->bStageData.has(battle.successRateBase);
}

/// Only a dog with a figure can be shown in the room, on the lists and on its status screen.
bool HasFigure(int dogID) {
    return NodeTemplate::load(fmt::format("Prefabs/chara/chara_inu_{}", dogID)) != nullptr;
}

/// The eventer that a pending event names, in the file of the language it will be played in.
bool IsEventThere(const std::string& file, const std::string& name) {
    std::optional<Bytes> bytes = resources::bytes(TamLib_Event::CheckLangageFile("Events/" + file) + ".bytes");
    return bytes && EventFile(std::move(*bytes)).find(name).has_value();
}

/// Fields that later pick an entry of a table: a damaged file must not send them past its end.
void MendIndices(SaveData& save) {
    if (save.gameMode < GAME_MODE_DUTY || save.gameMode > GAME_MODE_UNCHOSEN) save.gameMode = GAME_MODE_UNCHOSEN;
    if (save.gettingFuda != 0 && !GM->guestStatus.has(save.gettingFuda - GUEST_ID_BASE)) save.gettingFuda = 0;

    const auto isItem = [](int id) { return GM->questItem.has(id); };
    KeepKnown(save.haveItemList, save.haveItemNumber, isItem, {});
    KeepKnown(save.haveExItemList, save.haveExItemNumber, isItem, {});
    KeepKnown(save.haveWeaponList, save.haveWeaponNumber, [](int id) { return GM->weaponData.has(id); },
              {&save.haveWeaponEquiper});
    KeepKnown(save.haveArmorList, save.haveArmorNumber, [](int id) { return GM->armorData.has(id); },
              {&save.haveArmorEquiper});
    KeepKnown(save.listupQuest, save.listupQuestNumber, [](int id) { return GM->HasDuty(id); }, {});
    KeepKnown(save.listupBattle, save.listupBattleNumber, IsBattle, {});
    for (RewardList& reward : save.orderedQuestReward) Rewards::EndAtUnknownRewardItem(reward);
    // An event that names no eventer there is cannot start.
    if (save.nextEventOn != 0 && !save.nextEventName.empty() && !IsEventThere(save.nextEventFile, save.nextEventName))
        save.nextEventOn = 0;
    for (Table<int, 100>* wearers : {&save.haveWeaponEquiper, &save.haveArmorEquiper})
        for (int& wearer : *wearers)
            if (!GM->dogStatus.has(wearer)) wearer = SaveData::NOBODY;
    for (DogStatus& dog : GM->dogStatus) {
        if (!GM->weaponData.has(dog.equipWeaponID)) dog.equipWeaponID = 0;
        if (!GM->armorData.has(dog.equipArmorID)) dog.equipArmorID = 0;
    }
}

void AddGuestNotebook(SaveData& save) {
    save.oreiStockNumber = 0;
    for (int guest = 0; guest < GUEST_NUMBER_MAX; ++guest) {
        GM->guestStatus[guest].name.clear();
        GM->guestStatus[guest].playCount = GM->CheckCountFavo(GUEST_ID_BASE + guest);
    }
    std::fill_n(save.albumProf.begin(), SaveData::ALBUM_MAX, 0);
    save.callCount = save.callCooldown = 0;
}

/// Fills in what the version after `version` added.
void StepUpFrom(int version, SaveData& save) {
    switch (version) {
    case 3: save.oreiStockNumber = 0; break;
    case 4: AddGuestNotebook(save); break;
    // Version 5 has no step of its own; it goes through this one too.
    case 6:
        DropImpossibleNotices(save);
        GM->RecheckDogNotifs();
        std::fill(save.evflag.begin() + EVENT_FLAG_WORDS / 2, save.evflag.end(), 0);
        break;
    case 7:
        save.token = {};
        save.reCheckStay = true;
        break;
    case 8:
        save.isAdsButtonHold = false;
        save.chirashiTimeCount = 0;
        break;
    case 9: save.roomPosX = save.roomPosY = SaveData::DEFAULT_ROOM_POSITION; break;
    case 11:
        save.gameMode = GAME_MODE_DUTY;
        save.botanStockNumber = 0;
        save.lastUseFoodID = save.useFoodID;
        break;
    }
}

} // namespace

void SaveData::CheckSDataVersion() {
    for (; sdataVersion >= 0 && sdataVersion < SDATA_VERSION; ++sdataVersion) StepUpFrom(sdataVersion, *this);
    sdataVersion = SDATA_VERSION;
}

void SaveData::setLoadData() {
    GP::ef = evflag;
    for (int* volume : {&bgmVolume, &seVolume}) {
        if (*volume < 0 || *volume > VOLUME_MAX) *volume = FALLBACK_VOLUME;
    }
    if (useFoodID < FOOD_NONE || useFoodID > FOOD_LAST) useFoodID = foodCharge = 0;
    if (backup_useFoodID < FOOD_NONE || backup_useFoodID > FOOD_LAST) backup_useFoodID = backup_foodCharge = 0;
    // The room number picks one of the rooms there are.
    for (int* room : {&roomNumber, &backup_roomNumber})
        if (*room < 0 || *room > LAST_ROOM) *room = 0;
    if (useFoodID != FOOD_NONE) lastUseFoodID = useFoodID;
    DropImpossibleNotices(*this);
    MendIndices(*this);
    MendCharacterIDs(GM->dogStatus, 0);
    for (DogStatus& dog : GM->dogStatus) {
        if (dog.isJoin && !HasFigure(dog.dogID)) dog.isJoin = false;
        DogStatus::ResetDogStatus(dog);
        if (dog.hairColor >= GM->dogColorNumber[dog.dogID]) dog.hairColor = 0;
    }
    MendCharacterIDs(GM->guestStatus, GUEST_ID_BASE);
    MendCharacterIDs(GM->subDogStatus, SUBDOG_ID_BASE);
    MendCharacterIDs(GM->atDogStatus, 0);
    GP::gAp->setBGMVolume(bgmVolume * PERCENT_PER_VOLUME);
    GP::gAp->setSEVolume(seVolume * PERCENT_PER_VOLUME);
    ResetPlayerDogNames();
    ResetBlankGuestName();
}

void SaveData::ResetPlayerDogNames() const {
    for (int dog = 0; dog < INU_NUMBER_MAX; ++dog) {
        if (GM->dogStatus[dog].isJoin) GP::gEvt->SetReplaceString(REPLACE_DOG_FIRST + dog, GM->dogStatus[dog].name);
    }
    GP::gEvt->SetReplaceString(REPLACE_PLAYER, playerName);
}

void SaveData::ResetBlankGuestName() const {
    for (int guest = 0; guest < GUEST_NUMBER_MAX; ++guest) {
        std::string& name = GM->guestStatus[guest].name;
        if (name.empty()) name = GM->guestGiftData[guest].guestDefName;
    }
}
