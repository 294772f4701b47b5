#pragma once

// What the visits of guests, sub dogs and collect mode's dogs have in common.

#include <functional>

class CharaStatus;

/// The come rates of a called visitor, and of everyone while the debug switch is on.
constexpr int CALLED_COME_RATE = 100, DEBUG_COME_RATE = 50;
constexpr int DEBUG_REST_STEPS = 6;

/// A come rate, raised while the guide is calling for visitors.
int WithVisitorCall(int rate);
/// Counts one step of a rest; true when none is left.
bool RestIsOver(CharaStatus& visitor);
void CountVisit(CharaStatus& visitor);
/// A dog in the notebook tells its name once it is a regular.
void CheckNameLearnt(CharaStatus& dog);
void SendToRest(CharaStatus& visitor, int steps);

bool IsHouseChild(const CharaStatus& visitor);
/// While her house stands the house child mostly just moves to another seat, which `takeSeat` finds. Counts in
/// `keepCount`.
bool StaysOn(CharaStatus& houseChild, const std::function<bool()>& takeSeat);
