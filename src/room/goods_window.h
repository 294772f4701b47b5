#pragma once

#include "platform/scene_node.h"

class buttonAction;

/// A tabbed list of goods: the catalogue, the goods shop and the food selector.
class GOS_GoodsWindow : public NodeScript {
public:
    /// Shows the window on its first tab.
    void Setup();
    /// Returns the tab's value, which is its button's first `exData`.
    int ChangeTab(int cNumber);
    void ChangeDoneButton(int bNumber);
    /// Greys the done buttons, or makes them tappable again.
    void SetDoneButtonsActive(bool isActive);
    /// Fills the three texts; uids 0 and 900 blank them.
    void SetGoodsData(int goodsid, bool forShop);
    /// Shows the selection mark on that row of a tab, or on none.
    void MarkRow(int tab, NodeRef picked) const;

    List<Ref<buttonAction>> tabButton;
    List<NodeRef> tabOn, tabOff;
    List<NodeRef> listBoard; ///< each with a GOS_ScrollBoard
    List<Ref<buttonAction>> doneButton;
    NodeRef title, title_sub, info;
    /// What the spot-size marks of the cards mean, for the picked goods: small, large.
    List<NodeRef> sizeLegend;
    int tabNumber = -1;
};

/// The panel that shows the goods picked in the catalogue.
class GOS_GoodsSetup : public NodeScript {
public:
    /// A uid below 1 blanks it.
    void SetGoodsData(int goodsid);

    NodeRef title, image, info;
};
