/*
 * Carries out on the battle scene what the rules report through FightView. Puppets sit in a table
 * by side and slot, and calls about a combatant find theirs through pos_side and cID, so a puppet
 * has to be entered before it is aimed, asked about its action or struck. Hit points are read from
 * the fight and not changed here. Doors, gauges, log, effects and scripts are passed on to the
 * objects that own them.
 */
#include "battle/theatre.h"

#include "battle/battle_ui.h"
#include "battle/door.h"
#include "battle/fly_number.h"
#include "battle/puppet_arm.h"
#include "battle/stage.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "tamlib/node_tools.h"

namespace {

/// Whoever stands higher up the stage stands further back.
Ref<GOS_PuppetArm> EntryPuppet(const BattleCharaData& who, const std::string& picture, Vec2 place, bool isBackPos,
                               NodeRef parent) {
    // A larger z lies further back: a place.y of 25 gives -200.175, and the extra 1 puts a boss
    // behind all such small differences.
    const Vec3 pos{0, -150, place.y / 1000 - 200.2f + (isBackPos ? 1 : 0)};
    const auto arm = GOS_PuppetArm::Create(static_cast<BattleSide>(who.pos_side), who.cID, picture, pos, parent);
    arm->SetAddDefaultPos(place.x, place.y);
    arm->SetAction(who.IsDog() ? ALLY_KIHON : ENEMY_KIHON);
    return arm;
}

std::string DogPicture(int dogID) {
    // Coat 0, or colours switched off, gives the plain picture name; coat 1 appends 'a', coat 3
    // appends 'c'.
    const int coat = GM->player->dogColorEnable ? GM->dogStatus[dogID].hairColor : 0;
    return coat > 0 ? GM->pptDogName[dogID] + static_cast<char>('a' + coat - 1) : GM->pptDogName[dogID];
}

bool IsBoss(int enemyID) {
    return enemyID == ENEMY_SEIRYU_DROWSY || enemyID == ENEMY_SEIRYU || enemyID == ENEMY_SUZAKU_CALM ||
           enemyID == ENEMY_SUZAKU;
}

Vec2 EffectOrigin(const SceneObjectManager_Battle& scene) {
    const float anchor = scene.BattleStage->localPosition.x;
    return scene.BattleCenter->position().xy() + Vec2{anchor, anchor};
}

Vec2 CentreOf(const SceneObjectManager_Battle& scene) {
    return scene.BattleCenter->position().xy();
}

void Move(GOS_BattleDoor& door, bool toOpen) {
    toOpen ? door.openDoor() : door.closeDoor();
}

} // namespace

Theatre::Theatre(Ref<SceneObjectManager_Battle> scene, const Fight& fight)
    : scene(scene), ui(scene->battleUI), log(scene->BattleMessage, scene->logWaitMark),
      effects(scene->efColorScreen, EffectOrigin(*scene), CentreOf(*scene)), fight(fight) {
    scene->initStartObject();
    SwitchBUIDisp(PANEL_HIDE_AT_ONCE);
}

void Theatre::ChangeBattleStage(const std::string& name) {
    // The old stage goes first, as `stage` is about to be overwritten and would no longer lead to
    // its node.
    if (stage) Destroy(stage->node);
    const NodeRef anchor = scene->BattleStage;
    stage = NodeTools::createPrefab("BattleStage/" + name, anchor->position(), true, anchor)->get<GOS_BattleStage>();
}

void Theatre::MoveStageDoors(bool toOpen) {
    Move(*scene->stageDoorL, toOpen);
    Move(*scene->stageDoorR, toOpen);
}

void Theatre::MoveEnemyDoor(bool toOpen) {
    Move(*scene->enemyDoor, toOpen);
}

// The panel is built as a door whose open state is the hidden one, so sliding out opens it and
// sliding in closes it.
void Theatre::SwitchBUIDisp(PanelMove move) {
    GOS_BattleDoor& panel = *ui->get<GOS_BattleDoor>();
    switch (move) {
    case PANEL_HIDE_AT_ONCE: return panel.openDoorFast();
    case PANEL_SLIDE_OUT: return panel.openDoor();
    case PANEL_SLIDE_IN: log.EntryBattleLog(""); return panel.closeDoor();
    }
}

void Theatre::EntryDogPuppets() {
    const int count = fight.battleDogNumber;
    for (int slot = 0; slot < count; ++slot) {
        const BattleCharaData& dog = fight.battleCDog[slot];
        // Three dogs stand at (-50, 40), (20, 20) and (90, 0): each later slot is further right,
        // lower and so nearer the front.
        const Vec2 place{25 - 25 * count + 70 * slot, 20 * (count - 1 - slot)};
        puppetObj[SIDE_PARTY][slot] = EntryPuppet(dog, DogPicture(dog.kind), place, false, scene->puppetRoot);
    }
    ui->SetDogHpString(fight.dogsHp, fight.dogsHpMax);
}

void Theatre::WalkAction() {
    for (int slot = 0; slot < fight.battleDogNumber; ++slot) {
        // The table holds pairs, action then period, so slot 1 reads entries 2 and 3. The period
        // is a divisor and must not be zero; a period of 20 repeats the action at frames 0, 20,
        // 40.
        const int action = GM->dogWorkAction[2 * slot], period = GM->dogWorkAction[2 * slot + 1];
        if (walkTimer % period == 0) SetBattleAction(fight.battleCDog[slot], action);
    }
    ++walkTimer;
}

void Theatre::RemoveEnemyPuppet() {
    for (const Ref<GOS_PuppetArm>& puppet : puppetObj[SIDE_ENEMY])
        if (puppet) Destroy(puppet->node);
}

void Theatre::ShowEnemy(const BattleCharaData& enemy) {
    // Taken by reference so that the new puppet lands in the table. A puppet still in the slot is
    // destroyed before it is replaced.
    Ref<GOS_PuppetArm>& puppet = puppetObj[SIDE_ENEMY][enemy.cID];
    if (puppet) Destroy(puppet->node);
    const std::string& picture = GM->ppEnemyName[GM->enemyStatusData[enemy.kind][ENEMY_PICTURE]];
    puppet = EntryPuppet(enemy, picture, {90 * enemy.cID, 25 * enemy.cID}, IsBoss(enemy.kind), scene->puppetRoot);
    ui->enemyStatus[enemy.cID]->SetEnemyStatus(enemy.name, GM->enemyGageSize[enemy.kind]);
}

void Theatre::ShowEnemyName(const BattleCharaData& enemy) {
    ui->ReSetEnemyName(enemy.cID, enemy.name);
}

void Theatre::SetBattleAction(const BattleCharaData& who, int action) {
    // A combatant without a puppet is passed over here, unlike in AimAt, IsActing and TakeImpact,
    // which need one.
    if (const auto puppet = PuppetOf(who)) puppet->SetAction(action);
}

void Theatre::AimAt(const BattleCharaData& who, const BattleCharaData& target) {
    PuppetOf(who)->SetTargetAddPos(*PuppetOf(target));
}

bool Theatre::IsActing(const BattleCharaData& who) const {
    return PuppetOf(who)->isNowAction;
}

bool Theatre::TakeImpact(const BattleCharaData& who) {
    // Reading the flag also clears it, so TurnEngine::RunAction resolves each impact once. A
    // second question in the same frame would swallow or miss it.
    return std::exchange(PuppetOf(who)->isInpact, false);
}

void Theatre::SetSkillEffect(int script, const BattleCharaData& actor, const BattleCharaData& target) {
    effects.SetSkillEffect(script, actor.pos_side, PuppetOf(actor), PuppetOf(target));
}

void Theatre::ShowHp(const BattleCharaData& who) {
    // All dogs share one gauge and one pool, whichever of them was hit. The 100.f keeps the
    // division from truncating: 45 of 60 shows as 75.
    if (who.IsDog()) {
        ui->SetHpGage(fight.dogsHp * 100.f / fight.dogsHpMax);
        return ui->SetDogHpString(fight.dogsHp, fight.dogsHpMax);
    }
    ui->enemyStatus[who.cID]->SetEnemyHpGage(who.st_hp * 100.f / who.st_hpMax);
}

void Theatre::ShowDamage(const BattleCharaData& who, int damage) {
    const Ref<GOS_PuppetArm> puppet = PuppetOf(who);
    puppet->Flash();
    // The distance is measured from centerXY, so adding centerXY back gives the combatant's own
    // place, and the number starts 100 above it.
    FlyNumber(damage, effects.centerXY + GetCenterDistanse(who) + Vec2{0, 100});
}

Vec2 Theatre::GetCenterDistanse(const BattleCharaData& who) const {
    // The leading :: reaches the free function; without it the name would find this member, which
    // hides it.
    return ::GetCenterDistanse(*PuppetOf(who), effects.centerXY);
}

void Theatre::ShowBeadGranted(int bead) {
    ui->powerGage[bead]->SetChargeGage();
    ui->powerGage[bead]->ChargeGage();
}

void Theatre::ShowBeadChosen(int bead, int kind) {
    ui->powerGage[bead]->SetUseGage(kind);
}

void Theatre::ShowHealDown(bool isDown) {
    for (const Ref<GOS_PowerGage>& gauge : ui->powerGage) isDown ? gauge->SetDownHeal() : gauge->ResetDownHeal();
}

void Theatre::ShowBanner(const std::string& text) {
    GM->DispSystemMessage(text, true);
}

void Theatre::StartScript(const std::string& name) {
    GP::gEvt->setEventer(BATTLE_EVENT_FILE, name, false);
}

bool Theatre::IsScriptRunning() const {
    return GP::gEvt->activeEventCount > 0;
}

bool Theatre::SpendRevivalTool() {
    // A yes has a price: the tool is used up and the selection cleared, so the same selection
    // cannot revive the party twice. Ask only once defeat is certain.
    if (GM->questSelectItemID != ITEM_REVIVAL) return false;
    GM->SpendItem(ITEM_REVIVAL, 1);
    GM->questSelectItemID = 0;
    return true;
}
