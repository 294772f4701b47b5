/*
 * Fills and shows the one yes/no dialog that its callers share. SetBuyYesNo sets the text, the
 * hold time and the counts anew for each question before the dialog appears, so nothing carries
 * over from the last one. Markup is off by default and has to be switched on after that call.
 */
#include "shop/buy_dialog.h"

#include "control/game_manager.h"
#include "control/scene_object_manager_unloads.h"
#include "frame/prefab_object.h"
#include "ui/button.h"
#include "ui/icons.h"

namespace {

/// The dialog's `exObect`.
enum Part : int { MESSAGE, COUNTS, HAVE, HAVE_TOO_FEW, NEED, ICONS, YES_BUTTON };

void ShowCounts(const List<NodeRef>& parts, int kind, int have, int need) {
    const Ref<DD_YesNoItemIcon> icons = parts[ICONS]->get<DD_YesNoItemIcon>();
    // Kind 107 shows the icon of item 7. A lower kind shows the charm icon instead.
    const bool isItem = kind >= BuyDialog::PRICE_KIND_ITEM;
    icons->notoIcon->setActive(!isItem);
    icons->itemIcon->setActive(isItem);
    if (isItem) icons->itemIcon->get<GOS_ItemIcon>()->SetItemIcon(kind - BuyDialog::PRICE_KIND_ITEM, -1);

    parts[HAVE]->setActive(have >= need);
    parts[HAVE_TOO_FEW]->setActive(have < need);
    // Two labels stand for enough and too few, and only the visible one is written. Having 3 of 5
    // fills HAVE_TOO_FEW; having exactly 5 counts as enough.
    parts[have < need ? HAVE_TOO_FEW : HAVE]->get<Label>()->text = std::to_string(have);
    parts[NEED]->get<Label>()->text = std::to_string(need);
}

} // namespace

void BuyDialog::SetBuyYesNo(const std::string& message, int kind, int have, int need, bool isHodlButton) const {
    const NodeRef dialog = GM->unloadsSOM->buyYesNo;
    const List<NodeRef>& parts = dialog->get<PrefabObject>()->exObect;
    Label& text = *parts[MESSAGE]->get<Label>();
    text.text = message;
    text.richText = false;
    parts[YES_BUTTON]->get<buttonAction>()->holdTime = isHodlButton ? buttonAction::CONFIRM_HOLD_FRAMES : 0;
    parts[COUNTS]->setActive(kind >= CURRENCY_CHARM_FIRST);
    if (kind >= CURRENCY_CHARM_FIRST) ShowCounts(parts, kind, have, need);
    dialog->setActive(true);
}

void BuyDialog::ReadBuyYesNoMarkup() const {
    GM->unloadsSOM->buyYesNo->get<PrefabObject>()->exObect[MESSAGE]->get<Label>()->richText = true;
}

void BuyDialog::RemoveBuyYesNo() const {
    GM->unloadsSOM->buyYesNo->setActive(false);
}
