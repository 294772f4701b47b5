/*
 * Keeps finished messages up to a limit, and reads the one being typed as the entry after them.
 */
#include "tamlib/message.h"

void TamLib_Message::setBackLog(int max) {
    backLogMax = max;
    clearBackLog();
}

void TamLib_Message::entryBackLog() {
    // While the log is off, isLogged is not touched, so the message can still be entered later.
    if (backLogMax <= 0 || std::exchange(isLogged, true)) return;
    if (backLog.count() == backLogMax) backLog.erase(backLog.begin());
    backLog.push_back(currentLogEntry());
}

TamLib_Message::LogEntry TamLib_Message::logEntry(int index) const {
    if (index < 0 || index >= getBackLogCount()) return {};
    return backLog.has(index) ? backLog[index] : currentLogEntry();
}

// Rows that have scrolled off or been cleared are not included.
TamLib_Message::LogEntry TamLib_Message::currentLogEntry() const {
    LogEntry entry{lastTitle, dispString(0)};
    for (int row = 1; row <= nowLineNumber; ++row) entry.text += "\n" + dispString(row);
    return entry;
}
