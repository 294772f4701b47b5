/*
 * Sets up characters in place: it enters new ones, seats them, draws how long they stay and copies
 * a dog's values from the master tables. The master data in GM has to be there first, as most
 * steps look up a row by character id or number. A new dog of the house starts in STAY, while
 * visitors start in REST with a countdown.
 */
#include "data/chara_status.h"

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"

const Table<Text, INU_NUMBER_MAX> DogStatus::dogDefName{{
    {"しの", "Shino"},
    {"そうすけ", "Sosuke"},
    {"しんべえ", "Shinbei"},
    {"どうせつ", "Dosetsu"},
    {"こぶんご", "Kobungo"},
    {"げんぱち", "Genpachi"},
    {"けの", "Keno"},
    {"だいかく", "Daikaku"},
}};

Table<int, 30> GuestStatus::guestComeRate;
Table<int, 30> SubDogStatus::comeRate;

namespace {

const AtRunStart resetComeRates([] { GuestStatus::guestComeRate = SubDogStatus::comeRate = {}; });

constexpr int NO_PHOTO = -1;

/// In world steps. Fine food keeps visitors longer, and sends the house dogs out sooner.
int DrawDutyModeStay(int characterID, int food) {
    // The id ranges are tested in rising order: below 16 is a house dog, then below 128 a guest,
    // and the rest are sub dogs, so 130 is sub dog 2. The bounds 8 and 12 stand for 40 and 60
    // minutes of world time.
    if (characterID < DOG_STATUS_MAX) return food == FOOD_FINE ? Random(8, 12) : Random(12, 18);
    const bool isGuest = characterID < SUBDOG_ID_BASE;
    if (food == FOOD_FINE) return isGuest ? Random(24, 36) : Random(36, 48);
    if (food == FOOD_PLAIN) return isGuest ? Random(12, 18) : Random(24, 36);
    return isGuest ? Random(6, 18) : Random(12, 18);
}

int DrawCollectModeStay(int characterID) {
    // The draw is a percentage of stayTimer, which counts hours. A draw of 125 with a stayTimer of
    // 2 gives 125 * 2 * 12 / 100 = 30 steps; dividing last keeps the percentage from being cut to
    // 1.
    return Random(100, 150) * GM->atDogData[characterID].stayTimer * STEPS_PER_HOUR / 100;
}

void JoinResting(CharaStatus& visitor, int characterID, std::string name, int restSteps) {
    visitor.isJoin = true;
    visitor.dogID = characterID;
    visitor.name = std::move(name);
    visitor.photoNumber = NO_PHOTO;
    visitor.state = CharaStatus::REST;
    visitor.stayTimeCount = restSteps;
}

} // namespace

void CharaStatus::SetCharaRoomPosition(CharaStatus& dStatus, int spotID, int itemID, int positionNumber, int usePattern,
                                       int useAction, int lastFood, int placePAction) {
    dStatus.staySpotID = spotID;
    dStatus.stayGoodsID = itemID;
    // The shift binds before the OR: seat 3 with action 2 gives 3 | 512 = 515, which SeatNumber
    // and SeatGoodsAction split again. The seat must stay within 0 to 255 or it spills into the
    // action.
    dStatus.stayPosOnGoodsNum = positionNumber | placePAction << 8;
    dStatus.stayPattern = usePattern;
    dStatus.stayAction = useAction;
    // Collect mode draws a new stay at each seating. In duty mode a change of seat keeps the time
    // that is left, and only a count that has run out is drawn again.
    if (GM->player->gameMode == GAME_MODE_COLLECT) {
        dStatus.stayTimeCount = dStatus.stayTimeMax = DrawCollectModeStay(dStatus.dogID);
    } else if (dStatus.stayTimeCount <= 0) {
        dStatus.stayTimeCount = dStatus.stayTimeMax = DrawDutyModeStay(dStatus.dogID, lastFood);
    }
}

void DogStatus::EntryNewDog(DogStatus& dStatus, int dNumber, float) {
    Log("entry new dog {}", dNumber);
    dStatus.name = dogDefName[dNumber];
    Log("entry new dog name{}", dStatus.name);
    dStatus.dogID = dNumber;
    dStatus.isJoin = true;
    dStatus.isEnableWork = false;
    dStatus.isDisableBattle = false;
    dStatus.hairColor = 0;
    dStatus.state = STAY;
    dStatus.photoNumber = NO_PHOTO;
    if (dNumber == DOG_KAI) {
        // Has to come after the general reset of isDisableBattle above, which would otherwise undo
        // it.
        dStatus.isDisableBattle = !GM->checkQuestClearedFlag3000(DUTY_SEIRYU_BATTLE);
        GP::gEvt->ms_EV_EF_ON(EF_JOINED_KAIKEN);
    }
    // Comes last because it looks up dogID, and it may take back isJoin when the dog has no base
    // values.
    ResetDogStatus(dStatus);
}

void DogStatus::ResetDogStatus(DogStatus& dStatus) {
    if (!GM->dogBaseStatus.has(dStatus.dogID)) {
        dStatus.dogID = 0;
        dStatus.isJoin = false;
    }
    Log("Reset Dog status {}", dStatus.dogID);
    dStatus.b_status = GM->dogBaseStatus[dStatus.dogID];
    dStatus.q_status = GM->dogQuestStatus[dStatus.dogID];
}

void DogStatus::ResetDogSkill(DogStatus& dStatus) {
    // Cleared before the weapon test, so that a dog without a weapon does not keep the skills of
    // its last one.
    dStatus.skill = {};
    if (dStatus.equipWeaponID < 1) return;
    const WeaponData& weapon = GM->weaponData[dStatus.equipWeaponID];
    dStatus.skill = weapon.skills[dStatus.dogID];
    // A nonzero exSkills replaces the second skill whichever dog holds the weapon; the first still
    // comes from the dog's own row.
    if (weapon.exSkills != 0) dStatus.skill[1] = weapon.exSkills;
}

void GuestStatus::EntryNewGuest(GuestStatus& dStatus, int dNumber, float) {
    // The next loading fills in the default name.
    JoinResting(dStatus, GUEST_ID_BASE + dNumber, "", STEPS_PER_HOUR);
}

void SubDogStatus::EntryNewSubDog(SubDogStatus& dStatus, int dNumber) {
    const SubDogData& master = GM->subDogData[dNumber];
    // The base turns a number into a character id: sub dog 3 becomes 131. It then rests for 12
    // steps, one hour.
    JoinResting(dStatus, SUBDOG_ID_BASE + dNumber, master.defaultName, STEPS_PER_HOUR);
    dStatus.keduya = master.defKeduya;
}

void AtDogStatus::EntryNewAtDog(AtDogStatus& dStatus, int dID) {
    const AtDogData& master = GM->atDogData[dID];
    // dID is already a character id, so no base is added, and the rest lasts a single step of five
    // minutes.
    JoinResting(dStatus, dID, master.defName, 1);
    dStatus.keduya = master.coat * GLOSS_SCALE;
}
