/*
 * Lets the player look at a dog in the mirror, put on a coat that is unlocked, or spend a prism
 * plate to unlock one. `OpenMirror` enters the flow, and `RunMirror` then either puts the coat on
 * at once or leads through the choice of item and a question to `UnlockCoat`. The steps share the
 * shown dog, the selected coat and a working copy of the colour setting, all held in `GM`. A new
 * coat or a changed setting takes full effect only on closing, when the game is saved and reset;
 * otherwise closing goes back to the dog list.
 */
#include "room/flows/mirror.h"

#include "control/effect_objects.h"
#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/gp.h"
#include "room/flow.h"
#include "room/flows/dog_menu.h"
#include "room/room_registry.h"
#include "shop/dog_mirror.h"
#include "ui/money_window.h"

namespace {

enum Phase : int { MIRROR_OPEN = 1131, MIRROR_CHOOSE_ITEM = 1133, MIRROR_CONFIRM_PLATE = 1135 };

constexpr int WEAR = 0;      ///< the value of BTN_YES that is not the unlock button
constexpr int USE_PLATE = 0; ///< a value of BTN_SELECT
// Frames during which the item window ignores taps after it opens, so that the tap that opened it
// does not also choose from it.
constexpr int DEAF_FRAMES = 3;

DD_DogColor& Mirror() {
    return *GM->objMG->DogSkinChanger->get<DD_DogColor>();
}

/// Lets the mirror's lesson go on, if it waits for this step.
void AdvanceLesson(EventFlag waiting, EventFlag next) {
    if (!GP::gEvt->checkFlag(waiting)) return;
    GP::gEvt->ms_EV_EF_OFF(waiting);
    GP::gEvt->ms_EV_EF_ON(next);
}

void Close() {
    // `std::exchange` stores the new setting and hands back the old one, so saving and comparing
    // are one step. Saved as off and now on counts as a change; switched on and off again does
    // not.
    if (std::exchange(GM->player->dogColorEnable, GM->setDogColorEnable) != GM->setDogColorEnable)
        GM->isHairChanging = true;
    if (GM->isHairChanging) {
        // The save has to come before the reset, or the new coat and setting would not be there
        // when the game starts again.
        GM->AutoSave();
        return GM->ResetGameNow();
    }
    Mirror().RemoveDogObject();
    Hide(Mirror().node);
    Show(GM->objMG->DogStatusList);
    GM->objMG->moneyWindow->SetDisp(true);
    GM->eventPhase = DOG_LIST_FOR_MIRROR;
}

// The coat is written to the dog's data and shown in the mirror right away. `isHairChanging` makes
// `Close` save and reset, even if the old coat is put back on afterwards.
void WearCoat() {
    DD_DogColor& mirror = Mirror();
    ShownDog().hairColor = GM->selectHairColor;
    GM->isHairChanging = true;
    AdvanceLesson(EF_UTSUSHIMI_INFO_2_BEFORE, EF_UTSUSHIMI_INFO_2);

    mirror.ChangeNowSkin(GM->selectHairColor);
    mirror.dogObj->get<GOS_MirrorDog>()->StartFlash();
    const NodeRef ripples = GM->CreatePrefabObject("System/SYS_EFFECT_MirroApply", 0, 0, 0);
    ripples->setParent(mirror.hamonBase, false);
    GM->SoundIn(SE_WATER_POCHA);
    GM->SoundIn(SE_TAIKO_SUZU);
}

void OfferItems() {
    Show(Mirror().useItemSelectWindow);
    GM->eventPhase = MIRROR_CHOOSE_ITEM;
}

void RunMirror() {
    if (ClosePressed()) return Close();
    switch (GM->gBtnID) {
    case BTN_SELECT: return GM->SetDogMikagamiCursor(GM->gBtnValue);
    case BTN_YES:
        // The coat the dog already wears needs neither wearing nor unlocking, so the press is
        // ignored.
        if (ShownDog().hairColor == GM->selectHairColor) return;
        return GM->gBtnValue == WEAR ? WearCoat() : OfferItems();
    case BTN_USE:
        // Only the working copy is switched; the player's own setting follows in `Close`.
        GM->setDogColorEnable = !GM->setDogColorEnable;
        return Show(Mirror().dogColorEnableCheck, GM->setDogColorEnable);
    case BTN_TAB:
        GM->dispStatusDogNumber = GM->getDogNumberNext(GM->dispStatusDogNumber, GM->gBtnValue == NEXT_DOG);
        return Mirror().SetDogSkinChanger(ShownDog());
    default: return;
    }
}

void AskToUsePlate() {
    const QuestItemData& plate = GM->questItem[ITEM_PRISM_PLATE];
    GM->SetBuyYesNo(Text{"{}を\n使いますか？\n　", "Use {}?"}.format(plate.name),
                    BuyDialog::PRICE_KIND_ITEM + plate.icon, GM->CheckItemHaveValue(ITEM_PRISM_PLATE), 1, false);
    Hide(Mirror().useItemSelectWindow);
    GM->eventPhase = MIRROR_CONFIRM_PLATE;
}

void ChooseItem() {
    // A negative timer is raised to 0 first. From there three runs count it to 1, 2 and 3 without
    // reading a button, and the fourth is the first to answer a tap.
    GM->eventTimer = std::max(GM->eventTimer, 0);
    if (GM->eventTimer < DEAF_FRAMES) {
        ++GM->eventTimer;
    } else if (ClosePressed()) {
        Hide(Mirror().useItemSelectWindow);
        GM->eventPhase = MIRROR_OPEN;
    } else if (Pressed(BTN_SELECT, USE_PLATE)) {
        AskToUsePlate();
    }
}

// Each dog has one number whose bits are its unlocked coats: with 0b0001 stored, coat 3 adds 1 <<
// 3, which is 8, and gives 0b1001. `unlocked` is a reference into the player's data, so the bit is
// in place before the save and before the button is redrawn from it.
void UnlockCoat() {
    const int dog = GM->dispStatusDogNumber, coat = GM->selectHairColor;
    int& unlocked = GM->player->dogHairUnlock[dog];
    GM->SpendItem(ITEM_PRISM_PLATE, 1);
    unlocked |= 1 << coat;
    AdvanceLesson(EF_UTSUSHIMI_INFO_1_BEFORE, EF_UTSUSHIMI_INFO_1);
    GM->AutoSave(true);

    const Text news{"「{}」を写しました\n保存できる「しゃしん」が増えました",
                    "\"{}\" form reflected.\nYour album size has increased."};
    GM->DispSystemMessage(news.format(GM->dogColorName[dog][coat]), true, 2);
    Mirror().ChangeYesButton(ShownDog().hairColor, coat, unlocked);
}

// Cancelling goes back one step, to the items, and has to remove the question itself. The plates
// are counted only after the answer, because the question is asked even when none is held.
void ConfirmPlate() {
    if (CancelPressed()) {
        GM->RemoveBuyYesNo();
        return OfferItems();
    }
    if (!Answered(MIRROR_OPEN)) return;
    if (GM->CheckItemHaveValue(ITEM_PRISM_PLATE) > 0) return UnlockCoat();
    GP::gEvt->ms_EV_SYSTEM_TALK(Text{"七色の銀板がありません%w%F", "You have no Prism Plates.%w%F"});
}

const RoomFlow flow{{MIRROR_OPEN, RunMirror}, {MIRROR_CHOOSE_ITEM, ChooseItem}, {MIRROR_CONFIRM_PLATE, ConfirmPlate}};

} // namespace

// The working copy is taken from the player's setting at each opening, so `Close` compares with
// what was set on entering. `dispStatusDogNumber` must already name the dog.
void OpenMirror() {
    Mirror().SetDogSkinChanger(ShownDog());
    GM->setDogColorEnable = GM->player->dogColorEnable;
    Show(Mirror().dogColorEnableCheck, GM->setDogColorEnable);
    Show(Mirror().node);
    GM->objMG->moneyWindow->SetDisp(false);
    if (IsDutyMode()) AdvanceLesson(EF_UTSUSHIMI_INFO_1_BEFORE, EF_UTSUSHIMI_INFO_1);
    GM->eventPhase = MIRROR_OPEN;
}
