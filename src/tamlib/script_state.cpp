/*
 * Tests and changes single bits in the packed flag words, with one range check for reading and
 * writing.
 */
#include "tamlib/script_state.h"

namespace {

constexpr int FLAGS_PER_WORD = 32;

bool IsFlagNumber(int num) {
    return num >= 0 && num < FlagWords::size() * FLAGS_PER_WORD;
}

int FlagBit(int num) {
    // Shifting an unsigned 1 reaches bit 31 without signed overflow, as for flag 63.
    return static_cast<int>(1u << num % FLAGS_PER_WORD);
}

} // namespace

bool FlagHolds(const FlagWords& flags, int num) {
    if (num == 0) return true;
    const int flag = num < 0 ? -num : num;
    const bool isSet = IsFlagNumber(flag) && (flags[flag / FLAGS_PER_WORD] & FlagBit(flag));
    // As flag 6400 is out of range and so clear, 6400 fails and -6400 holds.
    return isSet == (num > 0);
}

void WriteFlagBit(FlagWords& flags, int num, bool isSet) {
    if (!IsFlagNumber(num)) return;
    int& word = flags[num / FLAGS_PER_WORD];
    word = isSet ? word | FlagBit(num) : word & ~FlagBit(num);
}
