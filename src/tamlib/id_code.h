#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Codes of eight characters that a player can read and type: a 32-bit number, hidden by a seeded permutation, and
/// eight check bits. To issue one: `EncodeString(EncodeCipher(n, seed), createTotalKey(n))`.
class IdCode {
public:
    static constexpr int ID_CODE_LENGTH = 8;
    static constexpr int ID_ALPHABET_SIZE = 32;

    /// Throws unless the alphabet is 32 distinct upper-case letters and digits.
    explicit IdCode(std::string alphabet);

    static int EncodeCipher(int uid, int seed);
    static int discodeCipher(int uid, int seed);
    /// There is nothing to prepare: each call brings its seed.
    static void CipherSeedX(int /*seed*/) {}
    /// The check value of a plain number, 0 to 255.
    static int createTotalKey(int num);

    std::string EncodeString(int num, int key) const;
    /// The number in the low 32 bits, the check value above them. Test a typed code with CheckDiscodeString first.
    std::int64_t DiscodeString(std::string_view uidStr) const;
    bool CheckDiscodeString(std::string_view code) const;
    std::string GetDebugRandomCode() const;

    /// Rotate the low `keta` bits of a value.
    static int BitLoopLShift(int val, int keta, int bShift);
    static int BitLoopRShift(int val, int keta, int bShift);

private:
    std::string idMoji;
};
