#pragma once

#include "data/master_records.h"
#include "platform/label.h"
#include "ui/button.h"

/// A page of the quest log: one duty or battle.
class GOD_QuestLogList : public NodeScript {
public:
    Ref<Label> listName;
    Ref<buttonAction> checkButton;
};

/// A story of the quest log. It unfolds into its pages, unless it has only one.
class GOD_QuestLogTitle : public NodeScript {
public:
    void SetTitle(const QuestLogTitle& titleData, int numberObList);
    /// Makes a row for each page that has been reached, and returns how many.
    int SetListData(const List<QuestLogList>& qlistData);
    void OpenList() { Unfold(true); }
    void CloseList() { Unfold(false); }

    Ref<SpriteRenderer> mainWindow;
    Ref<Label> titleName;
    Ref<buttonAction> openListButton, closeListButton, checkButton;
    NodeRef qlistBase;

    List<NodeRef> qlist;
    float defWindowHeight = 0, elementHeight = 0;

private:
    void Unfold(bool isOpen);
};
