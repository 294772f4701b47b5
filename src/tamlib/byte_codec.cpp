/*
 * Reads and writes numbers and texts at a position in a caller's buffer. The bytes are reached
 * through Field, which does the bounds check, and ConnectReadL and ConnectWriteL do the work for
 * the int forms and the text counts. No position is kept between calls, so callers advance it
 * themselves.
 */
#include "tamlib/byte_codec.h"

#include "platform/text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>

namespace {

constexpr int COUNT_BYTES = 2;

template <class Byte> std::span<Byte> Field(std::span<Byte> buffer, int pos, int length) {
    // Added in 64 bits, because a large `pos` plus `length` could overflow an int and slip past
    // the test.
    if (pos < 0 || length < 0 || std::int64_t{pos} + length > std::ssize(buffer)) {
        throw CodecError(fmt::format("{} bytes at {} lie outside a buffer of {}", length, pos, buffer.size()));
    }
    return buffer.subspan(static_cast<size_t>(pos), static_cast<size_t>(length));
}

} // namespace

int ByteCodec::ConnectRead(Source buffer, int pos, int readByte) {
    // Four bytes FF FF FF FE come out as -2, but two bytes FF FE as 65534.
    return static_cast<int>(ConnectReadL(buffer, pos, readByte));
}

std::int64_t ByteCodec::ConnectReadL(Source buffer, int pos, int readByte) {
    if (readByte <= 0) return 0;
    std::uint64_t value = 0;
    // The bytes 01 2C give 1 * 256 + 44 = 300.
    for (const std::uint8_t byte : Field(buffer, pos, readByte)) value = value << 8 | byte;
    return static_cast<std::int64_t>(value);
}

int ByteCodec::ConnectWrite(int src, Target buffer, int pos, int writeByte) {
    return ConnectWriteL(src, buffer, pos, writeByte);
}

int ByteCodec::ConnectWriteL(std::int64_t src, Target buffer, int pos, int writeByte) {
    if (writeByte <= 0) return writeByte;
    const Target field = Field(buffer, pos, writeByte);
    // Fills from the last byte back: 300 in two bytes stores 2C at the end, then 01 before it.
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte, src >>= 8) *byte = static_cast<std::uint8_t>(src);
    return writeByte;
}

std::string ByteCodec::ConnectReadString(Source buffer, int pos, int maxLength) {
    const int length = ConnectRead(buffer, pos, COUNT_BYTES);
    if (length > maxLength) return {};
    return DecodeText(Field(buffer, pos + COUNT_BYTES, length));
}

std::string ByteCodec::ConnectReadStringRt(Source buffer, int pos) {
    // A `pos` past the end makes this length negative, which Field refuses.
    const Source rest = Field(buffer, pos, static_cast<int>(buffer.size()) - pos);
    const auto lineEnd = std::ranges::find(rest, '\n');
    if (lineEnd == rest.end()) throw CodecError(fmt::format("the line at {} has no end", pos));
    return DecodeText({rest.begin(), lineEnd});
}

int ByteCodec::ConnectWriteString(std::string_view str, Target buffer, int pos) {
    const int length = static_cast<int>(str.size());
    // Count and text are checked as one field, so a text that does not fit leaves no lone count
    // behind.
    const Target field = Field(buffer, pos, COUNT_BYTES + length);
    ConnectWrite(length, field, 0, COUNT_BYTES);
    std::ranges::copy(str, field.begin() + COUNT_BYTES);
    return COUNT_BYTES + length;
}

int ByteCodec::ConnectWriteString(std::string_view str, Target buffer, int pos, int limit) {
    if (limit < COUNT_BYTES) throw CodecError(fmt::format("a slot of {} bytes cannot hold a text", limit));
    // A limit of 10 leaves 8 bytes for text: of three 3-byte characters two are kept, and 8 is
    // returned.
    return ConnectWriteString(utf8Prefix(str, limit - COUNT_BYTES), buffer, pos);
}

ByteCodec::Source ByteCodec::Slice(Source buffer, int pos, int length) {
    return Field(buffer, pos, length);
}

std::string ByteCodec::DecodeText(Source bytes) {
    std::string text;
    text.reserve(bytes.size());
    // A replacement character takes three bytes, so the text can grow longer than its source.
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}
