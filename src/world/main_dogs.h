#pragma once

class CharaStatus;
class DogStatus;
struct PatrolData;

/// A find's rate with the bonuses of the quest flags that are set.
int FindRate(const PatrolData& find);
/// The chance in 100 that a dog of that patrol power makes the find in one step. Not finite when it needs no power.
float FindChance(const PatrolData& find, int power);

/// The dogs of the house through a world step: resting on goods, and patrolling.
class MainDogSteps {
public:
    /// `patrolDogNumber` is how many dogs were on patrol when the step began.
    void MathInu(DogStatus& dogData, int patrolDogNumber);
    /// Brings the dog home, to a seat of its choice if there is one. Always true.
    bool CheckInuStayHouse(DogStatus& dogData);
    void CheckChangeInuState(DogStatus& dogData) { CheckInuStayHouse(dogData); }
    /// Whether an order slot names the dog.
    bool CheckInuDutyCheck(int dogID) const;

    /// Sends the dog on patrol. Always true.
    bool CheckInuGotoQuestMission(DogStatus& dogData);
    /// One of the three duty values, with what the armour adds. The first is also the dog's nose for finds.
    int GetQuestStatus(const DogStatus& dStatus, int num) const;
    /// What a patrol, or a sub dog's outing, brings back: a FoundID. A sub dog's area is its own number.
    int FinishPatrol(const CharaStatus& dStatus, bool isMainDog, int foundPower, int questAreaNumber);
};
