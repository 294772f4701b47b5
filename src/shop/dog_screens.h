#pragma once

#include <string>

class DogStatus;

/// The game manager's share in the dog menu's screens.
class DogScreens {
public:
    /// A skill's help text, ready for a label. "<skill_infoN>" in it stands for the standard line of skill N.
    std::string GetSkillInfoText(int skillNumber) const;
    /// Power, type, reach and element; then accuracy and bonuses.
    std::string GetSkillInfoDefText(int skillNumber) const;
    /// What the status screen adds to a battle value: it shows the bare dog.
    int GetBattleAddStatus(const DogStatus& /*dStatus*/, int /*num*/) const { return 0; }

    /// Previews a coat in the mirror.
    void SetDogMikagamiCursor(int num);

    int selectHairColor = 0;
    bool setDogColorEnable = false; ///< the mirror's copy of `dogColorEnable`
    bool isHairChanging = false;    ///< the room must reload to show the coats
};
