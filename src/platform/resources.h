#pragma once

#include "platform/image.h"

#include <filesystem>
#include <optional>
#include <string>

/// The packaged, read-only resources, which lie in "assets" beside the program.
namespace resources {

/// Reads another folder beside the program instead, such as the one that adds the tests' scenes and scripts.
/// Only before the first resource is read.
void useFolder(const std::string& name);
const std::filesystem::path& root();
/// A file by its full name, such as "Events/evt00_data.bytes".
std::optional<Bytes> bytes(const std::string& path);
std::optional<std::string> text(const std::string& path);
/// Where the picture of that path lies on the disk, for the desktop to show outside the window.
std::filesystem::path pictureFile(const std::string& path);
/// A picture by its path, such as "Images/Ui/panel"; null when there is none.
SpriteRef sprite(const std::string& path);
/// The paths, without the extension, of all the files of one kind below a folder.
List<std::string> list(const std::string& folder, const std::string& extension);

} // namespace resources
