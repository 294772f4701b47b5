/*
 * Produces the description of a skill. GetSkillInfoText takes the stored text and, if it holds a
 * skill_info tag, puts two lines computed from the skill's data in its place.
 */
#include "control/game_manager.h"

#include <charconv>

namespace {

constexpr std::string_view TAG = "<skill_info";
constexpr int FIRST_SPIRITUAL_VARIANT = 5;
constexpr int SURE_HIT = 200, FULL_ACCURACY = 100;

// Looked up by the skill's area; 0 and 3 read the same.
const Table<Text, 4> REACH_NAMES{{{"単体", "One"}, {"複数", "Mult"}, {"全体", "All"}, {"単体", "One"}}};
// Looked up by element number. Entries 7 to 9 keep their places so that 10 and 11 land on the last
// two names.
const Table<Text, 12> ELEMENT_NAMES{{{"無", "Null"},
                                     {"火", "Fire"},
                                     {"水", "Water"},
                                     {"雷", "Bolt"},
                                     {"地", "Earth"},
                                     {"風", "Wind"},
                                     {"氷", "Ice"},
                                     {"7", "7"},
                                     {"8", "8"},
                                     {"9", "9"},
                                     {"神", "Holy"},
                                     {"邪", "Evil"}}};

std::string PowerLine(const SkillData& skill) {
    // The last digit of the kind decides: 13 gives 3 and is physical, 17 gives 7 and is spiritual.
    const Text type = skill.kind % 10 < FIRST_SPIRITUAL_VARIANT ? Text{"技", "Phys"} : Text{"術", "Spec"};
    std::string line =
        Text{"威力:{}({}・{}) ", "Pow:{}({}・{}) "}.format(skill.power, type.str(), REACH_NAMES[skill.area].str());
    if (skill.element != 0) line += Text{"{}属性", "{}Type"}.format(ELEMENT_NAMES[skill.element].str());
    return line;
}

std::string AccuracyLine(const SkillData& skill) {
    // From 200 up the hit is certain. Values from 100 to 199 are shown as 100, so 150 reads
    // "Acc:100".
    std::string line = skill.acc >= SURE_HIT ? Text{"命中:必中 ", "Acc:Sure Hit "}
                                             : Text{"命中:{} ", "Acc:{} "}.format(std::min(skill.acc, FULL_ACCURACY));
    if (skill.crit != 0) line += Text{"必殺:+{}", "Crit:+{}"}.format(skill.crit);
    // The sign is always written: 2 becomes "+2". A speed of 0 is left out.
    if (skill.speed != 0) line += Text{" 行動速度:{:+}", " Order:{:+}"}.format(skill.speed);
    return line;
}

} // namespace

std::string DogScreens::GetSkillInfoText(int skillNumber) const {
    std::string text = GM->skillData[skillNumber].skillInfo;
    const size_t start = text.find(TAG);
    // Without a tag, `start` is npos, the second search fails too and the text stays as it is.
    // Only the first tag is replaced.
    if (const size_t end = text.find('>', start); end != std::string::npos) {
        // A number right after the tag's name picks another skill. If none can be read, from_chars
        // leaves the variable alone and the skill describes itself.
        int described = skillNumber;
        std::from_chars(text.data() + start + TAG.size(), text.data() + end, described);
        text.replace(start, end + 1 - start, GetSkillInfoDefText(described));
    }
    return replaceAll(text, "%r", "\n");
}

std::string DogScreens::GetSkillInfoDefText(int skillNumber) const {
    const SkillData& skill = GM->skillData[skillNumber];
    return PowerLine(skill) + "\n" + AccuracyLine(skill);
}
