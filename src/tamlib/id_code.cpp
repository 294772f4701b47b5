/*
 * Converts numbers to typed codes and back in two separate layers. EncodeCipher scrambles the
 * number, and discodeCipher undoes its steps in reverse order with the same seed; EncodeString and
 * DiscodeString only translate between bits and characters. Comparing the decoded check value with
 * createTotalKey of the plain number is left to the caller.
 */
#include "tamlib/id_code.h"

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>

#include "platform/random.h"

namespace {

// The permutation rotates the upper 27 bits by the number in the lower 5, which stay and so tell the way back.
constexpr int KEY_BITS = 5;
constexpr int FIELD_BITS = 32 - KEY_BITS;
constexpr int KEY_MASK = (1 << KEY_BITS) - 1;

int RotateField(int value, int (*rotate)(int val, int keta, int bShift)) {
    const int key = value & KEY_MASK;
    // For a negative value the right shift copies the sign into the top five places; the rotation
    // masks them off again.
    return rotate(value >> KEY_BITS, FIELD_BITS, key) << KEY_BITS | key;
}

int SwapHalves(int value) {
    // Rotating by 16 is its own inverse, so both directions share it. It also carries the low five
    // bits, which the first field rotation leaves in place, into the field of the second.
    return static_cast<int>(std::rotl(static_cast<std::uint32_t>(value), 16));
}

bool IsCodeCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

IdCode::IdCode(std::string alphabet) : idMoji(std::move(alphabet)) {
    const std::set<char> distinct(idMoji.begin(), idMoji.end());
    if (idMoji.size() != ID_ALPHABET_SIZE || distinct.size() != ID_ALPHABET_SIZE ||
        !std::ranges::all_of(idMoji, IsCodeCharacter)) {
        throw std::invalid_argument("the ID code alphabet must be 32 distinct upper-case letters and digits");
    }
}

int IdCode::EncodeCipher(int uid, int seed) {
    return RotateField(SwapHalves(RotateField(uid ^ seed, BitLoopLShift)), BitLoopLShift);
}

int IdCode::discodeCipher(int uid, int seed) {
    return RotateField(SwapHalves(RotateField(uid, BitLoopRShift)), BitLoopRShift) ^ seed;
}

int IdCode::createTotalKey(int num) {
    int sum = 0;
    for (int shift = 0; shift < 32; shift += 8) sum += num >> shift & 0xFF;
    // Drops the carry: for -1 the four bytes add up to 1020, and 252 remains.
    return sum & 0xFF;
}

std::string IdCode::EncodeString(int num, int key) const {
    std::string code;
    for (int i = 0; i < ID_CODE_LENGTH; ++i) {
        const int nibble = num >> (4 * i) & 0xF;
        // Each character holds five bits, four of the number, lowest nibble first, and one check
        // bit. Nibble 10 with check bit 1 picks index 21.
        code += idMoji[static_cast<size_t>(nibble * 2 + (key >> i & 1))];
    }
    return code;
}

std::int64_t IdCode::DiscodeString(std::string_view uidStr) const {
    std::uint64_t value = 0;
    for (size_t i = 0; i < ID_CODE_LENGTH; ++i) {
        // A character outside the alphabet gives npos, whose bits would read as index 31, hence
        // the need for CheckDiscodeString beforehand.
        const std::uint64_t symbol = idMoji.find(uidStr.at(i));
        value |= (symbol >> 1 & 0xF) << (4 * i) | (symbol & 1) << (32 + i);
    }
    return static_cast<std::int64_t>(value);
}

bool IdCode::CheckDiscodeString(std::string_view code) const {
    return code.size() == ID_CODE_LENGTH && code.find_first_not_of(idMoji) == std::string_view::npos;
}

std::string IdCode::GetDebugRandomCode() const {
    std::string code;
    for (int i = 0; i < ID_CODE_LENGTH; ++i) code += idMoji[static_cast<size_t>(Random(0, ID_ALPHABET_SIZE))];
    return code;
}

int IdCode::BitLoopLShift(int val, int keta, int bShift) {
    if (keta < 1 || keta > 32) return 0;
    // Brings negative shifts into range, which BitLoopRShift relies on: -3 in 27 bits becomes 24.
    const int places = (bShift % keta + keta) % keta;
    // Computed in 64 bits because a keta of 32 would shift a 32-bit one by its full width.
    const std::uint64_t mask = (std::uint64_t{1} << keta) - 1;
    const std::uint64_t field = static_cast<std::uint32_t>(val) & mask;
    return static_cast<int>((field << places | field >> (keta - places)) & mask);
}

int IdCode::BitLoopRShift(int val, int keta, int bShift) {
    return BitLoopLShift(val, keta, -bShift);
}
