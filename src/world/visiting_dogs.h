#pragma once

class CharaStatus;

/// Collect mode, in which everyone is a visitor who comes for the food and leaves Bolos.
class VisitingDogSteps {
public:
    /// Joins everyone but the guide and the two shopkeepers.
    void CheckJoinNewDog();

    /// True when the dog came from its rest in this step.
    bool MathInu_AT(CharaStatus& cStatus, bool isEnableNewCome);
    /// One attempt to come. `isAllGoods` takes any seat; `isDefinitely` counts no visit.
    bool CheckCharaStayHouse(CharaStatus& cStatus, bool isAllGoods = false, bool isDefinitely = false);
    bool CheckCharaStayHouseAllGoods(CharaStatus& cStatus) { return CheckCharaStayHouse(cStatus, true, true); }
    /// Always true.
    bool AtDogGoback(CharaStatus& cStatus);
};
