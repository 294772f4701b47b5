#pragma once

#include <string>

/// Picks what the guide and the dogs say when they are tapped; the choice holds for one time of day.
/// A talk id is 1000 * (row + 1) + its place in that row of the talk tables.
class TalkChoice {
public:
    void SetDudederavTalk() const;
    void SetWanTalk() const;

    /// A number that differs for every day and time of day; its last digit is the time of day.
    int GetYatsuTalkTime() const;
    int GetWanTalkTime() const;

    int GetTimesTalk(int time) const;
    int GetUsualTalk() const;
    int GetTimesWanTalk(int dogNum, int time) const;
    /// Only talks that suit the dog's coat are drawn.
    int GetUsualWanTalk(int dogNum) const;

    /// The script of a talk id; the default talk for an id that names none.
    std::string GetTalkTitle(int talkID) const;
    std::string GetWanTalkTitle(int dogNum, int talkID) const;
};
