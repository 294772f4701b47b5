#pragma once

// What the flows of the duty screen share.

#include <string>

enum DutyPhase : int {
    DUTY_SLOTS = 1420,
    DUTY_INFO = 1425,
    CAMPAIGN_LIST = 1500,
    CAMPAIGN_INFO = 1510,
    QUEST_LOG_OPEN = 6000,
};

/// The guide is walking the player through the reports, and takes over again after each.
bool IsGuided();
/// The first page, with fresh badges.
void BackToGenres();
/// The three order slots.
void BackToSlots();
/// Puts a duty, or a battle, on offer, and returns the talk that says so.
std::string ListDuty(int dutyID);
/// True, and the window gone, once the talk has been read.
bool IsTalkOver();

/// Selects an order and shows its sheet.
void ShowOrderSheet(int slot);
/// Stamps the result of an order slot, plays its report and pays (duty_report.cpp).
void OpenResult(int slot);

// In dog_choice.cpp
/// Makes `selectingQuestID` the duty or battle being ordered, with the tool that it needs.
void ChooseOrder(int questID);
void OpenDogChoice(bool isDuty);
struct YOmakaseBattleData;
/// Drops the tool that is taken along, or opens the item box to pick one. True when that has opened.
bool ToggleTool(const YOmakaseBattleData* advice = nullptr);
/// One frame of that item box. True when it has closed; `questSelectItemID` then holds the choice.
bool RunToolPicker(int sortPhase);

/// With the party handed over, leaves for the battle (campaign.cpp).
void SetOutForBattle();
