// Stands in for libFuzzer in ordinary builds: runs the inputs of a folder once each.

#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    constexpr std::size_t MOST_BYTES = 16 << 20; // far more than any case
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        const Bytes input = readFile(entry.path(), MOST_BYTES).value();
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
