#pragma once

#include <filesystem>
#include <map>
#include <string>

/// Addresses, seeds and switches: the packaged "settings.yaml", then the user's own file over it.
/// Nested keys are joined with dots ("server.address"). An unknown key throws.
class Settings {
public:
    Settings();
    /// Does nothing when the file is missing; a malformed one throws with file, line and reason.
    void overrideFrom(const std::filesystem::path& file);
    void set(const std::string& key, std::string value);

    const std::string& text(const std::string& key) const;
    long long number(const std::string& key) const;
    bool flag(const std::string& key) const;

private:
    std::map<std::string, std::string> values;
};
