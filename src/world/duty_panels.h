#pragma once

#include <string>

#include "platform/ref.h"
#include "platform/table.h"

class DD_QuestList;
class GOS_ChooseDogs;
class GOS_ScrollBoard;

/// Besides an OrderProgress, the forms of the duty info panel.
enum InfoForm : int { INFO_ON_OFFER = -1, INFO_REPLAY = 10 };

/// Fills the badges, lists and info panels of the duty screen.
class DutyPanels {
public:
    void SetQuestNumbers();
    void SetDutyQuestList();
    /// True when the duty can be ordered.
    bool SetDutyQuestElement(NodeRef row, int qid);
    void SetBattleList();
    /// False for a free slot.
    bool GetQuestListData(int qListNum, DD_QuestList& qList);

    /// `progress` is an InfoForm, or the OrderProgress of slot `pDataNumber`.
    void SetDutyQuestInfomation(NodeRef obj, int qid, int progress, int pDataNumber);
    /// Also takes the battle's stage.
    void SetDutyBattleInfomation(NodeRef obj, int qid, bool isReplay);

    /// Of hours.
    std::string GetQuestTimeText(int time) const;
    /// Of minutes.
    std::string GetQuestLastTimeText(int time) const;

    int selectingOrderedQuest = 0; ///< the order slot that is looked at; for a battle, its id
    int selectingQuestID = 0;      ///< the duty or battle that is being ordered
    int nextSetQuestID = 0;        ///< what the report being played opens
    bool isYOmakaseBattle = false; ///< the battle in the panel can be left to the guide
};

/// The board on which the dogs and the tool of a duty or a battle are chosen.
class DogChoice {
public:
    void SetChooseDogs();
    void SetChooseDogsElement(NodeRef obj, int dID, int bNum, NodeRef boardObj);
    /// Answers a tap on row `dNum`.
    void CheckChangeChooseDogState(int dNum);
    /// Brings the row's looks, the pick order, the icons and the count in line with its `isChoise`.
    void SwitchChooseDogState(GOS_ChooseDogs& chDogs);
    /// Counts the picked rows, and closes the gap at place `num` of the pick order.
    int CheckChoosedDogCount(int num);
    void CheckGoToButton();
    void SetChooseDogsItem(NodeRef listObject, int iID);

    /// The joined dog after, or before, `nowNum`, going round.
    int getDogNumberNext(int nowNum, bool isNext) const;
    /// The base battle stats, for the status graph.
    Table<float, 5> GetActiveDogStatus(int dID);

    Table<NodeRef, 8> chooseDogsObject;
    int chooseDogsObjectNumber = 0;
    Table<int, 4> selectedDog; ///< in the order picked
    int selectedDogCount = 0;
    int statusActiveDog = 0;
    bool isQuestDogs = false; ///< for a duty, not for a battle

    int questSelectItemID = 0;         ///< the tool that goes along, 0 for none
    bool isDisableChangeQItem = false; ///< it is the one that the duty needs
    int questSelectedItem = -1;        ///< the marked row of the tool picker, as ProcCheckItemBox tells it
};

/// The stories so far, whose reports can be seen again.
class QuestLog {
public:
    void SetQuestLogList(GOS_ScrollBoard& board);
    /// Stacks the titles by their present heights, and returns the height of them all.
    float GetQuestLogListBoardHeight(GOS_ScrollBoard& board);

    int replayQuestID = 0;
};
