#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <type_traits>

#include "platform/table.h"
#include "platform/text.h"
#include "tamlib/byte_codec.h"

/// A stretch of the save image, seen as fields at offsets. Over const bytes each call reads its field, over writable
/// bytes it writes it, so that one function lays a record out for both directions. No field can leave its stretch.
template <class Byte> class SaveFields {
public:
    static constexpr bool isReading = std::is_const_v<Byte>;

    /// `isDamaged`, when given, is raised by a count that had to be cut.
    explicit SaveFields(std::span<Byte> bytes, bool* isDamaged = nullptr) : bytes(bytes), isDamaged(isDamaged) {}

    std::span<Byte> Stretch(int at, int length) const {
        return bytes.subspan(at, ByteCodec::Slice(bytes, at, length).size());
    }

    /// A number, flag or enumeration, or a table of them side by side. Returns the offset after it.
    int Unsigned(int at, int width, auto&& field) const { return Numbers<false>(at, width, field); }
    int Signed(int at, int width, auto&& field) const { return Numbers<true>(at, width, field); }

    /// The number of used entries of a table, which a damaged image must not take past the table's end.
    void Count(int at, int width, int& count, int capacity) const {
        Unsigned(at, width, count);
        if (!isReading || count <= capacity) return;
        count = capacity;
        if (isDamaged) *isDamaged = true;
    }

    /// Two numbers of four bits in one byte.
    void Nibbles(int at, int& low, int& high) const {
        int both = (low & 0xF) | high << 4;
        Unsigned(at, 1, both);
        if constexpr (isReading) {
            low = both & 0xF;
            high = both >> 4;
        }
    }

    /// A text is cut, between two characters, to what both its slot and the reader can take.
    void String(int at, int slot, int readMaximum, auto& text) const {
        constexpr int COUNT_BYTES = 2;
        if constexpr (isReading) {
            // No text that was written there can be longer than its slot, and a longer count would read past it.
            text = ByteCodec::ConnectReadString(bytes, at, std::min(slot - COUNT_BYTES, readMaximum));
        } else {
            ByteCodec::ConnectWriteString(utf8Prefix(text, std::min(slot - COUNT_BYTES, readMaximum)), bytes, at);
        }
    }

    template <int N> void Raw(int at, Table<std::uint8_t, N>& field) const {
        const std::span<Byte> stored = Stretch(at, N);
        if constexpr (isReading) {
            std::ranges::copy(stored, field.begin());
        } else {
            std::ranges::copy(field, stored.begin());
        }
    }

private:
    template <bool isSigned, class Field> int Numbers(int at, int width, Field& field) const {
        if constexpr (std::ranges::range<Field>) {
            for (auto& each : field) at = Numbers<isSigned>(at, width, each);
            return at;
        } else if constexpr (isReading) {
            const int unusedBits = isSigned ? 32 - 8 * width : 0;
            field = static_cast<Field>(ByteCodec::ConnectRead(bytes, at, width) << unusedBits >> unusedBits);
            return at + width;
        } else {
            return at + ByteCodec::ConnectWrite(static_cast<int>(field), bytes, at, width);
        }
    }

    std::span<Byte> bytes;
    bool* isDamaged;
};

using FieldReader = SaveFields<const std::uint8_t>;
using FieldWriter = SaveFields<std::uint8_t>;
