/*
 * Runs coroutines for components and resumes them when their waits are over. Start puts a routine
 * in a slot and runs it to its first wait; the awaitables then call WaitSeconds, WaitUntil or
 * WaitFrame, which queue an entry for ResumeWaiting. Entries carry the slot's generation, so
 * stopping a routine need not search the queues: an entry that no longer matches is skipped later.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <functional>

namespace engine::detail {

RoutineScheduler::RoutineScheduler(Engine& engine) : _engine(engine) {}

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t i = 0; i < _slots.Size(); ++i) {
        if (_slots.InUse(i) && _slots[i].Handle) _slots[i].Handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    // Taking the handle out keeps the parameter's destructor from freeing the frame, so each path
    // below must destroy or store it.
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (owner->IsDestroying()) {
        handle.destroy();
        return 0;
    }
    const uint32_t index = _slots.Acquire();
    Slot& slot = _slots[index];
    slot.Handle = handle;
    slot.Owner = owner;
    slot.StopRequested = false;
    slot.Condition = nullptr;
    // Set before the first resume, since the awaitables read both from the promise.
    handle.promise().Scheduler = this;
    handle.promise().Slot = index;
    ++owner->_routineCount;
    ++_running;
    // Built before the resume: a routine that runs to its end there has its slot released, and the
    // returned id then finds nothing.
    const RoutineId id = MakeId(index, _slots.Generation(index));
    // A routine runs at once until its first wait.
    Resume(index);
    return id;
}

RoutineScheduler::Slot* RoutineScheduler::Find(RoutineId id) {
    // The low half is the slot and the high half the generation: 0x300000005 is slot 5, generation
    // 3.
    const uint32_t index = static_cast<uint32_t>(id & 0xffffffffu);
    const uint32_t generation = static_cast<uint32_t>(id >> 32);
    return _slots.Find(index, generation);
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineId id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Slot* slot = Find(id);
    return slot && !slot->StopRequested;
}

void RoutineScheduler::Stop(RoutineId id) {
    Slot* slot = Find(id);
    if (!slot) return;
    const uint32_t index = static_cast<uint32_t>(id & 0xffffffffu);
    // A routine stopping itself is destroyed once it has suspended, never while it runs.
    if (slot->Resuming) {
        slot->StopRequested = true;
        return;
    }
    Finish(index);
}

void RoutineScheduler::KillOwner(Component* owner) {
    // The owner's count ends the scan early. A routine that is executing is only marked here; its
    // count drops when Resume calls Finish.
    for (uint32_t i = 0; i < _slots.Size() && owner->_routineCount > 0; ++i) {
        if (!_slots.InUse(i)) continue;
        Slot& slot = _slots[i];
        if (slot.Owner.Get() != owner) continue;
        if (slot.Resuming) {
            slot.StopRequested = true;
        } else {
            Finish(i);
        }
    }
}

void RoutineScheduler::Finish(uint32_t index) {
    if (!_slots.InUse(index)) return;
    Slot& slot = _slots[index];
    Routine::Handle handle = slot.Handle;
    Component* owner = slot.Owner.Get();
    slot.Handle = {};
    slot.Owner.Reset();
    slot.Condition = nullptr;
    slot.StopRequested = false;
    _slots.Release(index);
    // The heap's top may be this routine's wait, so NextDueTime must check it again.
    _topLive = false;
    --_running;
    if (owner) --owner->_routineCount;
    // Destroying the frame runs the destructors of the routine's locals, which may touch the
    // scheduler again; the slot is already released.
    if (handle) handle.destroy();
}

void RoutineScheduler::Resume(uint32_t index) {
    Slot& slot = _slots[index];
    Routine::Handle handle = slot.Handle;
    slot.Resuming = true;
    handle.resume();
    // Looked up again, as the routine may have started others, and so acquired slots, while it
    // ran.
    Slot& after = _slots[index];
    after.Resuming = false;
    if (handle.done() || after.StopRequested) Finish(index);
}

void RoutineScheduler::WaitSeconds(uint32_t index, double seconds) {
    if (seconds <= 0) {
        WaitFrame(index, nullptr);
        return;
    }
    WaitUntil(index, _engine.Now() + seconds);
}

void RoutineScheduler::WaitUntil(uint32_t index, double time) {
    // A due time already reached (or reached within this frame) means the next frame: the
    // clock does not move within a frame, so this frame never resumes it.
    if (time <= _engine.Now()) {
        WaitFrame(index, nullptr);
        return;
    }
    // At time 10, Wait(1.5) is stored here as due at 11.5. The sequence number keeps waits with
    // equal due times in the order they were queued.
    _timed.push_back(Timed{time, _sequence++, index, _slots.Generation(index)});
    std::push_heap(_timed.begin(), _timed.end(), std::greater<>());
}

void RoutineScheduler::WaitFrame(uint32_t index, std::function<bool()> condition) {
    Slot& slot = _slots[index];
    slot.Condition = std::move(condition);
    _frameWaiters.push_back(FrameWait{index, _slots.Generation(index), _engine.FrameCount()});
}

void RoutineScheduler::ResumeWaiting(double now) {
    const uint64_t frame = _engine.FrameCount();

    // Timed waits in due order. Entries pushed while resuming are due later than now.
    while (!_timed.empty() && _timed.front().Due <= now) {
        std::pop_heap(_timed.begin(), _timed.end(), std::greater<>());
        const Timed entry = _timed.back();
        _timed.pop_back();
        _topLive = false;
        Slot* slot = _slots.Find(entry.Slot, entry.Generation);
        if (!slot) continue;  // stopped meanwhile
        if (!slot->Owner) {
            Finish(entry.Slot);
            continue;
        }
        // The entry has already left the heap, so a frame wait keeps the routine queued without
        // running it.
        if (slot->Owner->IsDestroying()) {
            // Marked owners are skipped; the flush kills the routine.
            WaitFrame(entry.Slot, nullptr);
            continue;
        }
        Resume(entry.Slot);
    }

    // Frame waits begun before this frame, in the order they began.
    if (_frameWaiters.empty()) return;
    _processing.clear();
    // After the swap, waits pushed during this pass land in the other list, so the loop does not
    // visit them and its own list does not change under it.
    _processing.swap(_frameWaiters);
    for (size_t i = 0; i < _processing.size(); ++i) {
        const FrameWait entry = _processing[i];
        Slot* found = _slots.Find(entry.Slot, entry.Generation);
        if (!found) continue;
        Slot& slot = *found;
        if (!slot.Owner) {
            Finish(entry.Slot);
            continue;
        }
        // A wait begun in frame 7 is put back during frame 7 and first considered in frame 8.
        if (entry.Frame >= frame || slot.Owner->IsDestroying()) {
            _frameWaiters.push_back(entry);
            continue;
        }
        if (slot.Condition) {
            bool ready = slot.Condition();
            if (!ready) {
                _frameWaiters.push_back(entry);
                continue;
            }
            // Cleared before the resume, because the routine may store a new condition in this
            // slot at its next wait.
            _slots[entry.Slot].Condition = nullptr;
        }
        Resume(entry.Slot);
    }
    _processing.clear();
}

void RoutineScheduler::DropStaleTop() const {
    // Stale entries deeper in the heap stay until they reach the top. After the loop the top is
    // live or the heap is empty.
    while (!_timed.empty()) {
        const Timed& top = _timed.front();
        if (_slots.Find(top.Slot, top.Generation)) break;
        std::pop_heap(_timed.begin(), _timed.end(), std::greater<>());
        _timed.pop_back();
    }
    _topLive = true;
}

}  // namespace engine::detail
