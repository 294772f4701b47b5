#pragma once

// The dog menu, its list of dogs and the status screen. The choice of dogs for a duty borrows that screen.

class DD_DogStatus;
class DogStatus;

enum DogMenuPhase : int {
    DOG_LIST_FOR_STATUS = 1100,
    DOG_SKILL_INFO = 1115,
    DOG_NAMING = 1120,
    DOG_LIST_FOR_MIRROR = 1130,
};

/// The value of BTN_TAB that turns to the next dog; any other turns back.
constexpr int NEXT_DOG = 1;

DD_DogStatus& StatusScreen();
/// Dog `dispStatusDogNumber`.
DogStatus& ShownDog();
/// Opens the window that explains one of the shown dog's two skills; false when that slot is empty.
bool OpenSkillInfo(int slot);
