#pragma once

#include "platform/ref.h"

#include <filesystem>
#include <functional>
#include <string>

struct ShareResult {
    bool isShared = false;
    /// Where it went last: "pictures" or "clipboard".
    std::string target;
};

/// Shows a picture and a text, and offers to keep the one in the user's pictures folder and to copy the other.
/// The node lives until the sheet is closed.
NodeRef openShareSheet(const std::filesystem::path& picture, const std::string& text,
                       std::function<void(const ShareResult&)> onClosed);
