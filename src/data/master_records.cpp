/*
 * Answers small questions about master rows: the bonus lines of an armour, and whether the guide
 * recommends a tool. In both, 0 marks an empty slot.
 */
#include "data/master_records.h"

#include <algorithm>

#include "control/game_manager.h"

List<std::string> ArmorData::GetEffectString(const ArmorData& armorData) {
    List<std::string> lines;
    const auto addLine = [&lines](const std::string& label, int value) {
        // A negative number brings its own minus sign, so only positive ones get a "+": 3 gives
        // "Atk+3 ", -2 gives "Atk-2 ".
        lines.push_back(fmt::format("{}{}{} ", label, value > 0 ? "+" : "", value));
    };
    if (armorData.eva != 0) addLine(Text{"回避率", "Eva"}, armorData.eva);
    if (armorData.str != 0) addLine(Text{"攻撃力", "Atk"}, armorData.str);
    if (armorData.speed != 0) addLine(Text{"素早さ", "Spd"}, armorData.speed);
    if (armorData.hp != 0) addLine("HP", armorData.hp);
    if (armorData.mag != 0) addLine(Text{"霊力", "Mag"}, armorData.mag);
    for (int i = 0; i < armorData.exEffect.size(); ++i) {
        // The effect id decides whether there is a line, so a power of 0 is still shown.
        if (armorData.exEffect[i] != 0) addLine(GM->aEffectName[armorData.exEffect[i]], armorData.exPower[i]);
    }
    return lines;
}

bool YOmakaseBattleData::CheckIsRecItem(int useTool) const {
    // Without the test for 0, having no tool would match an empty slot of `recTool`.
    return useTool != 0 && std::ranges::find(recTool, useTool) != recTool.end();
}

bool YOmakaseBattleData::IsRecItemEnable() const {
    return std::ranges::any_of(recTool, [](int tool) { return tool != 0; });
}
