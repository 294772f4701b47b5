// The game's script commands, in groups by subject. Each reads all its operands, whatever it then does.

#include "control/game_manager.h"
#include "control/gevent.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "tamlib/event_commands.h"

namespace {

constexpr int MAX_SWITCH_LABELS = 5;
constexpr int MONEY_COUNT_UP = 20;

/// What the button that closes a help page can ask for besides.
enum HelpAnswer : int { HELP_START_AUTO_DUTY = 10, HELP_CANCEL_TRANSFER = 11 };

} // namespace

// Offers the opcode to the groups in turn until one claims it. A group must read no operand before
// it returns nothing, or the next group would start in the wrong place. An opcode that no group
// claims ends the turn.
bool GEvent::gameEvent(int opcode) {
    for (const auto group : {&GEvent::RunMessageCommand, &GEvent::RunEffectCommand, &GEvent::RunStagingCommand,
                             &GEvent::RunSoundCommand, &GEvent::RunFlowCommand, &GEvent::RunGrantCommand,
                             &GEvent::RunBattleCommand, &GEvent::RunBattleStageCommand}) {
        const Outcome turn = (this->*group)(opcode);
        if (!turn) continue;
        // The command will be run again from its start, operands included. What a command does
        // before it returns Wait is therefore done anew in every frame of the wait.
        if (turn == Turn::Wait) repeatCommand();
        return turn != Turn::GoOn;
    }
    return true;
}

GEvent::Outcome GEvent::RunMessageCommand(int opcode) {
    switch (opcode) {
    case EV_C_TALK: return ms_EV_C_TALK();
    case EV_WAIT_CLOSE_HELP: return ms_EV_WAIT_CLOSE_HELP();
    case EV_MESSAGE: {
        const std::string text = readEventString();
        // The script gives the depth before the number of rows, the reverse of the order in which
        // ms_EV_MESSAGE takes them.
        const auto [z, lines] = readWords<2>();
        if (isSkipEventNow) return Turn::GoOn;
        ms_EV_MESSAGE(text, lines, z);
        break;
    }
    case EV_KILL_MESSAGE: ms_EV_KILL_MESSAGE(); break;
    case EV_WAIT_CLOSE:
        // Waits for the window to report its closing; with no window there is nothing to wait for
        // and the script goes on.
        if (messageObj && !isMessageClose) return Turn::Wait;
        Destroy(messageObj);
        isMessageClose = false;
        break;
    // Takes two operands and uses the second: 30 and 200 set mesAddY to 200. The next window that
    // ms_EV_MESSAGE places picks it up.
    case EV_CHANGE_MESPOS: mesAddY = readWords<2>()[1]; break;
    // The operand has no effect but must be read, or it would be taken for the next opcode.
    case EV_CHANGE_MESSIZE: readWord(); break;
    case EV_S_MESSAGE:
    case EV_S_MESSAGE_TIME:
        // The text is read in the condition's first half, so it is consumed when skipping too.
        if (const std::string text = readEventString(); !isSkipEventNow)
            GM->DispSystemMessage(text, opcode == EV_S_MESSAGE_TIME);
        break;
    case EV_WAIT_S_MES:
        // A tap or the back key ends the wait, and skipping passes it without either.
        if (!isSkipEventNow && !gSys->checkClick() && !engine().input.backKeyDown()) return Turn::Wait;
        GM->RemoveSysMessage();
        break;
    case EV_DISP_HELP: GM->OpenHelpPage(readEventString()); break;
    case EV_ON_FACE: {
        // Read in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, so two reads within one call could swap the operands. Other commands that
        // read a string and a word keep to the same pattern.
        const std::string face = readEventString();
        GM->EntryFaceObject(face, readWord());
        // The turn goes on, so a face and the talk that follows it can come in the same frame.
        return Turn::GoOn;
    }
    case EV_OFF_FACE: GM->RemoveFaceObject(readEventString()); return Turn::GoOn;
    default: return std::nullopt;
    }
    return Turn::End;
}

GEvent::Turn GEvent::ms_EV_WAIT_CLOSE_HELP() {
    if (GM->gBtnID != BTN_CLOSE_HELP && GM->gBtnID != BTN_BACK_KEY) return Turn::Wait;
    // The back key has no value of its own: `gBtnValue` is then still that of some earlier tap.
    if (GM->gBtnID == BTN_CLOSE_HELP) {
        if (GM->gBtnValue == HELP_CANCEL_TRANSFER) GM->CancelTransfer();
        if (GM->gBtnValue == HELP_START_AUTO_DUTY) GM->SwitchToOnYOmakase(OMAKASE_DUTY);
    }
    // Reached by both keys, after the answer has been acted on.
    GM->RemoveHelpWindow();
    return Turn::End;
}

GEvent::Outcome GEvent::RunEffectCommand(int opcode) {
    switch (opcode) {
    case EV_BG_DARK: GM->SetBGDark(readWord()); break;
    case EV_BG_LIGHT: {
        const auto [light, step] = readWords<2>();
        GM->SetBGLight(light, step);
        return Turn::GoOn;
    }
    case EV_BG_QUAKE: {
        const int level = readWord();
        // A skipped quake does not cost the eventer its turn, so a run of such effects is passed
        // within one frame.
        if (isSkipEventNow) return Turn::GoOn;
        GM->SetBGQuake(level);
        break;
    }
    case EV_BG_FLASH:
    case EV_BG_FLASH_OUT: {
        const auto [colour, frames] = readWords<2>();
        if (isSkipEventNow) return Turn::GoOn;
        opcode == EV_BG_FLASH ? GM->SetBGFlash(colour, frames) : GM->SetBGFlashOut(colour, frames);
        break;
    }
    case EV_BG_FLASH_IN: {
        const auto [colour, frames] = readWords<2>();
        // Unlike the two flashes above, this one is not dropped when skipping: it is still called,
        // with 0 frames.
        GM->SetBGFlashIn(colour, isSkipEventNow ? 0 : frames);
        break;
    }
    case EV_ON_LETTER_BOX: GM->SetOnLetterBox(); break;
    case EV_OFF_LETTER_BOX: GM->SetOffLetterBox(); break;
    case EV_SET_HOLL_PARENT: GM->SetBlackHollParent(readWord()); return Turn::GoOn;
    case EV_ON_HOLL: {
        const auto [x, y, width, height] = readWords<4>();
        if (isSkipEventNow) return Turn::GoOn;
        GM->SetBlackHoll(x, y, width, height);
        break;
    }
    // Called when skipping too, even though EV_ON_HOLL then made no hole.
    case EV_OFF_HOLL: GM->RemoveBlackHoll(); break;
    default: return std::nullopt;
    }
    return Turn::End;
}

GEvent::Outcome GEvent::RunStagingCommand(int opcode) {
    switch (opcode) {
    case EV_CHANGE_SCENE:
        // Clears the game's objects while the old scene is still there, before the next one is
        // asked for.
        GM->freeAllObject();
        gSys->loadNextScene(readEventString());
        break;
    case EV_MOVE_SCREEN_X: GM->SetFocusRoom(readWord()); break;
    case EV_PREFAB: {
        const std::string name = readEventString();
        GM->entryPrefabObject("Prefabs/EventPF/" + name, 0, 0, readWord());
        // As in ShowText, the close and the answer are reset, so that an EV_WAIT_CLOSE or
        // EV_B_SWITCH after the prefab waits for a fresh one.
        isMessageClose = false;
        bSwitchValue = -1;
        break;
    }
    case EV_KILL_PREFAB: GM->deletePrefabObjectFromName(readEventString()); break;
    case EV_EXOBJECT_ON: {
        const auto [id, kind, value] = readWords<3>();
        GM->entryExObject(id, kind, value);
        break;
    }
    case EV_EXOBJECT_OFF: GM->removeExObject(readWord()); break;
    case EV_DARKNESS_SCREEN_ON: {
        const std::string name = readEventString();
        // An operand of 5 gives a depth of 5.1, which keeps the screen off the whole-numbered
        // depths that scripts can give to prefabs.
        GM->EntryDarknessScreen(name, readWord() + 0.1f);
        break;
    }
    case EV_DARKNESS_SCREEN_OFF:
        GM->darkScrn.RemoveDarknessScreen(readEventString());
        // Read and dropped, to bring the script to its next command.
        readWord();
        break;
    default: return std::nullopt;
    }
    return Turn::End;
}

GEvent::Outcome GEvent::RunSoundCommand(int opcode) {
    switch (opcode) {
    // Sounds asked for here and changes of music go through while skipping, whereas EV_SE and
    // EV_SE_NUM stay silent then. Those two also end the turn.
    case EV_PLAY_SE: GM->SoundIn(static_cast<SE>(readWord())); return Turn::GoOn;
    case EV_PLAY_BGM: {
        const std::string file = readEventString();
        GP::gAp->playBGMFadIn(file, readWord());
        return Turn::GoOn;
    }
    case EV_STOP_BGM: GP::gAp->stopBGMFadOut(readWord()); return Turn::GoOn;
    case EV_SE:
        if (const std::string file = readEventString(); !isSkipEventNow) GP::gAp->playSE(file);
        return Turn::End;
    case EV_SE_NUM:
        // The operand is used directly as an index, so a script has to give a valid row of
        // SoundList::soundName.
        if (const int sound = readWord(); !isSkipEventNow) GP::gAp->playSE(SoundList::soundName[sound]);
        return Turn::End;
    default: return std::nullopt;
    }
}

GEvent::Outcome GEvent::RunFlowCommand(int opcode) {
    switch (opcode) {
    case EV_ENTRY_DATA: ms_EV_ENTRY_DATA(readWord()); break;
    case EV_B_SWITCH: return ms_EV_B_SWITCH();
    case EV_CHANGE_PHASE:
    case EV_CHANGE_EPHASE: GM->eventPhase = readWord(); break;
    // Waits while the phase is the operand, not until it becomes so. With operand 100, phase 100
    // waits and phase 101 goes on.
    case EV_WAIT_EPHASE: return GM->eventPhase == readWord() ? Turn::Wait : Turn::End;
    case EV_PROGRAM: GM->EventProgram(readWord()); break;
    case EV_WAIT_PROGRAM:
        // The program is asked again in every frame with the same operand, and the help window
        // goes once it reports that it is done.
        if (!GM->CheckWaitProgram(readWord())) return Turn::Wait;
        GM->RemoveHelpWindow();
        break;
    case EV_INPUT_NAME:
        // A name needs the player's input, so a skip ends here before the input opens.
        if (isSkipEventNow) GM->StopSkipEvent();
        GM->SetInputName(readWord(), GM->eventPhase, false);
        break;
    case EV_WAIT_INPUT_NAME:
        if (GM->isRenaming) return Turn::Wait;
        GM->RemoveSysMessage();
        break;
    case EV_ENABLE_TOUCH: gSys->enableTouch(); break;
    case EV_DISABLE_TOUCH: gSys->disableTouch(); break;
    case EV_ON_EVENT_WALL:
    case EV_OFF_EVENT_WALL:
        // Each eventer has its own wall, found by the number of the one now running; an eventer
        // without one passes on.
        if (const NodeRef wall = eventWall[playingNumber]) wall->setActive(opcode == EV_ON_EVENT_WALL);
        return Turn::GoOn;
    case EV_ENABLE_SKIP:
    case EV_DISABLE_SKIP: GM->isEnableSkipEvent = opcode == EV_ENABLE_SKIP; break;
    case EV_STOP_SKIP: GM->StopSkipEvent(); return Turn::GoOn;
    default: return std::nullopt;
    }
    return Turn::End;
}

GEvent::Turn GEvent::ms_EV_B_SWITCH() {
    List<int> labels;
    // The first word is the number of labels, and each label is one byte. They are read before any
    // test, so that every way out leaves the script behind the list.
    for (int left = readWord(); left > 0; --left) labels.push_back(readByte());
    // A list of more than five is passed over without waiting for an answer.
    if (labels.count() > MAX_SWITCH_LABELS) return Turn::End;
    if (bSwitchValue < 0) return Turn::Wait;

    // The answer counts from 0: with labels 4, 7 and 9, an answer of 1 jumps to label 7. If the
    // answer has no label, the script goes on with the next command.
    if (labels.has(bSwitchValue)) ms_EV_JUMP(labels[bSwitchValue], 0);
    // Used up here, or the next switch would take the same answer without asking.
    bSwitchValue = -1;
    return Turn::End;
}

/// A replayed report must not pay twice, so most of these do nothing while flags are locked.
GEvent::Outcome GEvent::RunGrantCommand(int opcode) {
    const bool isLocked = isDisableChangeFlag;
    switch (opcode) {
    case EV_GET_ITEM:
    case EV_SPEND_ITEM: {
        const auto [item, count] = readWords<2>();
        // Under the lock the operands are consumed and the turn goes on; a real change of items
        // ends the turn instead.
        if (isLocked) break;
        opcode == EV_GET_ITEM ? GM->GetQuestItem(item, count) : GM->SpendItem(item, count);
        return Turn::End;
    }
    case EV_ADD_MONEY:
        if (const int value = readWord(); !isLocked) {
            // The amount is booked first and then shown, both from the one operand.
            GM->AddPlayerMoney(value, MONEY_COUNT_UP);
            GM->DispGetMoney(value);
        }
        break;
    case EV_ENTRY_BATTLE_LIST:
    case EV_REMOVE_BATTLE_LIST:
        if (const int duty = readWord(); !isLocked)
            opcode == EV_ENTRY_BATTLE_LIST ? GM->EntryListupBattle(duty) : GM->RemoveListupBattle(duty);
        break;
    case EV_ENTRY_QUEST_LIST:
        if (const int duty = readWord(); !isLocked) GM->EntryListupQuest(duty);
        break;
    case EV_REMOVE_QUEST_LIST:
        // A duty that the story takes off stays off: a report of its find still unread would list it again.
        if (const int duty = readWord(); !isLocked) {
            GM->RemoveListupQuest(duty);
            GM->ForgetFindsThatList(duty);
        }
        break;
    // Scripts number quest flags by themselves; the number is turned into that of an ordinary
    // event flag, and the ordinary command sets it.
    case EV_Q_EF_ON: ms_EV_EF_ON(GM->getQuestFlagNumber(readWord())); break;
    case EV_Q_EF_OFF: ms_EV_EF_OFF(GM->getQuestFlagNumber(readWord())); break;
    case EV_ENTRY_NEW_DOG: {
        const int dog = readWord();
        // The operand serves twice, as the index of the record and as the dog to enter there.
        DogStatus::EntryNewDog(GM->dogStatus[dog], dog);
        break;
    }
    case EV_ENABLE_DOG_WORK: GM->dogStatus[readWord()].isEnableWork = true; return Turn::End;
    default: return std::nullopt;
    }
    return Turn::GoOn;
}

GEvent::Outcome GEvent::RunBattleCommand(int opcode) {
    switch (opcode) {
    // The step is called anew in each frame until it returns false, so one command carries the
    // whole move to the next battle.
    case EV_MOVE_NEXTBATTLE: return GM->BatteNextStep(readWord()) ? Turn::Wait : Turn::End;
    case EV_BATTLE: {
        const auto [first, second, third] = readWords<3>();
        // Two declarations in one statement are still evaluated from left to right, so the win
        // label is the first byte. The last word is read in the call below, when the other five
        // operands are already in hand.
        const int winLabel = readByte(), loseLabel = readByte();
        GM->StartBattle({first, second, third}, winLabel, loseLabel, readWord());
        break;
    }
    // Holds the script until isEnemyOn is set, so that commands for the enemies can follow.
    case EV_WAIT_ENEMY_ON: return GM->isEnemyOn ? Turn::End : Turn::Wait;
    case EV_FINISH_BATTLE: GM->FinishBattle(readWord()); break;
    case EV_BATTLE_RESULT: GM->SetBattleResult(); break;
    case EV_BATTLE_RESULT_WAIT:
        // EV_BATTLE_RESULT opens the result, and this waits until isBattleResult is cleared before
        // taking it away. The treasure commands below work in the same pair.
        if (GM->isBattleResult) return Turn::Wait;
        GM->RemoveBattleResult();
        break;
    case EV_TREASURE: {
        const auto [table, rate] = readWords<2>();
        // As in EV_BATTLE, the label for success comes before the one for failure.
        const int successLabel = readByte(), failureLabel = readByte();
        GM->EntryTreasure(table, rate, successLabel, failureLabel);
        break;
    }
    case EV_TREASURE_RESULT: GM->SetTreasureResult(); break;
    case EV_TREASURE_RESULT_WAIT:
        if (GM->isTreasureResult) return Turn::Wait;
        GM->RemoveTreasureResult();
        break;
    default: return std::nullopt;
    }
    return Turn::End;
}

GEvent::Outcome GEvent::RunBattleStageCommand(int opcode) {
    switch (opcode) {
    case EV_CHANGE_STAGE: GM->ChangeBattleStage(readEventString()); break;
    case EV_CLOSE_STAGE: GM->CloseBattleDoor(); break;
    case EV_OPEN_STAGE: GM->OpenBattleDoor(); break;
    case EV_CLOSE_ENEMY: GM->CloseEnemyDoor(); break;
    case EV_OPEN_ENEMY: GM->OpenEnemyDoor(); break;
    case EV_STAGE_ROLL_START: GM->StageStartRoll(); break;
    case EV_STAGE_ROLL_STOP: GM->StageStopRoll(); break;
    // Weather and roll speed do not end the turn, so a stage can be set up by several commands
    // within one frame.
    case EV_SET_STAGE_WEATHER: GM->StageWeather(readWord()); return Turn::GoOn;
    case EV_SET_STAGE_ROLL_SPEED: {
        const auto [field, front, far] = readWords<3>();
        // Operands are whole numbers, so speeds come in hundredths: 150 means 1.5.
        GM->StageRollSpeed(field / 100.f, front / 100.f, far / 100.f);
        return Turn::GoOn;
    }
    case EV_CHANGE_ENEMY: {
        const auto [slot, enemy] = readWords<2>();
        GM->ChangeEnemyData(slot, enemy);
        break;
    }
    case EV_ENEMY_SHADOW: {
        const auto [slot, grey] = readWords<2>();
        // Grey runs from 0 to 255 and is passed as a share of 1: 51 becomes 0.2, and 255 becomes
        // 1.
        GM->ChangeShadowEnemy(slot, grey / 255.f);
        break;
    }
    case EV_CHANGE_BATTLE_Z: {
        const auto [slot, z] = readWords<2>();
        // Depth comes in thousandths, finer than the speeds: 1500 means 1.5.
        GM->ChangeEnemyZ(slot, z / 1000.f);
        break;
    }
    case EV_CHANGE_BATTLE_ACTION: {
        const auto [battler, action] = readWords<2>();
        GM->SetBattleActionEvent(battler, action);
        break;
    }
    default: return std::nullopt;
    }
    return Turn::End;
}

void GEvent::ms_EV_ENTRY_DATA(int loadNumber) {
    // The machine passes itself along, because the block's data is read through it from the place
    // that the script has reached.
    GM->LoadMasterBlock(loadNumber, *this);
}
