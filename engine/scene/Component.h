// A behaviour attached to a node. The engine calls its hooks in a fixed order:
//   Awake()     when the component is created (for a scene or a template copy being built: once
//               the whole of it exists, so fields set by the builder are already filled);
//   Start()     before its first frame, once its node is active (after every Awake of a scene);
//   Update()    every frame while the node is active and the component enabled;
//   OnDestroy() when it leaves the tree (children before parents), if Awake ran.
// Routines and repeated calls started by a component end with it (they keep running while its
// node is inactive).
//
// The hooks are public so the engine can tell whether a class replaces Update (only those are
// visited each frame), and the same holds for the hooks of the engine's walks (see
// ComponentKind.h); game code does not call them. Update runs on every frame the engine
// executes, but a desktop loop with nothing animating sleeps until input or the next timer: an
// Update that animates on its own calls Time::RequestFrame().
#pragma once

#include "engine/scene/ComponentKind.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Node;
namespace detail {
class Lifecycle;
class RoutineScheduler;
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;
    Node* GetNode() const { return _node; }
    // What the engine knows of the class (set when the component is added).
    const ComponentKind& Kind() const { return _kind; }
    // Whether the component belongs to a registered kind (the class or one of its subclasses).
    template <class K>
    bool IsA() const {
        static_assert(std::is_same_v<typename K::RegisteredKind, K>, "IsA needs a registered kind");
        return _kind.Index == detail::KindIndex<K>();
    }
    // Enabled components take part in updates, drawing and input.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const final;
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

    // Lifecycle hooks, called by the engine (see above).
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false); it is quitting.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    // UI components answer true: adding one to a node gives the node a layout rectangle first.
    virtual bool RequiresRect() const { return false; }
    // The UI walk, at every live node of a canvas in drawing order: canvas groups, buttons and
    // masks shape what is drawn and hit there, graphics list themselves.
    virtual void VisitUi(detail::UiVisit& visit) { (void)visit; }
    // The world drawing walk, at every live node outside the canvases, in tree order.
    virtual void VisitWorld(detail::WorldVisit& visit) { (void)visit; }

    // Runs a routine now until its first wait; it then resumes from the engine's step for
    // routines. It ends when it returns, when stopped, or with this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    // Calls action once after delay seconds.
    RoutineId Invoke(std::function<void()> action, float delay);
    // Calls action after delay seconds and then every interval seconds. The calls keep their
    // phase (start + delay + k * interval); a frame that spans several due times calls once.
    RoutineId Repeat(std::function<void()> action, float delay, float interval);

    // Requests destruction of this component alone at the end of the frame.
    void Destroy();
    // The name of the runtime class without namespaces ("GameManager").
    std::string ClassName() const;

protected:
    Component() = default;
    // For a component whose UI hook lists graphics that catch hits: whether it does now. The
    // UI keeps its hit list until this or the tree above such components changes.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool target);

private:
    // Reports a change of this UI component (added, removed, enabled, disabled, destroyed) to
    // the UI walks (Revisions).
    void UiChanged() const;

    friend class Node;
    friend class detail::Lifecycle;
    friend class detail::RoutineScheduler;

    Node* _node = nullptr;
    ComponentKind _kind;
    int _routineCount = 0;
    uint32_t _updateIndex = 0;
    uint32_t _listIndex = 0;  // the slot in its kind's live list
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _destroyRequested = false;
    bool _inUpdateList = false;
    bool _startQueued = false;
    bool _destroyHookCalled = false;
    // Whether the UI walks see the component (Revisions): set when it is added.
    bool _shapesUi = false;
    bool _hitTarget = false;
};

}  // namespace engine
