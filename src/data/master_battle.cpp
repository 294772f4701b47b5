/*
 * Fills the battle tables from one sequential stream of master data. LoadBattle calls the loaders
 * in the order of the data, and each read moves the stream on, so a field added, dropped or
 * swapped here shifts everything read after it. Lists run until Next yields nothing, and the value
 * it does yield is the row's id or first field. Actions, skills and reactions meet in the effect
 * scripts, which share one table.
 */
#include "data/master_reader.h"
#include "data/master_tables.h"
#include "platform/log.h"

namespace {

constexpr float TENTHS = 10;
/// Healing and support are rated on a scale this much coarser than attack.
constexpr int REVIEW_SCALE = 10;

// Motions are packed into rows in reading order, and armMotionIndex leads from a motion's id to
// its row. HR and TR arrive in tenths, so 15 becomes 1.5.
void LoadMotions(MasterTables& tables, MasterReader& in) {
    for (int row = 0; const auto id = in.Next(); ++row) {
        tables.armMotionIndex[*id] = row;
        tables.armMotionX[row] = in.Value();
        tables.armMotionY[row] = in.Value();
        tables.armMotionHR[row] = static_cast<float>(in.Value()) / TENTHS;
        tables.armMotionTR[row] = static_cast<float>(in.Value()) / TENTHS;
        tables.armMotionNext[row] = in.Byte();
        tables.armMotionBaseAdd[row] = in.Byte();
        tables.armMotionTargetAdd[row] = in.Byte();
    }
}

/// The values of all the steps, one after another. A step begins with its frame.
List<int> ReadSteps(MasterReader& in, int valuesPerStep) {
    // The list is flat: step s starts at s * valuesPerStep. Next both tests for the end and
    // supplies the frame, which is why the inner loop starts at 1.
    List<int> values;
    while (const auto frame = in.Next()) {
        values.push_back(*frame);
        for (int i = 1; i < valuesPerStep; ++i) values.push_back(in.Value());
    }
    return values;
}

// An action's script is stored under the action's id and a reaction's under EFFECT_REACTION_BASE
// plus its id, so action ids must stay below that base.
void LoadEffectScript(MasterTables& tables, MasterReader& in, int script) {
    tables.effectSetData[script] = ReadSteps(in, efDataLength);
    tables.effectStepLength[script] = tables.effectSetData[script].count() / efDataLength;
}

void LoadActions(MasterTables& tables, MasterReader& in) {
    constexpr int STEP_DURATION = 2;
    while (const auto id = in.Next()) {
        const List<int>& steps = tables.armSetData[*id] = ReadSteps(in, armDataLength);
        const int lastStep = steps.count() - armDataLength;
        // An action lasts until its last step ends: a last step at frame 40 with duration 15 gives
        // 55. It is the last step in reading order, not the one that ends latest. The empty case
        // needs its own branch because lastStep would be negative.
        tables.armSetDataTime[*id] = steps.empty() ? 0 : steps[lastStep] + steps[lastStep + STEP_DURATION];
        // The effect steps follow the arm steps of the same action directly, so they must be read
        // before the next id.
        LoadEffectScript(tables, in, *id);
    }
}

SkillData ReadSkill(MasterReader& in) {
    SkillData skill{.inData = true, .name = in.LocalString()};
    skill.kind = in.Byte();
    skill.element = in.Byte();
    skill.power = in.Value();
    skill.simPower = in.Value();
    skill.crit = in.Byte();
    skill.acc = in.Byte();
    skill.area = in.Byte();
    skill.addEffect = in.Value();
    skill.addRate = in.Byte();
    skill.addTarget = in.Byte();
    skill.speed = in.SignedByte();
    skill.target = in.Byte();
    skill.action = in.Byte();
    skill.log = in.LocalString();
    skill.hitlog = in.LocalString();
    skill.hitAction = in.Byte();
    // Turns the reaction number into a key of effectSetData, matching the offset that LoadBattle
    // uses when it stores the reaction scripts.
    skill.hitEffect = EFFECT_REACTION_BASE + in.Value();
    skill.skillInfo = in.LocalString();
    skill.counterGenre = in.Byte();
    // Braces guarantee left-to-right reading. Values 40, 4 and 2 become 40, 40 and 20, which puts
    // the three ratings on one scale.
    skill.powerReview = {in.Value(), in.Value() * REVIEW_SCALE, in.Value() * REVIEW_SCALE};
    skill.needSpeedReview = in.SignedByte();
    Log("skill name {}", skill.name);
    return skill;
}

BattleStageData ReadStage(MasterReader& in) {
    BattleStageData stage{
        .inData = true, .stageFileName = in.String(), .eventDataName = in.String(), .pointNumber = in.Byte()};
    for (int i = 0; i < stage.pointNumber; ++i) {
        stage.pointPos.push_back(in.Byte());
        stage.pointIcon.push_back(in.Byte());
    }
    return stage;
}

void LoadEnemies(MasterTables& tables, MasterReader& in) {
    while (const auto id = in.Next()) {
        tables.enemyName[*id] = in.LocalString();
        // The size of the table decides how many values are read, so resizing it also changes the
        // expected data layout.
        for (int& value : tables.enemyStatusData[*id]) value = in.Value();
        tables.enemyGageSize[*id] = in.Value();
        for (int& rate : tables.enemyStatusRegElement[*id]) rate = in.Byte();
    }
}

/// Two weights for each party slot in turn.
void ReadWeights(MasterReader& in, Table<int, 3>& forWeapon, Table<int, 3>& forArmor) {
    for (int slot = 0; slot < forWeapon.size(); ++slot) {
        forWeapon[slot] = in.Byte();
        forArmor[slot] = in.Byte();
    }
}

YOmakaseBattleData ReadAutoBattle(MasterReader& in, int battleID) {
    YOmakaseBattleData setup{.targetBattlesID = battleID};
    for (int& dog : setup.dogID) dog = in.SignedByte();
    for (int& weapon : setup.recWeapon) weapon = in.Value();
    for (int& armor : setup.recArmor) armor = in.Value();
    for (int i = 0; i < setup.recTool.size(); ++i) {
        setup.recTool[i] = in.Value();
        // Ends as the place of the last filled slot, with gaps included: 5, 0, 7 gives 3, not 2.
        if (setup.recTool[i] != 0) setup.recToolNumber = i + 1;
    }
    // Each call reads six bytes, weapon and armor alternating by slot, and the three calls must
    // keep this order.
    ReadWeights(in, setup.dogAtkPar, setup.dogArmorStr);
    ReadWeights(in, setup.dogHealPar, setup.dogArmorSpd);
    ReadWeights(in, setup.dogSptPar, setup.dogArmorMag);
    for (int* value : {&setup.recDef, &setup.defPar, &setup.redMDef, &setup.mdefPar}) *value = in.Byte();
    for (Table<int, 2>& effect : setup.regPar) effect = {in.Value(), in.Value()};
    setup.multiAttackPar = in.Byte();
    return setup;
}

} // namespace

void LoadBattle(MasterTables& tables, MasterReader& in) {
    LoadMotions(tables, in);
    LoadActions(tables, in);
    while (const auto id = in.Next()) tables.skillData[*id] = ReadSkill(in);
    Log("battle stage data");
    while (const auto id = in.Next()) tables.bStageData[*id] = ReadStage(in);
    Log("enemydata data");
    LoadEnemies(tables, in);
    Log("effect file list  data");
    while (const auto id = in.Next()) tables.effectFileName[*id] = in.String();
    Log("effect reaction  data");
    while (const auto id = in.Next()) LoadEffectScript(tables, in, EFFECT_REACTION_BASE + *id);
    // Setups are stored in reading order, not by battle id; the id is kept in targetBattlesID.
    // Resetting the count makes a repeated load start at row 0 again.
    tables.yOmakaseBDataNumber = 0;
    while (const auto id = in.Next()) tables.yOmakaseBData[tables.yOmakaseBDataNumber++] = ReadAutoBattle(in, *id);
}
