#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One script of an event file.
struct EventerRecord {
    /// Where each block starts in the code.
    std::vector<int> blockAdress;
    std::vector<std::uint8_t> code;
};

/// A compiled event file: a count, that many names ended by line feeds, a directory of (offset, length) and the
/// records. A damaged file throws CodecError.
class EventFile {
public:
    explicit EventFile(std::vector<std::uint8_t> bytes);

    const std::vector<std::string>& names() const { return eventerNames; }
    /// Of two eventers with one name, the later counts.
    std::optional<EventerRecord> find(const std::string& eventerName) const;

private:
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> eventerNames;
    int directory = 0;
};
