#pragma once

#include "platform/label.h"

class DogStatus;
class GOS_ItemOnList;
class pentagon;

/// The value and the two lines below a piece of gear on the status screen.
class GOS_DispEquipedWeapon : public NodeScript {
public:
    /// A value below 0 hides the panel.
    void SetWeaponSpec(int val, const std::string& skill, const std::string& exSkill);

    Ref<Label> armVal, armSkill1, armSkill2;
};

/// One dog's picture, values, gear and skills.
class DD_DogStatus : public NodeScript {
public:
    void SetDogStatus(DogStatus& dStatus, bool isCanRename = true);
    /// Shows the dog's next expression.
    void DispFaceObjectClothLoop(const DogStatus& dStatus);
    void RemoveDogObject();

    /// Shows `value` bars on meter `num`, of which `mBaseObj` is the first.
    void SetMeterPower(NodeRef mBaseObj, int value, int num);
    void RemoveStatusMeter();

    void SetOnSkillInfo(const std::string& title, const std::string& info);
    void RemoveSkillInfo();
    /// The number of lines.
    static int Count3(const std::string& s);

    Ref<Label> hpValue, strValue, defValue, spdValue, magValue, mndValue, intValue, vitValue;
    NodeRef mndMeter, intMeter, vitMeter;
    Ref<GOS_ItemOnList> weaponTextObj, armorTextObj;
    NodeRef dogObj;
    Ref<Label> dogName;
    Ref<pentagon> pntgn;
    Ref<GOS_DispEquipedWeapon> weaponSpec, armorSpec;
    NodeRef penButton;
    NodeRef skillInfoWindow;
    Ref<SpriteRenderer> skillInfoSubWindow1, skillInfoSubWindow2; ///< the frame, and the card inside it
    Ref<Label> skillInfoTitle, skillInfoText;

    /// Per meter, the copies of its first bar.
    Table<List<NodeRef>, 3> lastSetCloneObject;
    int clothNumber = 1;
    NodeRef dObj;

private:
    void ShowPicture(const DogStatus& dog);
    void ShowValues(const DogStatus& dog);
    void ShowWeapon(const DogStatus& dog);
    void ShowArmor(const DogStatus& dog);
};
