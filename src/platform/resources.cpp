/*
 * Finds the packaged resources beside the running program and reads them. The first call of root
 * fixes the folder, and everything else here goes through root, so useFolder has to come before
 * any of it. The sprite index is decoded once, at the first request for a sprite, and then kept.
 */
#include "platform/resources.h"

#include "platform/files.h"
#include "platform/value.h"

#include <unordered_map>

namespace fs = std::filesystem;

namespace {

std::unordered_map<std::string, SpriteRef> readSpriteIndex() {
    // Without the index file, value() throws, and so does the request for a sprite that led here.
    const Value index = Value::decode(resources::bytes("Images/index.val").value());
    std::unordered_map<std::string, SpriteRef> sprites;
    for (int i = 0; i < index.keys().count(); ++i) {
        // Each row must hold its numbers in the order in which Sprite declares the members filled
        // below.
        const auto number = [&row = index.items()[i].items()](int column) { return row[column].asFloat(); };
        const std::string& name = index.keys()[i];
        sprites[name] = std::make_shared<Sprite>(Sprite{
            name, {number(0), number(1)}, {number(2), number(3)}, number(4), number(5), number(6), number(7), {}});
    }
    return sprites;
}

} // namespace

namespace {
std::string& folderName() {
    static std::string name = "assets";
    return name;
}
bool& isRootFixed() {
    static bool fixed = false;
    return fixed;
}
} // namespace

void resources::useFolder(const std::string& name) {
    // Asking again for the folder already in use is allowed even after it is fixed.
    if (isRootFixed() && name != folderName())
        throw std::logic_error("resources are already read from " + folderName());
    folderName() = name;
}

const fs::path& resources::root() {
    static const fs::path folder = [] {
        isRootFixed() = true;
        // The link /proc/self/exe leads to the program itself, so the working directory does not
        // matter.
        return fs::read_symlink("/proc/self/exe").parent_path() / folderName();
    }();
    return folder;
}

std::optional<Bytes> resources::bytes(const std::string& path) {
    // Far more than any file that the content compiler makes.
    constexpr std::size_t MOST_BYTES = std::size_t{64} << 20;
    return readFile(root() / path, MOST_BYTES);
}

std::optional<std::string> resources::text(const std::string& path) {
    const std::optional<Bytes> content = bytes(path);
    if (!content) return std::nullopt;
    return std::string(content->begin(), content->end());
}

fs::path resources::pictureFile(const std::string& path) {
    return root() / (path + ".png");
}

SpriteRef resources::sprite(const std::string& path) {
    static const auto sprites = readSpriteIndex();
    const auto found = sprites.find(path);
    // Everyone who asks for the same path shares one Sprite object.
    return found == sprites.end() ? nullptr : found->second;
}

// `extension` includes the dot: with ".node", a file Scenes/a/b.node is listed as "Scenes/a/b". A
// missing folder gives an empty list, since the error code keeps the iterator from throwing.
List<std::string> resources::list(const std::string& folder, const std::string& extension) {
    List<std::string> paths;
    std::error_code missingFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root() / folder, missingFolder))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(root()).replace_extension());
    // Directories are walked in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}
