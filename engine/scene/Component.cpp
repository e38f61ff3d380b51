/*
 * Implements the component's side of enabling, destruction, routines and UI change reports. The
 * component keeps its own flags, while queues and running routines belong to the current Engine's
 * Lifecycle and scheduler. Without a current engine, StartRoutine returns 0 and requests to stop
 * or destroy do nothing. Invoke and Repeat wrap their action in a coroutine and pass it to
 * StartRoutine, so those calls are owned and stopped like other routines.
 */
#include "engine/scene/Component.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

// The action is taken by value so that the coroutine frame owns it across the wait; a reference
// could outlive the caller's function.
Routine InvokeRoutine(std::function<void()> action, float delay) {
    co_await Wait(delay);
    action();
}

Routine RepeatRoutine(std::function<void()> action, float delay, float interval) {
    // Due times are absolute. Started at 10 with delay 1 and interval 0.5, the first call is due
    // at 11; if it finishes at 12.2, due steps through 11.5 and 12 to 12.5.
    double due = Time::NowPrecise() + delay;
    for (;;) {
        co_await WaitUntilTime(due);
        action();
        const double now = Time::NowPrecise();
        // Handled apart because the catch-up loop below would never end with a zero or negative
        // interval.
        if (interval <= 0) {
            due = now;  // every frame
            continue;
        }
        // The phase is kept: due times stay at start + delay + k * interval, and due times a
        // long frame jumped over are skipped, not called in a burst.
        due += interval;
        while (due <= now) due += interval;
    }
}

// "ns::Outer<ns::T>::Inner" -> "Inner"; "ns::Type" -> "Type".
std::string ShortTypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : mangled;
    int depth = 0;
    size_t start = 0;
    // Only a "::" outside angle brackets moves the start, so template arguments cannot supply the
    // name.
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace

Component::~Component() = default;

void Component::SetHitTarget(bool target) {
    if (target == _hitTarget) return;
    _hitTarget = target;
    if (!_node) return;  // counted when added
    if (_shapesUi) _node->CountUi(0, target ? 1 : -1);
    detail::Revisions::HitsChanged();
}

// _node is used unchecked: _shapesUi is set only when the component is added to a node.
void Component::UiChanged() const {
    if (!_shapesUi) return;
    detail::Revisions::LayoutChanged();
    // Only what lies over hit targets changes the hit list (their own node's included).
    if (_node->_hitTargets > 0) detail::Revisions::HitsChanged();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    UiChanged();
    // QueueStart ignores components already started or not yet awoken, so enabling again never
    // repeats Start.
    if (enabled) {
        if (Engine* engine = Engine::Current()) engine->Lifecycle().QueueStart(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _node && _node->ActiveInHierarchy();
}

bool Component::IsDestroying() const {
    return _destroyRequested || (_node && _node->IsDestroying());
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) return 0;
    return engine->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (_routineCount == 0) return;
    if (Engine* engine = Engine::Current()) engine->Routines().KillOwner(this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    Engine* engine = Engine::Current();
    return engine && engine->Routines().IsRunning(id);
}

RoutineId Component::Invoke(std::function<void()> action, float delay) {
    return StartRoutine(InvokeRoutine(std::move(action), delay));
}

RoutineId Component::Repeat(std::function<void()> action, float delay, float interval) {
    return StartRoutine(RepeatRoutine(std::move(action), delay, interval));
}

void Component::Destroy() {
    if (Engine* engine = Engine::Current()) engine->Lifecycle().RequestDestroy(this);
}

std::string Component::ClassName() const {
    return ShortTypeName(typeid(*this).name());
}

}  // namespace engine
