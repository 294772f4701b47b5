#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace logging {
/// Debug lines are dropped unless this is on (the setting "debug.log").
extern bool enabled;
void write(std::string_view line);
/// The failures logged since the last call; the tests fail on any.
std::vector<std::string> takeFailures();
} // namespace logging

template <class... Args> void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (logging::enabled) logging::write(fmt::format(format, std::forward<Args>(args)...));
}

/// For mistakes in the code or the content, which a healthy game never logs. Always printed.
void LogFailure(const std::string& what);

/// A type as the source spells it, for messages.
std::string typeName(const std::type_info& type);
