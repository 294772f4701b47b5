// Any bytes as each kind of reply that the server sends.

#include "data/save_data.h"
#include "online/server_records.h"
#include "platform/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply = decodeEntities(std::string(data, data + size));
    ParseNotices(reply);
    for (const std::string& line : SplitLines(reply)) ParseInteger(line);

    Bytes image(data, data + size);
    image.resize(SaveData::IMAGE_SIZE);
    SaveData::IsSoundImage(image);
    return 0;
}
