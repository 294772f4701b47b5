#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a suspended FrameTask is waiting for.
struct TaskWait {
    bool atEndOfFrame = false;
    float seconds = 0;
    std::function<bool()> condition;
};

/// A routine that runs a little each frame; see NodeScript::startTask. Take parameters by value.
///
///     FrameTask Blink(NodeRef lamp) {
///         lamp->setActive(true);
///         co_await waitSeconds(0.5f);
///         lamp->setActive(false);
///     }
class [[nodiscard]] FrameTask {
public:
    struct promise_type {
        TaskWait wait;
        std::exception_ptr failure;

        FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(TaskWait next) {
            wait = std::move(next);
            return {};
        }
    };

    FrameTask(FrameTask&& other) noexcept : routine(std::exchange(other.routine, {})) {}
    FrameTask& operator=(FrameTask&& other) noexcept {
        std::swap(routine, other.routine);
        return *this;
    }
    ~FrameTask() {
        if (routine) routine.destroy();
    }

    bool done() const { return routine.done(); }
    TaskWait& wait() { return routine.promise().wait; }
    /// Runs to the next wait; a failure inside ends the task and is thrown from here.
    void resume() {
        routine.resume();
        if (routine.promise().failure) std::rethrow_exception(routine.promise().failure);
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit FrameTask(Handle routine) : routine(routine) {}
    Handle routine;
};

TaskWait nextFrame();
/// After every script of this frame has run.
TaskWait endOfFrame();
/// Counts scaled time, so it stands still at time scale 0.
TaskWait waitSeconds(float seconds);
/// Tested once a frame, from the next frame on.
TaskWait waitUntil(std::function<bool()> condition);
