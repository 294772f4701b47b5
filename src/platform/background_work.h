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
///     BackgroundWork<bool> written([files = engine().files, image = std::move(image)]() mutable {
///         return files.replace("picture.png", image.encodePng());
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

    /// True from the handing over until the result is taken, whether or not the work has finished.
    bool untaken() const { return result.valid(); }
    /// True once the work has finished and its result is still to be taken.
    bool ready() const { return untaken() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits when it must. What the work threw comes out here.
    Result take() {
        if (!untaken()) throw std::logic_error("no work to take");
        return result.get();
    }

private:
    std::future<Result> result;
};
