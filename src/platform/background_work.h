#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>

/// Whether work runs on its own thread along with the frames. Without it, handing work over waits for it to finish,
/// so that the frame in which its result is first seen is always the same and a run repeats exactly; the tests run so.
bool workRunsAlong();

/// Work that would hold a frame up, such as encoding a picture and writing it to the disk, on a thread of its own.
/// It must touch nothing that the frames use: give it values that it owns. The frame asks `ready`, then takes the
/// result once.
///
///     BackgroundWork<bool> written([files = engine().files, png = image.encodePng()]() mutable {
///         return files.replace("picture.png", png);
///     });
///     co_await waitUntil([&] { return written.ready(); });
///     if (written.take()) ...
///
/// Dropping unfinished work waits for it, so that a file being written is never left half done by the game.
template <class Result> class BackgroundWork {
public:
    BackgroundWork() = default;
    explicit BackgroundWork(std::function<Result()> work) : result(std::async(std::launch::async, std::move(work))) {
        if (!workRunsAlong()) result.wait();
    }

    bool pending() const { return result.valid(); }
    /// True once the work has finished; false when there is none.
    bool ready() const { return pending() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits when it must. What the work threw comes out here.
    Result take() {
        if (!pending()) throw std::logic_error("no work to take");
        return result.get();
    }

private:
    std::future<Result> result;
};
