#pragma once

#include "data/master_records.h"
#include "platform/label.h"
#include "world/equipment_picker.h"

class GOS_ItemOnList;
class GOS_WorkIcon;

/// Shows what the guide has picked for an auto battle, in red where it falls short of what he recommends.
class GOS_OmakaseBattleWindow : public NodeScript {
public:
    void SetOmakaseData(int questID, const YOmakaseBattleData& advice, const PartyTable<int>& useWeapon,
                        const PartyTable<bool>& recWeaponOver, const PartyTable<int>& useArmor,
                        const PartyTable<bool>& recArmorOver, int useTool);
    void SetUseTool(int useTool);
    void CheckDoneButtonEnable();
    bool CheckReadyOk() const { return isEequipOk && isTookOk; }

    /// The guide's word on one slot's weapon or armour.
    void DispEquipmentMessage(int dogNumber, bool isWeapon, const PartyTable<int>& useEquipment,
                              const PartyTable<bool>& recEquipmentOver);
    void RemoveEquipmentMessage();

    /// Hands the party to the battle.
    void SetBattleData(int questItemID, const PartyTable<int>& useWeapon, const PartyTable<int>& useArmor) const;

    Ref<Label> title;
    Ref<GOS_WorkIcon> workIcon;
    PartyTable<NodeRef> dogEquipment;
    PartyTable<Ref<SpriteRenderer>> dogFace;
    PartyTable<Ref<GOS_ItemOnList>> needWeapon, needArmor;
    PartyTable<Ref<Label>> recWeaponText, recArmorText;
    Ref<GOS_ItemOnList> needTool;
    Ref<Label> recToolText;
    NodeRef doneButtonOK, doneButtonNG;

    NodeRef equipmentReviewWindow;
    List<NodeRef> equipmentReviewMes;
    List<Ref<GOS_ItemOnList>> reqEquipment; ///< one for each message that names the recommended item

    YOmakaseBattleData yoData;
    bool isEequipOk = true, isTookOk = true;
};
