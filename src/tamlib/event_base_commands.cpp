/*
 * Carries out the base commands of the script machine. For each command play calls runCommand,
 * whose handler reads its operands in the order they are stored, moving the read position to the
 * next command. False lets the eventer go on in the same frame, true ends its turn; a command that
 * waits also calls repeatCommand and so is run afresh next frame. `nowSubEvent` links a waiting
 * eventer with the one it started.
 */
#include "frame/fader.h"
#include "frame/gp.h"
#include "platform/engine.h"
#include "tamlib/event.h"
#include "tamlib/game_hooks.h"
#include "tamlib/message.h"
#include "tamlib/system.h"

namespace {

// Operand widths.
constexpr int BLOCK = 1, WORD = 2, LONG = 4;

constexpr bool END_TURN = true, GO_ON = false;
// Flag number 0, which checkFlag takes as holding.
constexpr int ALWAYS = 0;
constexpr int CALL_DEPTH_MAX = 16;

} // namespace

bool TamLib_Event::runCommand(int command) {
    switch (command) {
    case EV_NULL: return END_TURN;
    case EV_FINISH: return ms_EV_FINISH();
    case EV_CHANGE_EVENT: return changeEvent();
    case EV_START_SUB_EVENT: return runSubEvent();
    case EV_WAIT: return waitFrames();
    case EV_WAIT_TAP: return waitTap();
    case EV_TALK: return talk();
    case EV_FAD: return fade();
    case EV_ACTIVE_LIST: return activateList();
    case EV_DELETE_LIST: return deleteList();

    case EV_JUMP: jumpIfFlag(); break;
    case EV_CALL_BLOCK: callBlock(); break;
    case EV_BACK_BLOCK: returnFromBlock(); break;
    case EV_CHECK_NUMBER: jumpByNumber(); break;
    case EV_START_EVENT: startFromOperands(); break;
    // The operand is read even while flags are locked; otherwise its bytes would be taken for the
    // next command.
    case EV_EF_ON: ms_EV_EF_ON(readEvent(WORD)); break;
    case EV_EF_OFF: ms_EV_EF_OFF(readEvent(WORD)); break;
    case EV_SET_INT: setVariable(*t); break;
    case EV_SET_PLAYER: setVariable(*p); break;
    case EV_CHECK_INT: jumpIfInRange(*t); break;
    case EV_CHECK_PLAYER: jumpIfInRange(*p); break;
    case EV_SET_PTOI: copyVariable(*t, *p); break;
    case EV_SET_ITOP: copyVariable(*p, *t); break;
    case EV_SET_ITOI: copyVariable(*t, *t); break;
    case EV_SET_PTOP: copyVariable(*p, *p); break;
    case EV_ADD_INT: addToVariable(*t); break;
    case EV_ADD_PLAYER: addToVariable(*p); break;
    case EV_SELECT: setUpList(); break;

    default: return gameEvent(command);
    }
    return GO_ON;
}

bool TamLib_Event::ms_EV_FINISH() {
    gMes->MessageFinish();
    game_hooks::stopEventSkip();
    // Tells the eventer waiting in runSubEvent that it may go on. A script that ends through an
    // error comes here too, so its caller does not wait forever.
    if (nowSubEvent == playingNumber) nowSubEvent = SUB_EVENT_ENDED;
    deleteEventer(playingNumber);
    // The lock on the flags ends with the first eventer that finishes, whichever slot that is.
    isDisableChangeFlag = false;
    return END_TURN;
}

bool TamLib_Event::hasBlock(int evNumber, int jump) const {
    return jump >= 0 && jump < std::ssize(eventers[evNumber].record.blockAdress);
}

void TamLib_Event::ms_EV_JUMP(int jump, int flag, int evNumber) {
    // The flag is tested first, so a jump that is not taken may name a block that does not exist.
    if (!checkFlag(flag)) return;
    if (!hasBlock(evNumber, jump)) throw EventScriptError(fmt::format("there is no block {}", jump));
    readPosition[evNumber] = eventers[evNumber].record.blockAdress[jump];
}

void TamLib_Event::jumpIfFlag() {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated. The same goes for the title in talk and the level in fade.
    const int block = readEvent(BLOCK);
    ms_EV_JUMP(block, readEvent(WORD));
}

void TamLib_Event::callBlock() {
    const int block = readEvent(BLOCK);
    if (!checkFlag(readEvent(WORD))) return;
    // Sixteen calls may be open at once; the seventeenth ends the eventer.
    if (running().returnPositions.count() == CALL_DEPTH_MAX) throw EventScriptError("calls are nested too deeply");
    // Both operands have been read, so this is the position of the command after the call.
    running().returnPositions.push_back(readPosition[playingNumber]);
    ms_EV_JUMP(block, ALWAYS);
}

/// With nowhere to return to, the eventer starts over.
void TamLib_Event::returnFromBlock() {
    List<int>& returns = running().returnPositions;
    readPosition[playingNumber] = returns.empty() ? 0 : returns.back();
    if (!returns.empty()) returns.pop_back();
}

void TamLib_Event::jumpByNumber() {
    const int caseCount = readEvent(WORD);
    // Also catches a `caseCount` of zero or less, before it is used as a length.
    if (jumpNumber < 0 || jumpNumber >= caseCount)
        throw EventScriptError(fmt::format("there is no case {}", jumpNumber));
    // One byte per case names its block: with the bytes 4, 7, 9 and `jumpNumber` 1 the eventer
    // goes to block 7.
    ms_EV_JUMP(readBuffer(caseCount)[jumpNumber], ALWAYS);
}

/// Returns the slot, or SUB_EVENT_ENDED when nothing was started.
int TamLib_Event::startFromOperands() {
    const std::string file = readEventString();
    const std::string name = readEventString();
    const int slot = startSetEventer(file, name, readEvent(WORD));
    // A flag that does not hold, a failed load and a lack of free slots all become the one value
    // that runSubEvent takes as finished.
    return isSlot(slot) ? slot : SUB_EVENT_ENDED;
}

bool TamLib_Event::changeEvent() {
    // Started before this eventer is deleted, so the successor needs a second free slot, and a
    // file they share stays open.
    const int successor = startFromOperands();
    // The successor takes over as sub event: when slot 1 hands on to slot 2, the waiting eventer
    // now waits for slot 2. If nothing started, it goes on.
    if (nowSubEvent == playingNumber) nowSubEvent = successor;
    deleteEventer(playingNumber);
    return END_TURN;
}

/// The machine has one sub event: whoever comes here while it runs waits for it, and starts none of its own.
bool TamLib_Event::runSubEvent() {
    if (nowSubEvent == NO_SUB_EVENT) {
        nowSubEvent = startFromOperands();
    } else if (nowSubEvent == SUB_EVENT_ENDED) {
        // The operands were read when the sub event started, but repeatCommand went back over
        // them. They are read again only to get past them.
        readEventString();
        readEventString();
        readEvent(WORD);
    }
    // Also true right after a start that failed, so the script goes on without losing a frame.
    if (nowSubEvent == SUB_EVENT_ENDED) {
        nowSubEvent = NO_SUB_EVENT;
        return GO_ON;
    }
    repeatCommand();
    return END_TURN;
}

/// Holds the eventer for one frame more than its operand says.
bool TamLib_Event::waitFrames() {
    const int frames = readEvent(WORD);
    int& timer = running().waitTimer;
    if (isSkipEventNow || frames <= 0) {
        timer = 0;
        return GO_ON;
    }
    // With 3 the timer goes 3, 2, 1, 0 over four turns. At 0 the command is not repeated, and the
    // next one runs in the fifth.
    timer = timer > 0 ? timer - 1 : frames;
    if (timer > 0) repeatCommand();
    return END_TURN;
}

bool TamLib_Event::waitTap() {
    if (isSkipEventNow) return GO_ON;
    // The tap ends the turn as well, so two waits in a row cannot both be met in one frame.
    if (!gSys->checkClick() && !engine().input.backKeyDown()) repeatCommand();
    return END_TURN;
}

bool TamLib_Event::talk() {
    const std::string title = readEventString();
    messagePlayEventer = playingNumber;
    return ms_EV_TALK(title, readEventString());
}

bool TamLib_Event::ms_EV_TALK(const std::string& title, const std::string& mes) {
    // A window that is closing is not handed on; the message gets null instead.
    gMes->setMessage(title, mes, hasMessageWindow() ? messageObj : nullptr);
    return END_TURN;
}

bool TamLib_Event::fade() {
    const int level = readEvent(WORD);
    return ms_EV_FAD(level, readEvent(WORD));
}

bool TamLib_Event::ms_EV_FAD(int blackPar, int speed) {
    GP::gFad->set(0, blackPar, speed);
    // The script does not wait for the fade: its next command runs next frame.
    return END_TURN;
}

int& TamLib_Event::readVariable(ScriptInts& variables) {
    const int index = readEvent(WORD);
    if (!variables.has(index)) throw EventScriptError(fmt::format("there is no variable {}", index));
    return variables[index];
}

void TamLib_Event::setVariable(ScriptInts& variables) {
    int& variable = readVariable(variables);
    // Takes four bytes of code, but readEvent keeps the low 16 bits, so values run from -32768 to
    // 32767.
    variable = readEvent(LONG);
}

void TamLib_Event::copyVariable(ScriptInts& to, ScriptInts& from) {
    // The target's index comes first: operands 5 and 2 copy variable 2 into variable 5.
    int& variable = readVariable(to);
    variable = readVariable(from);
}

void TamLib_Event::addToVariable(ScriptInts& variables) {
    int& variable = readVariable(variables);
    const int add = readEvent(LONG);
    const int min = readEvent(LONG);
    const int max = readEvent(LONG);
    // 95 plus 10 within 0 to 100 gives 100. The upper bound is applied last, so it wins if `min`
    // is greater than `max`, a case that std::clamp leaves undefined.
    variable = std::min(std::max(variable + add, min), max);
}

void TamLib_Event::jumpIfInRange(ScriptInts& variables) {
    const int value = readVariable(variables);
    const int min = readEvent(LONG);
    const int max = readEvent(LONG);
    const int block = readEvent(BLOCK);
    // Both bounds belong to the range. The block has been read by now, so without a jump the
    // position is at the next command.
    if (min <= value && value <= max) ms_EV_JUMP(block, ALWAYS);
}
