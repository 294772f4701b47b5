/*
 * Writes lines to the standard error stream and holds logged failures until takeFailures empties
 * the list, which also makes room for new ones.
 */
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

namespace {

/// A failure that repeats each frame must not fill the memory or the terminal.
constexpr std::size_t MAX_FAILURES = 100;
std::vector<std::string> failures;

} // namespace

bool logging::enabled = false;

void logging::write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> logging::takeFailures() {
    return std::exchange(failures, {});
}

void LogFailure(const std::string& what) {
    // Once 100 failures wait, a further one is neither stored nor printed.
    if (failures.size() >= MAX_FAILURES) return;
    failures.push_back(what);
    logging::write("failure: " + what);
}

std::string typeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, so the name needs free; on failure it gives null, and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
