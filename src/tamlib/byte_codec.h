#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// A field does not lie inside its buffer. Nothing was written.
class CodecError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// Big-endian integers and counted UTF-8 texts in a caller's buffer: the stuff of every binary format of the game.
/// The writers return the number of bytes written. Every access is checked, and throws CodecError.
class ByteCodec {
public:
    using Source = std::span<const std::uint8_t>;
    using Target = std::span<std::uint8_t>;

    /// Narrower fields than the result are unsigned.
    static int ConnectRead(Source buffer, int pos, int readByte);
    static std::int64_t ConnectReadL(Source buffer, int pos, int readByte);
    /// Bytes of `src` that do not fit the field are dropped.
    static int ConnectWrite(int src, Target buffer, int pos, int writeByte);
    static int ConnectWriteL(std::int64_t src, Target buffer, int pos, int writeByte);

    /// A 2-byte count and its bytes; empty when the count is over `maxLength`.
    static std::string ConnectReadString(Source buffer, int pos, int maxLength);
    /// The text before the next line feed.
    static std::string ConnectReadStringRt(Source buffer, int pos);
    static int ConnectWriteString(std::string_view str, Target buffer, int pos);
    /// Keeps count and text within `limit` bytes, cut between two characters.
    static int ConnectWriteString(std::string_view str, Target buffer, int pos, int limit);

    /// The `length` bytes at `pos`.
    static Source Slice(Source buffer, int pos, int length);
    /// Invalid sequences become replacement characters.
    static std::string DecodeText(Source bytes);
};
