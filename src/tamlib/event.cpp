/*
 * Runs the eventers' slots and manages the files their scripts come from. Starting one picks the
 * first idle slot, opens the file or shares an open one, and marks the slot as a user;
 * deleteEventer undoes this and closes a file without users. Each frame playAll lets the active
 * slots run commands until one yields. The operand readers work on `playingNumber`, which play
 * sets, so they make sense only for the slot being run.
 */
#include "tamlib/event.h"

#include "platform/log.h"
#include "platform/text.h"
#include "tamlib/game_hooks.h"
#include "tamlib/system.h"

namespace {

constexpr int COMMAND_BYTES = 2;
/// The user bit of a file that was opened by hand, which no slot clears.
constexpr unsigned KEPT_OPEN = 1u << 31;

constexpr std::string_view TRANSLATED_FILES[] = {"evt01_quest", "evt02_event", "evt02a_event", "evt02b_event",
                                                 "evt03_btevent"};

} // namespace

void TamLib_Event::init(Ref<TamLib_System> system, Ref<TamLib_Message> message, int slotCount, ScriptInts& ints,
                        ScriptInts& playerInts, FlagWords& flags, SelectLists& lists) {
    gSys = system;
    gMes = message;
    // The per-slot tables have EVENTER_MAX entries, so a larger count would index past them.
    eventMaxNumber = std::clamp(slotCount, 0, EVENTER_MAX);
    t = &ints;
    p = &playerInts;
    ef = &flags;
    sList = &lists;
    nowSubEvent = NO_SUB_EVENT;
}

int TamLib_Event::setEventer(const std::string& fileName, const std::string& eventerName, bool) {
    return startEventer(CheckLangageFile(fileName), eventerName);
}

int TamLib_Event::startSetEventer(const std::string& fileName, const std::string& jumpEventerName, int cflag) {
    if (!checkFlag(cflag)) return -1;
    // The running eventer's name already went through CheckLangageFile. A second pass would find
    // "evt02_event" inside "evt02_event_e" and append another "_e".
    return startEventer(fileName.empty() ? running().fileName : CheckLangageFile(fileName), jumpEventerName);
}

int TamLib_Event::startEventer(const std::string& loadedName, const std::string& eventerName) {
    Log("Set Eventer : {} > {}", loadedName, eventerName);
    game_hooks::allowEventSkip();
    game_hooks::stopEventSkip();

    int slot = 0;
    while (isSlot(slot) && isEventActive[slot]) ++slot;
    try {
        // When all slots are busy, `slot` has run up to `eventMaxNumber`; nothing is loaded and
        // that number tells the caller.
        if (isSlot(slot)) loadEventer(slot, loadedName, eventerName);
        return slot;
    } catch (const std::exception& failure) {
        LogFailure(fmt::format("sound error {} > {}: {}", loadedName, eventerName, failure.what()));
        return -1;
    }
}

TamLib_Event::OpenFile& TamLib_Event::getEventFileData(const std::string& fileName) {
    if (const auto open = openFiles.find(fileName); open != openFiles.end()) return open->second;
    // Built before the map is touched, so a file that fails to load leaves no entry.
    EventFile file(TamLib_System::getLoadResourceBuffer(fileName));
    return openFiles.emplace(fileName, OpenFile{std::move(file)}).first->second;
}

void TamLib_Event::loadEventer(int slot, const std::string& loadedName, const std::string& eventerName) {
    OpenFile& open = getEventFileData(loadedName);
    std::optional<EventerRecord> record = open.file.find(eventerName);
    if (!record) throw EventScriptError("the file has no such eventer");

    open.users |= 1u << slot;
    // The new value also empties the return positions and the wait timer left by the slot's last
    // eventer.
    eventers[slot] = {loadedName, eventerName, std::move(*record)};
    readPosition[slot] = 0;
    // Set last, so that a failure above leaves the slot idle.
    isEventActive[slot] = true;
}

void TamLib_Event::deleteEventer(int evtNumber) {
    if (!isSlot(evtNumber)) return;
    isEventActive[evtNumber] = false;
    // The file name and eventer name stay, so getFileName and getEventerName still answer for an
    // ended eventer.
    eventers[evtNumber].record = {};
    if (const auto open = openFiles.find(eventers[evtNumber].fileName); open != openFiles.end()) {
        open->second.users &= ~(1u << evtNumber);
        // A file from openEventFile has KEPT_OPEN set, so its users never reach 0 here.
        if (open->second.users == 0) openFiles.erase(open);
    }
    Destroy(std::exchange(eventWall[evtNumber], nullptr));
}

void TamLib_Event::finishAll() {
    nowSubEvent = NO_SUB_EVENT;
    for (int slot = 0; slot < eventMaxNumber; ++slot) {
        if (isEventActive[slot]) deleteEventer(slot);
    }
}

void TamLib_Event::deleteAllEventer() {
    nowSubEvent = NO_SUB_EVENT;
    for (int slot = 0; slot < eventMaxNumber; ++slot) deleteEventer(slot);
}

int TamLib_Event::playAll(int stopFlag) {
    int activeCount = 0;
    for (int slot = 0; slot < eventMaxNumber; ++slot) {
        if (!isEventActive[slot]) continue;
        ++activeCount;
        // A `stopFlag` of 5 holds slots 0 and 2, which still count as active. An eventer started
        // in a higher slot during this loop gets its first turn in the same pass, one in a lower
        // slot in the next.
        if (!(stopFlag >> slot & 1)) play(slot);
    }
    return activeCount;
}

bool TamLib_Event::play(int evtNumber) {
    if (!isSlot(evtNumber) || !isEventActive[evtNumber]) return false;
    playingNumber = evtNumber;
    try {
        do {
            // Remembered for each command, as repeatCommand returns to it and the log names it.
            commandStart = readPosition[evtNumber];
        } while (!runCommand(readEvent(COMMAND_BYTES)) && isEventActive[evtNumber]);
    } catch (const EventScriptError& failure) {
        // Logged before ms_EV_FINISH, which gives up the slot. Only script errors end here; other
        // exceptions go on to the caller.
        LogFailure(fmt::format("{} > {} at {}: {}", running().fileName, running().name, commandStart, failure.what()));
        ms_EV_FINISH();
    }
    return true;
}

int TamLib_Event::getPlayingCount() const {
    return static_cast<int>(std::ranges::count(isEventActive, true));
}

void TamLib_Event::ms_EV_EF_ON(int num) {
    if (!isDisableChangeFlag) WriteFlagBit(*ef, num, true);
}

void TamLib_Event::ms_EV_EF_OFF(int num) {
    if (!isDisableChangeFlag) WriteFlagBit(*ef, num, false);
}

std::span<const std::uint8_t> TamLib_Event::readBuffer(int length) {
    const std::span<const std::uint8_t> code = running().record.code;
    int& position = readPosition[playingNumber];
    // Comparing with what is left avoids an overflowing sum. The position can be negative after
    // readEvent was given a negative count.
    if (position < 0 || length > std::ssize(code) - position) throw EventScriptError("the script runs out of its code");
    return code.subspan(std::exchange(position, position + length), length);
}

void TamLib_Event::readBuffer(std::span<std::uint8_t> dst, int pos, int length) {
    if (pos < 0 || length < 0 || length > std::ssize(dst) - pos) throw EventScriptError("the bytes do not fit");
    std::ranges::copy(readBuffer(length), dst.begin() + pos);
}

int TamLib_Event::readEvent(int readByte) {
    // Two bytes FF FE give -2, while a single byte FF stays 255.
    if (readByte > 0) return static_cast<std::int16_t>(ByteCodec::ConnectRead(readBuffer(readByte), 0, readByte));
    readPosition[playingNumber] += readByte;
    return 0;
}

std::string TamLib_Event::readEventString() {
    // The cast undoes the sign that readEvent adds: a length of 40000 arrives as -25536.
    const auto length = static_cast<std::uint16_t>(readEvent(2));
    return ByteCodec::DecodeText(readBuffer(length));
}

std::string TamLib_Event::readEventStringEnglish() {
    return TextTools::strSwap(readEventString(), "、", ",");
}

List<std::string> TamLib_Event::GetEventNameList(const std::string& fileName) {
    // Parses a copy of its own, so the open files and their users are not touched.
    return EventFile(TamLib_System::getLoadResourceBuffer(fileName)).names();
}

std::string TamLib_Event::CheckLangageFile(const std::string& fileName) {
    // Matches anywhere in the name, so a folder in front does not matter: in English
    // "Events/evt02_event" becomes "Events/evt02_event_e".
    const bool isTranslated = std::ranges::any_of(
        TRANSLATED_FILES, [&](std::string_view name) { return fileName.find(name) != std::string::npos; });
    return isTranslated && currentLanguage() == Language::English ? fileName + "_e" : fileName;
}

void TamLib_Event::openEventFile(const std::string& fileName, Bytes buffer) {
    // The name is stored as given, while setEventer looks up the translated one. To stand in for a
    // translated file in English, it needs the "_e".
    openFiles.insert_or_assign(fileName, OpenFile{EventFile(std::move(buffer)), KEPT_OPEN});
}
