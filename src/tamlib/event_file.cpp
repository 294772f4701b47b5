/*
 * Reads the names once at construction and decodes records only on request. The constructor walks
 * the name list and keeps the position after it as the start of the directory. A name's index in
 * the list is also the index of its directory entry, which find uses to cut out one record and
 * hand it to ReadRecord.
 */
#include "tamlib/event_file.h"

#include <algorithm>

#include "tamlib/byte_codec.h"

namespace {

constexpr int OFFSET_BYTES = 4;
constexpr int WORD_BYTES = 2;
constexpr int DIRECTORY_ENTRY_BYTES = OFFSET_BYTES + WORD_BYTES;

// A record is a run of 16-bit words, first the block count and then one start per block, with the
// code filling the rest. A count of 2 puts the code at byte (1 + 2) * 2 = 6.
EventerRecord ReadRecord(ByteCodec::Source bytes) {
    const auto word = [&](int index) {
        return static_cast<std::int16_t>(ByteCodec::ConnectRead(bytes, index * WORD_BYTES, WORD_BYTES));
    };
    const int blockCount = word(0);
    if (blockCount < 0) throw CodecError("an eventer has a negative number of blocks");

    EventerRecord record;
    for (int block = 0; block < blockCount; ++block) record.blockAdress.push_back(word(1 + block));
    record.code.assign(bytes.begin() + (1 + blockCount) * WORD_BYTES, bytes.end());
    return record;
}

} // namespace

EventFile::EventFile(std::vector<std::uint8_t> fileBytes) : bytes(std::move(fileBytes)) {
    const int count = ByteCodec::ConnectRead(bytes, 0, 1);
    auto next = bytes.begin() + 1;
    for (int i = 0; i < count; ++i) {
        eventerNames.push_back(ByteCodec::ConnectReadStringRt(bytes, static_cast<int>(next - bytes.begin())));
        next = std::find(next, bytes.end(), '\n') + 1;
    }
    directory = static_cast<int>(next - bytes.begin());
}

std::optional<EventerRecord> EventFile::find(const std::string& eventerName) const {
    const auto name = std::find(eventerNames.rbegin(), eventerNames.rend(), eventerName);
    if (name == eventerNames.rend()) return std::nullopt;

    // Turns the reverse iterator back into a forward index. With three names and a match on the
    // last, rend() - name is 3, the index 2, and the entry starts 12 bytes into the directory.
    const int entry = directory + DIRECTORY_ENTRY_BYTES * static_cast<int>(eventerNames.rend() - name - 1);
    const int offset = ByteCodec::ConnectRead(bytes, entry, OFFSET_BYTES);
    const int length = ByteCodec::ConnectRead(bytes, entry + OFFSET_BYTES, WORD_BYTES);
    // Offsets count from the line feed that ends the last name.
    return ReadRecord(ByteCodec::Slice(bytes, directory - 1 + offset, length));
}
