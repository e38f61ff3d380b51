// Engine internals: the scenes and the component lifecycle queues (creation hooks waiting for a
// batch to close, first-frame hooks, per-frame hooks, destruction requests) and the flush point.
// Structure changes during iteration go through these deferred lists only.
#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class BoxCollider2D;
class Camera;
class Canvas;
class Component;
class Engine;
class Node;

namespace detail {

class Lifecycle {
public:
    explicit Lifecycle(Engine& engine);
    ~Lifecycle();

    Scene& Active() { return *_active; }
    Scene& Persistent() { return *_persistent; }
    // Destroys every root of the active scene now (with their hooks) and starts an empty one.
    void ReplaceActiveScene(std::string name);
    // Destroys everything, hooks included (the engine is going away).
    void Shutdown();

    // Creation hooks wait while a batch is open.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    void Attached(Component* component, bool overridesUpdate);

    // First-frame hooks.
    void QueueStart(Component* component);
    void RunStarts();
    bool HasPendingStarts() const { return !_starts.empty(); }

    // Per-frame hooks.
    void RunUpdates();

    // Destruction.
    void RequestDestroy(Node* node);
    void RequestDestroy(Component* component);
    void Flush();
    bool HasPendingDestroy() const { return !_destroyNodes.empty() || !_destroyComponents.empty(); }
    bool Flushing() const { return _flushing; }

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // Every canvas component attached and not yet freed, in no particular order.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    // Every world collider attached and not yet freed, in no particular order.
    const std::vector<BoxCollider2D*>& Colliders() const { return _colliders; }

    // Calls a hook on every active, enabled, awoken component (pause, quit).
    template <class F>
    void ForEachLiveComponent(F&& f);

private:
    void RunAwake(Component* component);
    void CallDestroyHooks(Node* node);
    void CallDestroyHook(Component* component);
    void ForgetSubtree(Node* node);
    void Forget(Component* component);
    void FreeNode(Node* node);
    void FreeComponent(Component* component);
    void CompactUpdates();
    void CollectComponents(Node* node, std::vector<Component*>& out);

    Engine& _engine;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    int _batchDepth = 0;
    bool _flushing = false;
    std::vector<Component*> _awakes;
    std::vector<Component*> _starts;
    std::vector<Component*> _startsRunning;
    std::vector<Component*> _updates;
    bool _updatesHaveHoles = false;
    std::vector<Node*> _destroyNodes;
    std::vector<Component*> _destroyComponents;
    std::vector<Camera*> _cameras;
    std::vector<Canvas*> _canvases;
    std::vector<BoxCollider2D*> _colliders;
    // Buffers of the flush, kept to avoid allocating in frames that destroy things.
    std::vector<Node*> _flushNodes;
    std::vector<Component*> _flushComponents;
    std::vector<Component*> _flushLone;
    std::vector<Node*> _flushRoots;
};

template <class F>
void Lifecycle::ForEachLiveComponent(F&& f) {
    std::vector<Component*> all;
    for (Scene* scene : {_active.get(), _persistent.get()}) {
        for (size_t i = 0; i < scene->RootCount(); ++i) CollectComponents(scene->Root(i), all);
    }
    for (Component* component : all) f(component);
}

}  // namespace detail
}  // namespace engine
