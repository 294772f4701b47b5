#pragma once

#include "server/protocol.h"

#include <filesystem>

// Each group of endpoints keeps a database of its own in the data folder.

/// A save waits here under a code until the other device takes it.
void addTransfers(const Routes& routes, const std::filesystem::path& dataFolder);
/// The testers' save board. It has no login: whoever reaches it can read and change every backup.
void addBackups(const Routes& routes, const std::filesystem::path& dataFolder);
void addFeedback(const Routes& routes, const std::filesystem::path& dataFolder);
/// The notices and the pages, read from the site folder at every request. Links to pages begin with `origin`.
void addSite(const Routes& routes, const std::filesystem::path& siteFolder, const std::string& origin);
