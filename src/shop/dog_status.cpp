/*
 * Fills a dog's status screen from its record: picture, battle values, duty meters and gear, plus
 * a window for skill help. SetDogStatus redraws all but the skill window and can be called again
 * for another dog. The picture and the extra meter bars are nodes made at run time; dObj and
 * lastSetCloneObject remember them so that the next redraw can take the old ones away first.
 */
#include "shop/dog_status.h"

#include "control/game_manager.h"
#include "shop/item_on_list.h"
#include "shop/pentagon.h"
#include "ui/show.h"

SCRIPT_TYPE(GOS_DispEquipedWeapon, NodeScript) {
    STORED(armVal, armSkill1, armSkill2);
}
SCRIPT_TYPE(DD_DogStatus, NodeScript) {
    STORED(hpValue, strValue, defValue, spdValue, magValue, mndValue, intValue, vitValue, mndMeter, intMeter, vitMeter);
    STORED(weaponTextObj, armorTextObj, dogObj, dogName, pntgn, weaponSpec, armorSpec, penButton);
    STORED(skillInfoWindow, skillInfoSubWindow1, skillInfoSubWindow2, skillInfoTitle, skillInfoText);
}

namespace {

constexpr int EXPRESSIONS = 3;
// Bars are rounded up, so a value of 1 to 3 gives one bar and 4 gives two.
constexpr int POINTS_PER_BAR = 3;
constexpr float BAR_PITCH = 16;
constexpr int NO_SPEC = -1;
constexpr int EFFECTS_SHOWN = 4;

// The skill window grows downward with its text.
constexpr float SKILL_LINE_HEIGHT = 60, SKILL_FRAME_MARGIN = 164, SKILL_CARD_MARGIN = 80, SKILL_FRAME_TOP = 172;

// An id of 0 or less means no skill and must not reach the table.
std::string SkillName(int id) {
    return id > 0 ? GM->skillData[id].name : "";
}

// The tests run in this order because rows[id] may be read only once has(id) has passed.
template <class Rows> bool IsWorn(const Rows& rows, int id) {
    return id > 0 && rows.has(id) && rows[id].inData;
}

} // namespace

void GOS_DispEquipedWeapon::SetWeaponSpec(int val, const std::string& skill, const std::string& exSkill) {
    Show(node, val >= 0);
    armVal->text = std::to_string(val);
    armSkill1->text = skill;
    armSkill2->text = exSkill;
}

void DD_DogStatus::SetDogStatus(DogStatus& dStatus, bool isCanRename) {
    dogName->text = dStatus.name;
    ShowPicture(dStatus);
    ShowValues(dStatus);
    // Must stay ahead of ShowWeapon, which reads dog.skill for the two lines under the weapon.
    DogStatus::ResetDogSkill(dStatus);
    ShowWeapon(dStatus);
    ShowArmor(dStatus);
    Show(penButton, isCanRename);
}

// The expression in clothNumber is kept from one dog to the next; only DispFaceObjectClothLoop
// moves it on.
void DD_DogStatus::ShowPicture(const DogStatus& dog) {
    RemoveDogObject();
    dObj = GM->EntryDogStanding(dog.dogID, clothNumber, dog.hairColor);
    dObj->setParent(dogObj, false);
}

void DD_DogStatus::ShowValues(const DogStatus& dog) {
    // The order of the labels is the order of b_status, and k is also the number handed to
    // GetBattleAddStatus.
    const Table<Ref<Label>, 5> battleValues{{hpValue, strValue, defValue, spdValue, magValue}};
    for (int k = 0; k < battleValues.size(); ++k)
        battleValues[k]->text = std::to_string(dog.b_status[k] + GM->GetBattleAddStatus(dog, k));
    pntgn->SetActiveDogGraph(dog.dogID);

    const Table<Ref<Label>, 3> dutyValues{{mndValue, intValue, vitValue}};
    const Table<NodeRef, 3> meters{{mndMeter, intMeter, vitMeter}};
    // SetMeterPower only adds bars, so without this the copies from the last dog would stay under
    // the new ones.
    RemoveStatusMeter();
    for (int k = 0; k < meters.size(); ++k) {
        dutyValues[k]->text = std::to_string(dog.q_status[k]);
        SetMeterPower(meters[k], (dog.q_status[k] + POINTS_PER_BAR - 1) / POINTS_PER_BAR, k);
    }
}

void DD_DogStatus::ShowWeapon(const DogStatus& dog) {
    const int id = dog.equipWeaponID;
    if (!IsWorn(GM->weaponData, id)) {
        weaponTextObj->SetToNothing();
        return weaponSpec->SetWeaponSpec(NO_SPEC, "", "");
    }
    weaponTextObj->SetToWeapon(id);
    weaponSpec->SetWeaponSpec(GM->weaponData[id].basePower, SkillName(dog.skill[0]), SkillName(dog.skill[1]));
}

void DD_DogStatus::ShowArmor(const DogStatus& dog) {
    const int id = dog.equipArmorID;
    if (!IsWorn(GM->armorData, id)) {
        armorTextObj->SetToNothing();
        return armorSpec->SetWeaponSpec(NO_SPEC, "", "");
    }
    List<std::string> effects = ArmorData::GetEffectString(GM->armorData[id]);
    // Exactly four entries are read below. A shorter list is filled up with empty strings, and
    // effects past the fourth are dropped.
    effects.resize(EFFECTS_SHOWN);
    armorTextObj->SetToArmor(id);
    armorSpec->SetWeaponSpec(GM->armorData[id].def, effects[0] + effects[1], effects[2] + effects[3]);
}

void DD_DogStatus::DispFaceObjectClothLoop(const DogStatus& dStatus) {
    // Runs 1, 2, 0, 1 from the starting value.
    clothNumber = (clothNumber + 1) % EXPRESSIONS;
    ShowPicture(dStatus);
}

void DD_DogStatus::RemoveDogObject() {
    Hide(dObj);
    Destroy(dObj);
}

// The first bar is never copied for itself: a value of 0 hides it, 1 shows it alone, and 4 adds
// copies at x 16, 32 and 48. These positions count from the parent's origin, not from the first
// bar.
void DD_DogStatus::SetMeterPower(NodeRef mBaseObj, int value, int num) {
    Show(mBaseObj, value > 0);
    for (int place = 1; place < value; ++place) {
        const NodeRef bar = mBaseObj->clone(mBaseObj->parent());
        bar->localPosition = {BAR_PITCH * place, 0, 0};
        lastSetCloneObject[num].push_back(bar);
    }
}

void DD_DogStatus::RemoveStatusMeter() {
    for (List<NodeRef>& bars : lastSetCloneObject) {
        for (const NodeRef bar : bars) Destroy(bar);
        bars.clear();
    }
}

void DD_DogStatus::SetOnSkillInfo(const std::string& title, const std::string& info) {
    skillInfoTitle->text = title;
    skillInfoText->text = info;
    // Two lines give a text height of 120, a frame of 284 and a card of 200. The frame's centre
    // then goes to 172 - 142 = 30, which leaves its top edge at 172 whatever the height.
    const float textHeight = SKILL_LINE_HEIGHT * Count3(info);
    skillInfoSubWindow1->size.y = textHeight + SKILL_FRAME_MARGIN;
    skillInfoSubWindow1->node->localPosition.y = SKILL_FRAME_TOP - skillInfoSubWindow1->size.y / 2;
    skillInfoSubWindow2->size.y = textHeight + SKILL_CARD_MARGIN;
    Show(skillInfoWindow);
}

void DD_DogStatus::RemoveSkillInfo() {
    Hide(skillInfoWindow);
}

// Only line breaks in the text count, not lines wrapped by the label. An empty text is one line.
int DD_DogStatus::Count3(const std::string& s) {
    return static_cast<int>(std::ranges::count(s, '\n')) + 1;
}
