#include "engine/scene/Lifecycle.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revisions.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine::detail {

Lifecycle::Lifecycle(Engine& engine)
    : _engine(engine),
      _active(std::make_unique<Scene>("")),
      _persistent(std::make_unique<Scene>("Persistent")) {}

Lifecycle::~Lifecycle() = default;

void Lifecycle::EndBatch() {
    if (--_batchDepth > 0) return;
    // Creation hooks run in creation order once the whole scene or copy exists. A hook that
    // creates more components runs theirs at once (no batch is open any more).
    while (!_awakes.empty()) {
        // A hook may open and close a batch of its own (a template copy), so each round runs
        // from its own buffer; spent buffers are kept so that batches do not allocate.
        std::vector<Component*> pending;
        if (!_spareAwakes.empty()) {
            pending = std::move(_spareAwakes.back());
            _spareAwakes.pop_back();
        }
        pending.swap(_awakes);
        for (Component* component : pending) {
            if (component) RunAwake(component);
        }
        pending.clear();
        _spareAwakes.push_back(std::move(pending));
    }
}

void Lifecycle::Attached(Component* component) {
    const ComponentKind& kind = component->Kind();
    if (kind.Hooks & kind::UPDATE) {
        component->_inUpdateList = true;
        component->_updateIndex = static_cast<uint32_t>(_updates.size());
        _updates.push_back(component);
    }
    if (kind.Listed) {
        std::vector<Component*>& list = ListOf(kind.Index);
        component->_listIndex = static_cast<uint32_t>(list.size());
        list.push_back(component);
    }
    if (_batchDepth > 0) {
        _awakes.push_back(component);
    } else {
        RunAwake(component);
    }
}

void Lifecycle::RunAwake(Component* component) {
    if (component->_awoken || component->IsDestroying()) return;
    component->_awoken = true;
    component->Awake();
    QueueStart(component);
}

void Lifecycle::QueueStart(Component* component) {
    if (!component->_awoken || component->_started || component->_startQueued) return;
    // A component of an inactive node starts when the node becomes active (Node::SetActive
    // queues it then), so the queue never holds components that cannot start.
    if (!component->IsActiveAndEnabled()) return;
    component->_startQueued = true;
    _starts.push_back(component);
}

void Lifecycle::RunQueuedStarts() {
    // Starts may create components whose starts must also run before the first update: loop
    // until no new ones appear.
    while (!_starts.empty()) {
        _startsRunning.clear();
        _startsRunning.swap(_starts);
        for (Component*& entry : _startsRunning) {
            Component* component = entry;
            if (!component) continue;
            component->_startQueued = false;
            if (component->_started || component->IsDestroying()) continue;
            // Deactivated since it was queued: it waits for the next activation.
            if (!component->IsActiveAndEnabled()) continue;
            component->_started = true;
            component->Start();
        }
        _startsRunning.clear();
    }
}

void Lifecycle::RunUpdates() {
    // A snapshot by count: components added during the step are not updated in it (they have
    // not started yet). Entries are only nulled here, never removed, so indices stay valid;
    // the flush compacts them.
    const size_t count = _updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updates[i];
        if (!component || !component->_started || !component->_enabled) continue;
        Node* node = component->_node;
        if (!node->ActiveInHierarchy() || node->IsDestroying() || component->_destroyRequested) continue;
        component->Update();
    }
}

void Lifecycle::RequestDestroy(Node* node) {
    if (node->_destroyRequested) return;
    node->_destroyRequested = true;
    node->UiTreeChanged();
    node->RefreshDying(node->_parent && node->_parent->_dying);
    node->LayoutChanged();  // it leaves its parent's layout at once
    // A node already going with an ancestor is listed too: it may be moved out of that ancestor
    // before the flush.
    _destroyNodes.push_back(node);
}

void Lifecycle::RequestDestroy(Component* component) {
    if (component->_destroyRequested) return;
    component->_destroyRequested = true;
    Revisions::LivesChanged();
    component->UiChanged();
    _destroyComponents.push_back(component);
}

void Lifecycle::FlushPending() {
    // Flush() let it in only when not flushing already: a hook's request joins the flush under way.
    _flushing = true;
    // Destroy hooks may request more destruction: repeat until nothing is left.
    while (HasPendingDestroy()) {
        _flushNodes.clear();
        _flushComponents.clear();
        _flushNodes.swap(_destroyNodes);
        _flushComponents.swap(_destroyComponents);

        // Nothing is freed before every hook of this round ran, so pointers stay valid while
        // we sort out which entries go on their own and which go with an ancestor.
        std::vector<Component*>& lone = _flushLone;
        lone.clear();
        for (Component* component : _flushComponents) {
            if (!component->_node->IsDestroying()) lone.push_back(component);
        }
        std::vector<Node*>& roots = _flushRoots;
        roots.clear();
        for (Node* node : _flushNodes) {
            // Each node is listed once (its request flag stays set); one under a destroyed
            // ancestor goes with that ancestor.
            if (node->_parent && node->_parent->IsDestroying()) continue;
            roots.push_back(node);
        }

        for (Component* component : lone) CallDestroyHook(component);
        for (Node* node : roots) CallDestroyHooks(node);

        for (Component* component : lone) {
            // A hook may have destroyed the node meanwhile; the component then goes with it.
            if (!component->_node->IsDestroying()) FreeComponent(component);
        }
        for (Node* node : roots) {
            // A hook may have revived a node by moving it out of a destroyed parent; it is freed
            // only if it is still marked.
            if (node->_destroyRequested) FreeNode(node);
        }
    }
    CompactUpdates();
    if (!_listsWithHoles.empty()) CompactLists();
    _flushing = false;
}

void Lifecycle::CallDestroyHooks(Node* node) {
    // Children first, then the node's own components, last added first.
    for (size_t i = 0; i < node->_children.size(); ++i) CallDestroyHooks(node->_children[i].get());
    for (size_t i = node->_components.size(); i-- > 0;) CallDestroyHook(node->_components[i].get());
}

void Lifecycle::CallDestroyHook(Component* component) {
    if (!component->_awoken) return;
    // Guard against a second call when the component was listed alone and with its node.
    if (component->_destroyHookCalled) return;
    component->_destroyHookCalled = true;
    component->OnDestroy();
}

void Lifecycle::Forget(Component* component) {
    if (component->_inUpdateList) {
        _updates[component->_updateIndex] = nullptr;
        component->_inUpdateList = false;
        _updatesHaveHoles = true;
    }
    if (component->_startQueued) {
        for (Component*& entry : _starts) {
            if (entry == component) entry = nullptr;
        }
        for (Component*& entry : _startsRunning) {
            if (entry == component) entry = nullptr;
        }
        component->_startQueued = false;
    }
    for (Component*& entry : _awakes) {
        if (entry == component) entry = nullptr;
    }
    if (const uint16_t kind = component->Kind().Index; component->Kind().Listed) {
        std::vector<Component*>& list = _lists[kind];
        // Listed once per flush that frees from it, not once per freed component.
        if (std::find(_listsWithHoles.begin(), _listsWithHoles.end(), kind) == _listsWithHoles.end())
            _listsWithHoles.push_back(kind);
        list[component->_listIndex] = nullptr;
    }
    if (component->_routineCount > 0) _engine.Routines().KillOwner(component);
}

void Lifecycle::ForgetSubtree(Node* node) {
    for (auto& child : node->_children) ForgetSubtree(child.get());
    for (auto& component : node->_components) Forget(component.get());
}

void Lifecycle::FreeNode(Node* node) {
    ForgetSubtree(node);
    std::unique_ptr<Node> owned = node->DetachFromParent();
    owned.reset();
}

void Lifecycle::FreeComponent(Component* component) {
    Forget(component);
    Node* node = component->_node;
    auto& list = node->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            // Reported while still counted, so the hit list sees its own hit target go.
            component->UiChanged();
            if (component->_shapesUi) node->CountUi(-1, component->_hitTarget ? -1 : 0);
            if (component->IsA<LayoutGroup>()) --node->_layoutGroups;
            if (node->_rect == static_cast<void*>(component)) {
                node->LayoutChanged();
                node->_rect = nullptr;
            }
            return;
        }
    }
}

void Lifecycle::CompactUpdates() {
    if (!_updatesHaveHoles) return;
    size_t out = 0;
    for (Component* component : _updates) {
        if (!component) continue;
        component->_updateIndex = static_cast<uint32_t>(out);
        _updates[out++] = component;
    }
    _updates.resize(out);
    _updatesHaveHoles = false;
}

std::vector<Component*>& Lifecycle::ListOf(uint16_t kind) {
    if (kind >= _lists.size()) _lists.resize(kind + 1u);
    return _lists[kind];
}

void Lifecycle::CompactLists() {
    for (const uint16_t kind : _listsWithHoles) {
        std::vector<Component*>& list = _lists[kind];
        size_t out = 0;
        for (Component* component : list) {
            if (!component) continue;
            component->_listIndex = static_cast<uint32_t>(out);
            list[out++] = component;
        }
        list.resize(out);
    }
    _listsWithHoles.clear();
}

void Lifecycle::ReplaceActiveScene(std::string name) {
    for (size_t i = 0; i < _active->RootCount(); ++i) _active->Root(i)->Destroy();
    Flush();
    // Hooks of the old scene may have made new roots in it; they go too.
    while (_active->RootCount() > 0) {
        for (size_t i = 0; i < _active->RootCount(); ++i) _active->Root(i)->Destroy();
        Flush();
    }
    _active = std::make_unique<Scene>(std::move(name));
}

void Lifecycle::Shutdown() {
    for (int round = 0; round < 8 && (_active->RootCount() > 0 || _persistent->RootCount() > 0); ++round) {
        for (Scene* scene : {_active.get(), _persistent.get()}) {
            for (size_t i = 0; i < scene->RootCount(); ++i) scene->Root(i)->Destroy();
        }
        Flush();
    }
}

void Lifecycle::CollectComponents(Node* node, std::vector<Component*>& out) {
    if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
    for (auto& component : node->_components) {
        if (component->_awoken && component->_enabled && !component->_destroyRequested)
            out.push_back(component.get());
    }
    for (auto& child : node->_children) CollectComponents(child.get(), out);
}

}  // namespace engine::detail
