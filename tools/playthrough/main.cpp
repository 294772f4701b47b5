/*
 * Plays each file named on the command line in a Playthrough of its own and reports the outcome in
 * print and in the exit code. parseOptions runs first, and bad arguments end the program before
 * anything is played. play turns an exception into a printed report and a false, which main
 * counts.
 */
#include "playthrough/playthrough.h"

namespace {

constexpr const char* USAGE = "usage: playthrough [--shots DIR] [--data DIR] [--seed N] [--lang ja|en] [--size WxH] "
                              "[--log] [--monkey FRAMES] FILE...";

struct Options {
    TestDeviceOptions device;
    std::filesystem::path shotFolder;
    List<std::filesystem::path> files;
    /// Frames of random play after each file.
    std::string monkeyFrames;
};

Options parseOptions(const List<std::string>& arguments) {
    Options options;
    for (int i = 0; i < arguments.count(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--log") {
            logging::enabled = true;
        } else if (!argument.starts_with("--")) {
            options.files.emplace_back(argument);
        } else if (const std::string& value = arguments[++i]; argument == "--shots") {
            // The `++i` in the condition above has already taken the option's value, which stays
            // in scope for the branches below; `--log` is tested earlier because it has none.
            options.shotFolder = value;
        } else if (argument == "--data") {
            options.device.dataFolder = value;
        } else if (argument == "--monkey") {
            options.monkeyFrames = value;
        } else if (argument == "--seed") {
            options.device.seed = std::stoull(value);
        } else if (argument == "--lang" && (value == "ja" || value == "en")) {
            options.device.language = value == "ja" ? Language::Japanese : Language::English;
        } else if (argument == "--size") {
            options.device.width = std::stoi(value);
            // stoi stops at the `x`, so "640x960" gives 640 and then 960. Without an `x`, npos + 1
            // wraps to 0 and the one number serves for both sides.
            options.device.height = std::stoi(value.substr(value.find('x') + 1));
        } else {
            throw std::invalid_argument(argument);
        }
    }
    // play() is called once per file, so random play alone still needs one, here with nothing in
    // it.
    if (options.files.empty() && !options.monkeyFrames.empty()) options.files.emplace_back("/dev/null");
    if (options.files.empty()) throw std::invalid_argument("no file");
    return options;
}

bool play(const Options& options, const std::filesystem::path& file) {
    // Declared outside the try block, so that the game is still there for the report and the
    // screenshot after a failure.
    Playthrough playthrough(options.device, options.shotFolder);
    try {
        playthrough.runFile(file);
        if (!options.monkeyFrames.empty()) playthrough.run({{"--monkey", {"monkey", options.monkeyFrames}}});
        fmt::print("ok {}\n", file.string());
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n{}\n{}", file.string(), error.what(), playthrough.player.describeState());
    }
    if (playthrough.player.isRunning()) {
        if (playthrough.shotFolder.empty()) playthrough.shotFolder = resources::root().parent_path() / "shots";
        const std::filesystem::path shot = playthrough.shotFile("FAILED_" + file.stem().string());
        playthrough.player.screenshot(shot);
        fmt::print("  screenshot: {}\n", shot.string());
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parseOptions({argv + 1, argv + argc});
    } catch (const std::exception&) {
        logging::write(USAGE);
        return 2;
    }
    // count_if visits every file, so one failure does not keep the later ones from being played.
    const auto failed = std::ranges::count_if(options.files, [&](const auto& file) { return !play(options, file); });
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
