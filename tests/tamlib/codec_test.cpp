/*
 * Pins the byte layouts and codes that stored data depends on, along with the text helpers.
 * ByteCodec writes integers and length-prefixed texts into a caller's buffer at an offset, and
 * throws CodecError when a field does not fit. IdCode ciphers a number with a seed, joins it with
 * a checksum key and spells both as eight letters; decoding runs the same steps backwards.
 */
#include "platform/table.h"
#include "tamlib/byte_codec.h"
#include "tamlib/id_code.h"
#include "tamlib/text_tools.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ByteCodec, IntegersAreBigEndianAndNarrowOnesUnsigned) {
    const struct {
        int value;
        Bytes stored;
        int readBack;
    } cases[] = {
        {300, {0x2C}, 44},
        {-1, {0xFF, 0xFF}, 65535},
        {70000, {0x11, 0x70}, 4464},
        {-2, {0xFF, 0xFF, 0xFF, 0xFE}, -2},
        {INT_MIN, {0x80, 0, 0, 0}, INT_MIN},
    };
    for (const auto& [value, stored, readBack] : cases) {
        Bytes buffer(stored.size());
        EXPECT_EQ(ByteCodec::ConnectWrite(value, buffer, 0, stored.count()), stored.count());
        EXPECT_EQ(buffer, stored);
        EXPECT_EQ(ByteCodec::ConnectRead(buffer, 0, stored.count()), readBack);
    }
    Bytes wide(8);
    ByteCodec::ConnectWriteL(-5'000'000'000, wide, 0, 8);
    EXPECT_EQ(ByteCodec::ConnectReadL(wide, 0, 8), -5'000'000'000);
}

TEST(ByteCodec, TextsAreCutBetweenCharactersAndOverlongOnesReadAsEmpty) {
    Bytes buffer(7, 9);
    // The five bytes include a two-byte length, which leaves three for text. The result is the
    // number of bytes written, not the end offset, and the 9s on both sides must survive.
    EXPECT_EQ(ByteCodec::ConnectWriteString("ABCDE", buffer, 1, 5), 5);
    EXPECT_EQ(buffer, (Bytes{9, 0, 3, 'A', 'B', 'C', 9}));
    EXPECT_EQ(ByteCodec::ConnectReadString(buffer, 1, 3), "ABC");
    EXPECT_EQ(ByteCodec::ConnectReadString(buffer, 1, 2), "");

    // Five bytes of room hold the first character and not a piece of the second.
    EXPECT_EQ(ByteCodec::ConnectWriteString("いぬ", buffer, 0, 7), 5);
    EXPECT_EQ(ByteCodec::ConnectReadString(buffer, 0, 32), "い");
}

TEST(ByteCodec, RefusesFieldsOutsideTheBufferAndWritesNothing) {
    const Bytes original{0, 9, 'a', 'b'};
    Bytes buffer = original;
    EXPECT_THROW(ByteCodec::ConnectRead(buffer, 1, 4), CodecError);
    EXPECT_THROW(ByteCodec::ConnectRead(buffer, -1, 1), CodecError);
    // The bounds check must not overflow when it combines INT_MAX with the size.
    EXPECT_THROW(ByteCodec::ConnectRead(buffer, INT_MAX, 2), CodecError);
    // The stored length 9 is within the limit of 32 but runs past the buffer, so this throws
    // instead of reading as empty.
    EXPECT_THROW(ByteCodec::ConnectReadString(buffer, 0, 32), CodecError);
    EXPECT_THROW(ByteCodec::ConnectReadStringRt(buffer, 2), CodecError);
    EXPECT_THROW(ByteCodec::ConnectWrite(1, buffer, 3, 2), CodecError);
    EXPECT_THROW(ByteCodec::ConnectWriteString("abc", buffer, 0), CodecError);
    EXPECT_THROW(ByteCodec::ConnectWriteString("abc", buffer, 0, 1), CodecError);
    EXPECT_EQ(buffer, original);
}

TEST(TextTools, ReplacesCountsAndPads) {
    EXPECT_EQ(TextTools::strSwap("a、b、c", "、", ","), "a,b,c");
    EXPECT_THROW(TextTools::strSwap("a", "a", "aa"), std::invalid_argument);
    // Matches do not overlap, or there would be three. Below, padding counts the three UTF-8 bytes
    // of 犬, zeros go before the minus sign, and ChangeZeroString keeps only the last digits: 1234
    // becomes 34.
    EXPECT_EQ(TextTools::countString("aaaa", "aa"), 2);
    EXPECT_EQ(TextTools::addSpace("犬", 5), "犬  ");
    EXPECT_EQ(TextTools::addZero(-7, 4), "00-7");
    EXPECT_EQ(TextTools::ChangeZeroString(7, 3) + TextTools::ChangeZeroString(1234, 2), "00734");
}

namespace {

// 32 different letters, so each carries five bits and eight hold 40: a 32-bit number and an 8-bit
// key.
const IdCode codes("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");

} // namespace

TEST(IdCode, EveryNumberSurvivesItsCode) {
    for (const int seed : {0, 1487350921, -1}) {
        for (const int number : {0, -1, 26, 27, 31, 123456789, INT_MIN, INT_MAX}) {
            const std::string code =
                codes.EncodeString(IdCode::EncodeCipher(number, seed), IdCode::createTotalKey(number));
            ASSERT_TRUE(codes.CheckDiscodeString(code));
            const std::int64_t read = codes.DiscodeString(code);
            // The low 32 bits are the ciphered number and the bits above are the key, which is
            // made from the plain number and so can be compared only after deciphering.
            EXPECT_EQ(IdCode::discodeCipher(static_cast<int>(read), seed), number);
            EXPECT_EQ(read >> 32, IdCode::createTotalKey(number));
        }
    }
}

// Players hold codes, so these values can never change.
TEST(IdCode, KeepsItsScheme) {
    EXPECT_EQ(IdCode::EncodeCipher(0x21, 0), 0x00410000);
    EXPECT_EQ(IdCode::EncodeCipher(0x0003001B, 0), 0x00D80003);
    EXPECT_EQ(IdCode::createTotalKey(0x01020304), 10);
    // The key is the sum of the four bytes, cut to eight bits: 4 * 255 = 1020, and 1020 - 3 * 256
    // = 252.
    EXPECT_EQ(IdCode::createTotalKey(-1), 252);
    // Each letter here holds four bits of the number and one of the key, lowest first: 1 with 0 is
    // index 2, C; 15 with 1 is index 31, 9; the key's top bit makes the final B.
    EXPECT_EQ(codes.EncodeString(0xF1, 0b10000010), "C9AAAAAB");
}

TEST(IdCode, RefusesBadCodesAndAlphabets) {
    for (const char* typed : {"", "AAAAAAA", "AAAAAAAAA", "AAAAaAAA", "AAAA AAA", "AAAA0AAA"}) {
        EXPECT_FALSE(codes.CheckDiscodeString(typed)) << typed;
    }
    EXPECT_THROW(IdCode("ABC"), std::invalid_argument);
    // It has the right length, but A stands twice, so a typed A could not be decoded to one value.
    EXPECT_THROW(IdCode("AACDEFGHJKLMNPQRSTUVWXYZ23456789"), std::invalid_argument);
}
