// Measures what a player feels, and prints one "name value" line for each. Most figures are drawn with SDL's
// software renderer at 540 x 960, so the drawing times are the worst that a machine can have. The slow moments of
// play are timed in a real window, as the game draws it, each size in a fresh process with nothing prepared; where
// there is no display, they run in a virtual one.

#include "bench/bare_draw.h"
#include "control/game_manager.h"
#include "control/loading_phases.h"
#include "playthrough/playthrough.h"

#include <chrono>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Time = std::chrono::steady_clock;
using Samples = std::vector<double>;

constexpr int DAY = 24 * 60 * 60;

double millisecondsSince(Time::time_point start) {
    return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const Time::time_point start = Time::now();
    work();
    return millisecondsSince(start);
}

double percentile(Samples samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

/// The two are taken in turn, so that both meet the same state of the machine.
double medianRatio(const std::function<void()>& measured, const std::function<void()>& bare) {
    Samples ours, theirs;
    for (int round = 0; round < 200; ++round) {
        ours.push_back(millisecondsOf(measured));
        theirs.push_back(millisecondsOf(bare));
    }
    return percentile(ours, 50) / percentile(theirs, 50);
}

double residentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void report(const char* name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

/// A game that is played by the files beside this one.
class Game : public Playthrough {
public:
    explicit Game(const TestDeviceOptions& options = {}) : Playthrough(options, "") {}
    explicit Game(const std::string& file, const TestDeviceOptions& options = {}) : Playthrough(options, "") {
        play(file);
    }

    void play(const std::string& file) { runFile(std::filesystem::path(BENCH_FOLDER) / file); }

    /// The time of each frame of `work` for which `counts` holds when the frame starts.
    Samples timeFrames(const std::function<void()>& work, const std::function<bool()>& counts, bool draws = false) {
        Samples samples;
        std::optional<Time::time_point> start;
        player.beforeFrame = [&] { start = counts() ? std::optional(Time::now()) : std::nullopt; };
        player.afterFrame = [&] {
            if (draws) engine().draw();
            if (start) samples.push_back(millisecondsSince(*start));
        };
        work();
        player.beforeFrame = player.afterFrame = nullptr;
        return samples;
    }

    /// The slowest frame of `work` of each kind that `kindOf` names when the frame starts; drawn as the window does.
    std::map<std::string, double> worstFrames(const std::function<void()>& work,
                                              const std::function<const char*()>& kindOf) {
        std::map<std::string, double> worst;
        const char* kind = nullptr;
        Time::time_point start;
        player.beforeFrame = [&] {
            kind = kindOf();
            start = Time::now();
        };
        const char* slowest = std::getenv("BENCH_SLOW_FRAME_MS");
        player.afterFrame = [&] {
            const double logic = millisecondsSince(start);
            engine().draw();
            const double milliseconds = millisecondsSince(start);
            if (kind) worst[kind] = std::max(worst[kind], milliseconds);
            // Where the time goes: each slow frame, with the state and phase that it ran.
            if (slowest && milliseconds >= std::atof(slowest))
                fmt::print(stderr, "slow frame {:.0f} ms ({:.0f} before drawing) at frame {}: state {} phase {} ({})\n",
                           milliseconds, logic, engine().frameCount(), GM ? static_cast<int>(GM->nowGameEvent) : -1,
                           GM ? GM->eventPhase : -1, kind ? kind : "untimed");
        };
        work();
        player.beforeFrame = player.afterFrame = nullptr;
        return worst;
    }
};

bool always() {
    return true;
}

void measureTour() {
    Game game("fullest_room.play");
    engine().draw();
    const auto isTimed = [&] { return game.remembered["timed"] != 0; };
    report("worst_open_ms", percentile(game.timeFrames([&] { game.play("tour.play"); }, isTimed, true), 100));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

/// The figures of the slow moments, as the window meets them.
constexpr const char *LOADING = "loading_ms", *FIRST_SHUTTER = "first_shutter_ms", *ALBUM = "album_whole_room_ms",
                     *HITCHES = "hitches_ms";
const Table<Vec2, 2> WINDOW_SIZES{Vec2(540, 960), Vec2(1080, 1920)};

/// In a process of its own: a new game from its first loading, its first shutter, a whole-room photo opened from the
/// album and shared, and the slow moments of play, each frame drawn in a window of that size. Prints its figures.
void reportWindowed(Vec2 window) {
    Game game({.width = 1080, .height = 1920, .runsWorkAlong = true, .window = window});
    bool isLoading = false;
    const auto kindOf = [&]() -> const char* {
        // From the start of a loading until the room it builds is up, when the first frame shows it.
        isLoading = GM && (GM->nowGameEvent == START_LOADING || (isLoading && !isRoomIdle()));
        if (isLoading) return LOADING;
        if (game.remembered["timed"] == 1) return FIRST_SHUTTER;
        if (game.remembered["timed"] == 2) return ALBUM;
        if (game.remembered["timed"] == 3) return HITCHES;
        return nullptr;
    };
    const std::map<std::string, double> worst = game.worstFrames(
        [&] {
            game.play("fullest_room.play");
            game.play("first_moments.play");
            game.play("hitches.play");
        },
        kindOf);
    for (const auto& [name, milliseconds] : worst) report(name.c_str(), milliseconds);
}

/// What reportWindowed printed, from a process of its own.
std::map<std::string, double> timeInWindow(Vec2 size) {
    std::string command =
        fmt::format("'{}' --window {}x{}", std::filesystem::read_symlink("/proc/self/exe").string(), size.x, size.y);
    if (!std::getenv("DISPLAY"))
        command = "xvfb-run --auto-servernum --server-args='-screen 0 1280x2048x24' " + command;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output) throw std::runtime_error("the window could not be timed");
    std::map<std::string, double> figures;
    char name[64];
    for (double value = 0; std::fscanf(output.get(), "%63s %lf", name, &value) == 2;) figures[name] = value;
    for (const char* needed : {LOADING, FIRST_SHUTTER, ALBUM, HITCHES})
        if (!figures.contains(needed)) throw std::runtime_error(fmt::format("{} was not timed", needed));
    return figures;
}

void measureWindow() {
    std::map<std::string, double> worst;
    for (const Vec2 size : WINDOW_SIZES)
        for (const auto& [name, milliseconds] : timeInWindow(size)) {
            report(fmt::format("{}_{}x{}", name, size.x, size.y).c_str(), milliseconds);
            worst[name] = std::max(worst[name], milliseconds);
        }
    double worstHitch = 0;
    for (const auto& [name, milliseconds] : worst) {
        if (name != HITCHES) report(name.c_str(), milliseconds);
        worstHitch = std::max(worstHitch, milliseconds);
    }
    report("worst_hitch_ms", worstHitch);
}

double worstCatchUp() {
    double worst = 0;
    for (const char* file : {"fullest_room.play", "fullest_collect_room.play"}) {
        Game game(file);
        const auto comeBack = [&] {
            game.player.goAway(7 * DAY);
            game.player.waitUntil([] { return GM->nowGameEvent == UNDES_OBJECT; }, "the end of the loading");
        };
        const auto isStepping = [] { return GM->nowGameEvent == START_LOADING && GM->eventPhase == LOAD_WORLD_STEPS; };
        double total = 0;
        for (const double frame : game.timeFrames(comeBack, isStepping)) total += frame;
        worst = std::max(worst, total);
    }
    return worst;
}

void measureRoomAndBattle() {
    Game game("fullest_room.play");
    const Samples room = game.timeFrames([&] { game.player.runFrames(3000); }, always);

    const auto draw = [] { engine().draw(); };
    report("draw_ratio", medianRatio(draw, recordCopies(draw)));

    const Bytes image(SaveData::IMAGE_SIZE);
    report("save_ratio", medianRatio([] { GM->AutoSave(); }, [&] { engine().files.replace("bare.bin", image); }));
    // The save is still written on the frame, since the game tells at once how it went.
    Samples saves;
    for (int save = 0; save < 100; ++save) saves.push_back(millisecondsOf([] { GM->AutoSave(); }));
    report("save_ms", percentile(saves, 50));
    report("save_worst_ms", percentile(saves, 100));

    const Samples fight =
        game.timeFrames([&] { game.play("boss_fight.play"); }, [] { return GM->nowGameEvent == BATTLE_MACHINE; });
    report("frame_logic_ms", std::max(percentile(room, 99), percentile(fight, 99)));
}

double growthOverResets() {
    Game game("fullest_room.play");
    double atTwentieth = 0;
    for (int reset = 1; reset <= 200; ++reset) {
        game.player.goAway(1);
        game.player.waitUntil(isRoomIdle, "the room");
        engine().draw();
        if (reset == 20) atTwentieth = residentMegabytes();
    }
    return residentMegabytes() - atTwentieth;
}

/// In a process of its own: starts the saved game at sixty frames a second, catching up as the window does.
void reportStart(const char* dataFolder, Time::time_point launch) {
    constexpr std::chrono::nanoseconds FRAME(1'000'000'000 / FRAMES_PER_SECOND);
    Player player({.dataFolder = dataFolder});
    Time::time_point due = Time::now();
    player.afterFrame = [&] {
        due = std::max(due + FRAME, Time::now() - 3 * FRAME);
        if (Time::now() < due) engine().draw();
        std::this_thread::sleep_until(due);
    };
    player.device().clock.shift(3600);
    player.start();
    player.waitUntil(isRoomIdle, "the room");
    report("start_ratio", millisecondsSince(launch) / (engine().frameCount() * 1000.0 * FRAME_SECONDS));
}

void measureStart() {
    Game game("fullest_room.play");
    game.player.quit();
    std::string self = "/proc/self/exe", folder = game.player.device().dataFolder;
    std::string launch = std::to_string(Time::now().time_since_epoch().count());
    char* const arguments[] = {self.data(), folder.data(), launch.data(), nullptr};
    pid_t child = 0;
    int status = 1;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("the start could not be measured");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc == 3 && argv[1] == std::string_view("--window")) {
        int width = 0, height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) throw std::invalid_argument(argv[2]);
        reportWindowed(Vec2(width, height));
        return EXIT_SUCCESS;
    }
    if (argc == 3) {
        reportStart(argv[1], Time::time_point(Time::duration(std::stoll(argv[2]))));
        return EXIT_SUCCESS;
    }
    // The tour comes first: nothing has been opened yet, and the peak of memory is its own.
    measureTour();
    measureRoomAndBattle();
    measureWindow();
    report("catchup_ms", worstCatchUp());
    measureStart();
    report("rss_growth_mb", growthOverResets());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logging::write(error.what());
    return EXIT_FAILURE;
}
