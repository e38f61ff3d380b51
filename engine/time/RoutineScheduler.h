// Engine internals: the routines of all components, their waits and the routine step.
// Timed waits sit in a heap ordered by due time; frame waits (0 s, next frame, conditions) in a
// list. Every wait records the frame it began in and is never resumed in that frame.
#pragma once

#include "engine/core/SlotTable.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine {

class Component;
class Engine;

namespace detail {

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void KillOwner(Component* owner);
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const { return _running; }

    // Called by the awaitables from inside the routine.
    void WaitSeconds(uint32_t slot, double seconds);
    void WaitUntil(uint32_t slot, double time);
    void WaitFrame(uint32_t slot, std::function<bool()> condition);

    // The routine step of the frame, at the engine's time now. Most frames have nothing due, and
    // are answered here.
    void ResumeDue(double now) {
        if (!_frameWaiters.empty() || (!_timed.empty() && _timed.front().Due <= now)) ResumeWaiting(now);
    }
    bool HasFrameWaiters() const { return !_frameWaiters.empty(); }
    // The earliest due time of a timed wait; infinity if none. Asked before every frame of a
    // fast run, and the top is looked at again only after it changed or a routine finished.
    double NextDueTime() const {
        if (!_topLive) DropStaleTop();
        return _timed.empty() ? std::numeric_limits<double>::infinity() : _timed.front().Due;
    }

private:
    struct Slot {
        Routine::Handle Handle;
        // Weak: a routine never resumes for an owner that is gone.
        Ref<Component> Owner;
        bool Resuming = false;
        bool StopRequested = false;
        std::function<bool()> Condition;
    };
    struct Timed {
        double Due;
        uint64_t Sequence;
        uint32_t Slot;
        uint32_t Generation;
        bool operator>(const Timed& o) const { return Due != o.Due ? Due > o.Due : Sequence > o.Sequence; }
    };
    struct FrameWait {
        uint32_t Slot;
        uint32_t Generation;
        uint64_t Frame;
    };

    static RoutineId MakeId(uint32_t slot, uint32_t generation) {
        return (static_cast<uint64_t>(generation) << 32) | slot;
    }
    Slot* Find(RoutineId id);
    const Slot* Find(RoutineId id) const;
    void ResumeWaiting(double now);
    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void DropStaleTop() const;

    Engine& _engine;
    SlotTable<Slot> _slots;
    mutable std::vector<Timed> _timed;  // a min-heap
    // The heap's top was found to belong to a routine still running, and neither the top nor
    // any routine went away since (a wait pushed meanwhile is live itself).
    mutable bool _topLive = false;
    std::vector<FrameWait> _frameWaiters;
    std::vector<FrameWait> _processing;
    uint64_t _sequence = 0;
    size_t _running = 0;
};

}  // namespace detail
}  // namespace engine
