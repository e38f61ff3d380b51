/*
 * Connects the awaitables to the scheduler. Each suspension reads the scheduler and slot from the
 * routine's promise, so Start must fill both before the first resume. A Routine object frees its
 * coroutine frame unless the handle was released or moved away.
 */
#include "engine/time/Routine.h"

#include "engine/log/Log.h"
#include "engine/time/RoutineScheduler.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        // Rethrown only to learn its type; returning normally takes the coroutine to its final
        // suspend, where done() is true.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine ended with an exception: {0}", error.what());
    } catch (...) {
        Log::Error("A routine ended with an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started is simply dropped.
    if (_handle) _handle.destroy();
}

void Wait::await_suspend(Routine::Handle handle) const {
    handle.promise().Scheduler->WaitSeconds(handle.promise().Slot, Seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    // No condition means the next frame resumes it unconditionally.
    handle.promise().Scheduler->WaitFrame(handle.promise().Slot, nullptr);
}

void WaitUntil::await_suspend(Routine::Handle handle) {
    handle.promise().Scheduler->WaitFrame(handle.promise().Slot, std::move(Condition));
}

void WaitUntilTime::await_suspend(Routine::Handle handle) const {
    handle.promise().Scheduler->WaitUntil(handle.promise().Slot, Time);
}

}  // namespace engine
