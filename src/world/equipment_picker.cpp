/*
 * Scores weapons and armours for each dog of an auto battle and deals out those the player holds,
 * so that no item goes to two slots. SetOmakaseEquipment ranks and deals the weapons first, then
 * the armours, whose ranking takes a speed value from the weapon rows. Dealing alternates between
 * SelectUseEquipment, which fills empty slots, and CheckRecEquipOtherUse, which moves a
 * recommended item to the slot that lacks it, until nothing moves. GetOmakaseBattleSetData has to
 * run first, as it sets the party size that the loops use.
 */
#include "world/equipment_picker.h"

#include <algorithm>
#include <cstdint>

#include "control/game_manager.h"

namespace {

enum BaseStat : int { BASE_ATTACK = 1, BASE_DEFENCE = 2, BASE_MAGIC = 4 };
enum Review : int { REVIEW_ATTACK, REVIEW_HEAL, REVIEW_SUPPORT };
constexpr int SKILL_HITS_ALL = 1;
/// The armour effect that makes its attack bonus worth more.
constexpr int EFFECT_OFFENSIVE = 30;
constexpr int DEAL_PASSES = 100;
constexpr int NO_PLACE = -1;

int Divide(int value, int by) {
    return by == 0 ? 0 : value / by;
}

/// What lies beyond the wanted value counts a quarter.
int PercentOfWanted(int value, int wanted) {
    // With 100 wanted, 80 gives 80, while 200 gives 100 + 100 / 4 = 125. A wanted value of 0 gives
    // 0 through Divide.
    const int percent = Divide(value * 100, wanted);
    return percent > 100 ? 100 + (percent - 100) / 4 : percent;
}

/// An exchange sort: the order in which it leaves equal scores decides who gets what.
void SortBestFirst(EquipmentRanking& ranking) {
    // The swaps can turn equals round: scores 5 (a), 5 (b), 9 become 9, 5 (b), 5 (a). Another sort
    // may leave them otherwise and so change which item a dog gets.
    for (int i = 0; i < ranking.count(); ++i)
        for (int j = i + 1; j < ranking.count(); ++j)
            if (ranking[i].powerPoint < ranking[j].powerPoint) std::swap(ranking[i], ranking[j]);
}

int ScoreOf(const EquipmentRanking& ranking, int id) {
    const auto found = std::ranges::find(ranking, id, &EquipmentPoint::weaponID);
    // Id 0, for no recommendation, is in no ranking and scores 0, so a pick that scores 0 or more
    // then counts as good enough.
    return found == ranking.end() ? 0 : found->powerPoint;
}

int FirstHeldPlace(const EquipmentRanking& ranking, int from, bool isWeapon) {
    for (int place = from; ranking.has(place); ++place) {
        const int id = ranking[place].weaponID;
        if (isWeapon ? GM->CheckIsHaveWeapon(id) : GM->CheckIsHaveArmor(id)) return place;
    }
    return NO_PLACE;
}

/// Of two slots that want one item, the one that scores it higher keeps its claim; at a tie, the earlier.
void SettleClashes(int slots, const PartyTable<EquipmentRanking>& lists, PartyTable<int>& claims) {
    for (int first = 0; first < slots; ++first) {
        for (int second = first + 1; second < slots && claims[first] != NO_PLACE; ++second) {
            if (claims[second] == NO_PLACE) continue;
            const EquipmentPoint &mine = lists[first][claims[first]], &theirs = lists[second][claims[second]];
            if (mine.weaponID == theirs.weaponID)
                claims[mine.powerPoint < theirs.powerPoint ? first : second] = NO_PLACE;
        }
    }
}

struct Outfit {
    PartyTable<int> picks, places;
    PartyTable<bool> isOverSpec;
};

Outfit DealOut(int slots, const PartyTable<EquipmentRanking>& lists, const PartyTable<int>& recommended,
               bool isWeapon) {
    Outfit outfit;
    // The loop ends because each move hands a slot its own recommended item, which
    // CheckRecEquipOtherUse does not take away again. A slot that a move has emptied is filled in
    // the next round.
    do {
        GM->SelectUseEquipment(slots, lists, isWeapon, outfit.picks, outfit.places);
        for (int slot = 0; slot < slots; ++slot)
            if (outfit.picks[slot] > 0 &&
                lists[slot][outfit.places[slot]].powerPoint >= ScoreOf(lists[slot], recommended[slot]))
                outfit.isOverSpec[slot] = true;
    } while (GM->CheckRecEquipOtherUse(slots, outfit.isOverSpec, outfit.picks, recommended));
    return outfit;
}

int ChooseTool(const QuestData& battle, const YOmakaseBattleData& advice) {
    // A tool that the battle demands goes before the advice, without a look at the stock. Of the
    // advised tools the last one held wins, as later matches overwrite earlier ones.
    if (battle.needItem > 0) return battle.needItem;
    int chosen = 0;
    for (const int tool : advice.recTool)
        if (tool > 0 && GM->CheckItemHaveValue(tool) > 0) chosen = tool;
    return chosen;
}

} // namespace

YOmakaseBattleData* EquipmentPicker::GetOmakaseBattleSetData(int battleID) {
    for (int row = 0; row < GM->yOmakaseBDataNumber; ++row) {
        YOmakaseBattleData& advice = GM->yOmakaseBData[row];
        if (advice.targetBattlesID != battleID) continue;
        // This writes to the shared table row, not to a copy. A limit of 5 becomes 3, the size of
        // a PartyTable, which keeps loops up to dogNumber within it.
        advice.dogNumber = std::min(GM->DutyByID(battleID).dogLimit, AUTO_PARTY_MAX);
        return &advice;
    }
    return nullptr;
}

EquipmentPoint EquipmentPicker::GetSkillPowerPoint(int weaponID, int dogID, int atkPar, int healPar, int sptPar,
                                                   int multiPar) const {
    const WeaponData& weapon = GM->weaponData[weaponID];
    const int dogAttack = GM->dogStatus[dogID].b_status[BASE_ATTACK];
    std::int8_t needSpeed = 0;
    const auto scoreSkill = [&](int skillID) {
        if (skillID <= 0) return 0;
        const SkillData& skill = GM->skillData[skillID];
        int attack = atkPar * skill.powerReview[REVIEW_ATTACK];
        // Weighs the weapon against the dog's own attack: for a dog with 40, a base power of 40
        // gives (40 + 20) / 60 and leaves the score as it is, while 100 doubles it.
        attack = Divide((weapon.basePower + dogAttack / 2) * attack, dogAttack + dogAttack / 2);
        if (skill.area == SKILL_HITS_ALL) attack = attack * multiPar / 10;
        needSpeed = static_cast<std::int8_t>(needSpeed + skill.needSpeedReview);
        return attack + healPar * skill.powerReview[REVIEW_HEAL] + sptPar * skill.powerReview[REVIEW_SUPPORT];
    };
    int first = scoreSkill(weapon.skills[dogID][0]);
    int second = scoreSkill(weapon.skills[dogID][1]);

    // The weaker skill counts a third; a skill that stands alone, four thirds.
    if (first >= second) second /= 3;
    if (second >= first) first /= 3;
    // Scores of 90 and 30 give 90 + 10 = 100, and a lone 90 gives 4 * 90 / 3 = 120, as much as two
    // skills of 90. needSpeed is the sum over both skills, so it is halved when both count.
    if (first == 0 || second == 0) return {weaponID, 4 * (first + second) / 3, needSpeed};
    return {weaponID, first + second, needSpeed / 2};
}

EquipmentRanking EquipmentPicker::ListupUseWeapon(int dogID, int atkPar, int healPar, int sptPar, int multiPar) const {
    EquipmentRanking ranking;
    // Weapons that the player does not hold are ranked too, because ScoreOf needs the score of the
    // recommended one either way. Ids start at 1, as 0 stands for none.
    for (int id = 1; GM->weaponData.has(id); ++id)
        if (GM->weaponData[id].inData)
            ranking.push_back(GetSkillPowerPoint(id, dogID, atkPar, healPar, sptPar, multiPar));
    SortBestFirst(ranking);
    return ranking;
}

EquipmentRanking EquipmentPicker::ListupUseArmor(int dogID, int RecDef, int DefPar, int RecMdef, int MDefPar,
                                                 int AtkPar, int SpdPar, int MagPar,
                                                 const Table<Table<int, 2>, 4>& regPar) const {
    const int defence = GM->dogStatus[dogID].b_status[BASE_DEFENCE], magic = GM->dogStatus[dogID].b_status[BASE_MAGIC];
    EquipmentRanking ranking;
    for (int id = 1; GM->armorData.has(id); ++id) {
        const ArmorData& armor = GM->armorData[id];
        if (!armor.inData) continue;
        int guard = DefPar * PercentOfWanted(defence + armor.def, RecDef) +
                    MDefPar * PercentOfWanted((defence + magic) / 2 + (armor.def + armor.mag) / 2, RecMdef);
        int bonus = 30 * AtkPar * armor.str + 15 * SpdPar * armor.speed + 30 * MagPar * armor.mag;
        for (int k = 0; k < armor.exEffect.size(); ++k) {
            // A weight of 50 and a power of 40 take 20 off the divisor, so a guard of 800 becomes
            // 800 * 100 / 80 = 1000. The test for above 0 keeps a wanted entry of 0 from matching
            // an effect of 0.
            for (const auto& wanted : regPar)
                if (wanted[0] > 0 && wanted[0] == armor.exEffect[k])
                    guard = Divide(guard * 100, 100 - wanted[1] * armor.exPower[k] / 100);
            if (armor.exEffect[k] == EFFECT_OFFENSIVE) bonus += 20 * AtkPar * armor.str;
        }
        // Evasion raises the guard alone: at 20 the guard is divided by 80 percent, and the bonus
        // is added afterwards.
        ranking.push_back({id, Divide(guard * 100, 100 - armor.eva) + bonus});
    }
    SortBestFirst(ranking);
    return ranking;
}

void EquipmentPicker::SelectUseEquipment(int dogNumber, const PartyTable<EquipmentRanking>& lists, bool isWeapon,
                                         PartyTable<int>& picks, PartyTable<int>& places) const {
    // The cursors start at the top again on each call, while filled slots are passed over, so a
    // later call fills just what a move has emptied.
    PartyTable<int> cursors;
    for (int pass = 0; pass < DEAL_PASSES; ++pass) {
        PartyTable<int> claims;
        claims.fill(NO_PLACE);
        for (int slot = 0; slot < dogNumber; ++slot) {
            const int place = picks[slot] > 0 ? NO_PLACE : FirstHeldPlace(lists[slot], cursors[slot], isWeapon);
            if (place == NO_PLACE) continue;
            // The cursor goes on by one row however far down the held item lay, so a slot that
            // lost a clash can meet the same item again. By then it is among the picks and makes
            // no claim.
            ++cursors[slot];
            if (std::ranges::count(picks, lists[slot][place].weaponID) == 0) claims[slot] = place;
        }
        SettleClashes(dogNumber, lists, claims);
        for (int slot = 0; slot < dogNumber; ++slot) {
            if (claims[slot] == NO_PLACE) continue;
            places[slot] = claims[slot];
            picks[slot] = lists[slot][places[slot]].weaponID;
        }
    }
}

bool EquipmentPicker::CheckRecEquipOtherUse(int dogNumber, PartyTable<bool>& isOverSpec, PartyTable<int>& useEquip,
                                            const PartyTable<int>& recEquip) const {
    bool hasMoved = false;
    for (int slot = 0; slot < dogNumber; ++slot) {
        const int wanted = recEquip[slot];
        if (isOverSpec[slot] || wanted == 0) continue;
        for (int other = 0; other < dogNumber; ++other) {
            // Two slots with one recommendation would pass it back and forth for ever.
            if (useEquip[other] != wanted || recEquip[other] == wanted) continue;
            // The item that `slot` held before goes to nobody here; it is free for the next deal,
            // which also refills `other`.
            useEquip[slot] = std::exchange(useEquip[other], 0);
            isOverSpec[other] = false;
            isOverSpec[slot] = hasMoved = true;
        }
    }
    return hasMoved;
}

void EquipmentPicker::SetOmakaseEquipment(int battleID, const YOmakaseBattleData& yobData) {
    const int slots = yobData.dogNumber;
    PartyTable<EquipmentRanking> weaponLists, armorLists;
    for (int slot = 0; slot < slots; ++slot)
        weaponLists[slot] = ListupUseWeapon(yobData.dogID[slot], yobData.dogAtkPar[slot], yobData.dogHealPar[slot],
                                            yobData.dogSptPar[slot], yobData.multiAttackPar);
    const Outfit weapons = DealOut(slots, weaponLists, yobData.recWeapon, true);

    for (int slot = 0; slot < slots; ++slot) {
        // Reads weapons.places, so the weapons must be dealt before the armours are ranked.
        const int speedPar = weaponLists[slot][weapons.places[slot]].needSpeed + yobData.dogArmorSpd[slot];
        armorLists[slot] =
            ListupUseArmor(yobData.dogID[slot], yobData.recDef, yobData.defPar, yobData.redMDef, yobData.mdefPar,
                           yobData.dogArmorStr[slot], speedPar, yobData.dogArmorMag[slot], yobData.regPar);
    }
    const Outfit armors = DealOut(slots, armorLists, yobData.recArmor, false);

    useWeapon = weapons.picks;
    weaponOverSpec = weapons.isOverSpec;
    useArmor = armors.picks;
    armorOverSpec = armors.isOverSpec;
    useTool = ChooseTool(GM->DutyByID(battleID), yobData);
}
