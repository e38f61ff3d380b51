// Engine internals: the scenes and the component lifecycle queues (creation hooks waiting for a
// batch to close, first-frame hooks, per-frame hooks, destruction requests) and the flush point.
// Structure changes during iteration go through these deferred lists only. It also keeps the live
// list of every registered component kind (see ComponentKind.h).
#pragma once

#include "engine/scene/ComponentKind.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
class Node;

namespace detail {

// The live components of one registered kind, in the order they were added; freed ones are
// skipped (their slots are compacted at the flush).
template <class T>
class ComponentList {
public:
    class Iterator {
    public:
        Iterator(Component* const* at, Component* const* end) : _at(at), _end(end) { Skip(); }
        T* operator*() const { return static_cast<T*>(*_at); }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        void Skip() {
            while (_at != _end && !*_at) ++_at;
        }
        Component* const* _at;
        Component* const* _end;
    };

    explicit ComponentList(const std::vector<Component*>* items) : _items(items) {}
    // Nothing may be added to the kind while iterating: a walk that may add copies first.
    Iterator begin() const { return Iterator(_items->data(), _items->data() + _items->size()); }
    Iterator end() const {
        return Iterator(_items->data() + _items->size(), _items->data() + _items->size());
    }
    // True also when every slot was freed in this frame.
    bool Empty() const { return !(begin() != end()); }

private:
    const std::vector<Component*>* _items;
};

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
    void Attached(Component* component);

    // First-frame hooks.
    void QueueStart(Component* component);
    // Called every frame, and most frames have no component waiting: answered here.
    void RunStarts() {
        if (!_starts.empty()) RunQueuedStarts();
    }
    bool HasPendingStarts() const { return !_starts.empty(); }

    // Per-frame hooks.
    void RunUpdates();

    // Destruction.
    void RequestDestroy(Node* node);
    void RequestDestroy(Component* component);
    // Called every frame, and most frames free nothing: answered here.
    void Flush() {
        if (!_flushing && (HasPendingDestroy() || _updatesHaveHoles || !_listsWithHoles.empty()))
            FlushPending();
    }
    bool HasPendingDestroy() const { return !_destroyNodes.empty() || !_destroyComponents.empty(); }
    bool Flushing() const { return _flushing; }

    // Every component of a registered kind attached and not yet freed, in the order they were
    // added.
    // The slots of a kind's list, freed ones of this frame included: a cheap test for none.
    size_t ListedCount(uint16_t kind) const { return kind < _lists.size() ? _lists[kind].size() : 0; }
    template <class T>
    ComponentList<T> Listed() {
        static_assert(std::is_same_v<typename T::RegisteredKind, T>, "Listed needs a registered kind");
        static_assert(KeepsList<T>(), "the kind keeps no list");
        const uint16_t kind = KindIndex<T>();
        return ComponentList<T>(kind < _lists.size() ? &_lists[kind] : &_noComponents);
    }

    // Calls a hook on every active, enabled, awoken component (pause, quit).
    template <class F>
    void ForEachLiveComponent(F&& f);

private:
    void RunQueuedStarts();
    void FlushPending();
    void RunAwake(Component* component);
    void CallDestroyHooks(Node* node);
    void CallDestroyHook(Component* component);
    void ForgetSubtree(Node* node);
    void Forget(Component* component);
    void FreeNode(Node* node);
    void FreeComponent(Component* component);
    void CompactUpdates();
    std::vector<Component*>& ListOf(uint16_t kind);
    void CompactLists();
    void CollectComponents(Node* node, std::vector<Component*>& out);

    Engine& _engine;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    int _batchDepth = 0;
    bool _flushing = false;
    std::vector<Component*> _awakes;
    std::vector<std::vector<Component*>> _spareAwakes;
    std::vector<Component*> _starts;
    std::vector<Component*> _startsRunning;
    std::vector<Component*> _updates;
    bool _updatesHaveHoles = false;
    std::vector<Node*> _destroyNodes;
    std::vector<Component*> _destroyComponents;
    // Indexed by kind index; a freed component leaves a null slot until the flush compacts.
    std::vector<std::vector<Component*>> _lists;
    std::vector<uint16_t> _listsWithHoles;
    const std::vector<Component*> _noComponents;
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
