// Waiting routines: C++20 coroutines owned by a component.
//
//   Routine WaitForStart() {
//       co_await Wait(1.5f);            // resumes in the first frame at least 1.5 s later
//       SceneManager::Instance()->LoadStart();
//   }
//   ... StartRoutine(WaitForStart());
//
// A routine runs at once until its first co_await. A wait never ends in the frame that began it:
// Wait(0) and NextFrame() resume in the next frame's routine step. A routine ends when it
// returns, when its component stops it, or with its component (it is then never resumed).
// Write routines as member functions or free functions taking their data by value: a lambda's
// captures do not live in the coroutine frame.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Identifies a started routine (or repeated call) of a component; 0 is "none".
using RoutineId = uint64_t;

namespace detail {
class RoutineScheduler;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineScheduler* Scheduler = nullptr;
        uint32_t Slot = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to the scheduler (StartRoutine does this).
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// co_await Wait(seconds): resumes in the first frame whose time is at least now + seconds, and
// never in the current frame.
struct Wait {
    float Seconds = 0;
    explicit Wait(float seconds) : Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil(condition): tests the condition once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> Condition;
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// co_await WaitUntilTime(t): resumes in the first frame whose application time is at least t
// (never in the current frame). Repeated calls use it to keep their phase.
struct WaitUntilTime {
    double Time = 0;
    explicit WaitUntilTime(double time) : Time(time) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
