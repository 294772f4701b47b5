#pragma once

class SubDogStatus;

/// The dogs of the neighbourhood, who drop in for the food in duty mode and bring what they found on the way.
class SubDogSteps {
public:
    /// Joins those that a patrol has met.
    void CheckSubDogEntry();
    void EntrySubDog(int sdnum);

    /// Without `enableCome` nobody arrives, and a rest does not count.
    void MathSubDog(SubDogStatus& subDogData, bool enableCome);
    /// One attempt to come.
    bool CheckSubDogStayHouse(SubDogStatus& subDogData, bool isCall = false);

    // The coat's gloss grows with a meal, and dulls with a visit that came to nothing.
    void SubDogKeduyaFoodIncrease(SubDogStatus& sdStatus, int foodID) const;
    void SubDogKeduyaTimeDecline(SubDogStatus& sdStatus) const;
};
