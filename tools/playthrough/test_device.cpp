#include "playthrough/test_device.h"

#include "platform/resources.h"

#include <cstdlib>

namespace {

constexpr DateTime FIRST_MORNING{2025, 4, 7, 9, 0, 0};

// Every program built on this one is a test or a tool, and reads the assets that add the tests' own scenes, templates
// and scripts to the game's.
const bool readsTestAssets = (resources::useFolder("test-assets"), true);

} // namespace

std::filesystem::path makeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "fenwol-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

TestDevice::TestDevice(const TestDeviceOptions& options)
    : display(options.window ? makeWindowDisplay("Fenwol", Vec2(options.width, options.height), *options.window)
                             : makeOffscreenDisplay(options.width, options.height)),
      clock(FIRST_MORNING.toSeconds()),
      dataFolder(options.dataFolder.empty() ? makeTemporaryFolder() : options.dataFolder),
      runsWorkAlong(options.runsWorkAlong), nextSeed(options.seed), ownsDataFolder(options.dataFolder.empty()) {
    app.systemLanguage = options.language;
    app.picturesFolder = dataFolder / "Pictures";
    // Requests fail at once, and never reach a server that happens to be running, until a test starts its own.
    settings.set("server.address", "");
}

TestDevice::~TestDevice() {
    std::error_code ignored;
    if (ownsDataFolder) std::filesystem::remove_all(dataFolder, ignored);
}

Device TestDevice::describe() {
    return {*display, audio, desktop, clock, dataFolder, settings, app, nextSeed++, runsWorkAlong};
}
