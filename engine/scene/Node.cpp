#include "engine/scene/Node.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    UiTreeChanged();
    // Children before components, so no component outlives a child that may refer to it.
    _children.clear();
    _components.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Node::Create(\"{0}\") without a running engine", name);
        return nullptr;
    }
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        raw->_dying = parent->_dying;
        parent->AdoptChild(std::move(node));
    } else {
        Scene& scene = engine->ActiveScene();
        raw->_scene = &scene;
        scene.AdoptRoot(std::move(node));
    }
    return raw;
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
    // Room for a few children at once: most parents get several, and growing one by one costs
    // an allocation at each of the first sizes.
    if (_children.empty()) _children.reserve(FEW);
    _children.push_back(std::move(child));
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UiTreeChanged();
    RefreshActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
    LayoutChanged();
}

void Node::LayoutChanged() {
    // Layout groups place the active children with rectangles, in sibling order.
    if (_rect && _parent && _parent->_layoutGroups > 0) LayoutGroup::MarkChildrenChanged(_parent);
}

void Node::ApplyActiveInHierarchy(bool now) {
    _activeInHierarchy = now;
    if (now) {
        // Components that were created inactive start before their first active frame.
        // Only those awoken and not started or queued yet can be queued: the others are
        // passed over here, without a call.
        Engine* engine = nullptr;
        for (auto& component : _components) {
            if (!component->_awoken || component->_started || component->_startQueued) continue;
            if (!engine) engine = Engine::Current();
            if (engine) engine->Lifecycle().QueueStart(component.get());
        }
    }
    for (auto& child : _children) child->RefreshActiveInHierarchy(now);
}

void Node::ApplyDying(bool now) {
    _dying = now;
    detail::Revisions::LivesChanged();
    for (auto& child : _children) child->RefreshDying(now);
}

void Node::ApplyScene(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void Node::CountUi(int components, int hitTargets) {
    for (Node* node = this; node; node = node->_parent) {
        node->_uiComponents += components;
        node->_hitTargets += hitTargets;
    }
}

Node* Node::Root() {
    Node* node = this;
    while (node->_parent) node = node->_parent;
    return node;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* node = this; node; node = node->_parent) {
        if (node == ancestor) return true;
    }
    return false;
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (_parent) {
        // From the back: a node leaving is most often the one added last (the top card of a
        // pile), and then nothing behind it has to move up.
        auto& siblings = _parent->_children;
        for (auto it = siblings.end(); it != siblings.begin();) {
            --it;
            if (it->get() == this) {
                std::unique_ptr<Node> owned = std::move(*it);
                siblings.erase(it);
                if (_uiComponents > 0)
                    _parent->CountUi(-static_cast<int>(_uiComponents), -static_cast<int>(_hitTargets));
                _parent = nullptr;
                return owned;
            }
        }
        return nullptr;
    }
    return _scene ? _scene->ReleaseRoot(this) : nullptr;
}

bool Node::MoveEntryTo(Node* parent) {
    auto& siblings = _parent->_children;
    // From the back, as in DetachFromParent.
    for (auto it = siblings.end(); it != siblings.begin();) {
        --it;
        if (it->get() != this) continue;
        auto& children = parent->_children;
        if (children.empty()) children.reserve(FEW);
        children.push_back(std::move(*it));
        siblings.erase(it);
        if (_uiComponents > 0)
            _parent->CountUi(-static_cast<int>(_uiComponents), -static_cast<int>(_hitTargets));
        _parent = parent;
        return true;
    }
    return false;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Node \"{0}\" cannot become a child of its own descendant \"{1}\"", _name, parent->_name);
        return;
    }
    // The world pose to keep, worked out only when it is kept.
    Vector3 worldPosition, worldScale;
    float worldAngle = 0;
    if (worldPositionStays) {
        worldPosition = Position();
        worldAngle = _worldAngle;  // worked out with the position
        worldScale = LossyScale();
    }

    UiTreeChanged();
    LayoutChanged();
    if (_parent && parent) {
        // From one node to another (cards between holders): the list entry is handed over in
        // place, with no owner passed through the detach and adopt calls.
        if (!MoveEntryTo(parent)) return;
    } else {
        std::unique_ptr<Node> self = DetachFromParent();
        if (!self) return;
        if (parent) {
            _parent = parent;
            parent->AdoptChild(std::move(self));
        } else {
            _scene->AdoptRoot(std::move(self));
        }
    }
    if (parent) {
        if (_uiComponents > 0)
            parent->CountUi(static_cast<int>(_uiComponents), static_cast<int>(_hitTargets));
        SetSceneRecursive(parent->_scene);
    }
    MarkWorldDirty();
    LayoutChanged();
    if (worldPositionStays) {
        if (parent) {
            const Vector3 parentScale = parent->LossyScale();
            auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
            _localScale = {divide(worldScale.X, parentScale.X), divide(worldScale.Y, parentScale.Y),
                           divide(worldScale.Z, parentScale.Z)};
            _localAngle = math::WrapAngle(worldAngle - parent->Angle());
            _localPosition = parent->InverseTransformPoint(worldPosition);
        } else {
            _localScale = worldScale;
            _localAngle = math::WrapAngle(worldAngle);
            _localPosition = worldPosition;
        }
        MarkWorldDirty();
    }
    RefreshActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
    RefreshDying(parent && parent->_dying);
}

int Node::SiblingIndex() const {
    if (_parent) {
        const auto& siblings = _parent->_children;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == this) return static_cast<int>(i);
        }
        return -1;
    }
    return _scene ? _scene->IndexOfRoot(this) : -1;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        if (!_scene) return;
        std::unique_ptr<Node> self = _scene->ReleaseRoot(this);
        _scene->AdoptRoot(std::move(self), index);
        return;
    }
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    UiTreeChanged();
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
    LayoutChanged();
}

Node* Node::FindChild(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<Node*>(node);
}

Node* Node::FindInSubtree(std::string_view name) {
    if (_name == name) return this;
    for (auto& child : _children) {
        if (Node* found = child->FindInSubtree(name)) return found;
    }
    return nullptr;
}

void Node::MarkSubtreeDirty() {
    // A dirty node's descendants are all dirty already (a node only becomes clean after its
    // parent did), so MarkWorldDirty stops the walk there.
    _worldDirty = true;
    for (auto& child : _children) child->MarkWorldDirty();
}

void Node::ComputeWorld() const {
    const Affine local = Affine::Compose(_localPosition, _localAngle, _localScale);
    if (_parent) {
        _parent->UpdateWorld();
        _world = _parent->_world * local;
        _worldAngle = _parent->_worldAngle + _localAngle;
    } else {
        _world = local;
        _worldAngle = _localAngle;
    }
    _worldDirty = false;
    _inverseDirty = true;
}

void Node::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkWorldDirty();
}

void Node::SetLocalAngle(float degrees) {
    _localAngle = degrees;
    MarkWorldDirty();
}

Vector3 Node::LocalEulerAngles() const {
    return {0, 0, math::NormalizeAngle(_localAngle)};
}

void Node::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkWorldDirty();
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

float Node::Angle() const {
    UpdateWorld();
    return _worldAngle;
}

void Node::SetAngle(float degrees) {
    SetLocalAngle(math::WrapAngle(degrees - (_parent ? _parent->Angle() : 0.0f)));
}

Vector3 Node::EulerAngles() const {
    return {0, 0, math::NormalizeAngle(Angle())};
}

Vector3 Node::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Node* node = _parent; node; node = node->_parent)
        scale = Vector3::Scale(scale, node->_localScale);
    return scale;
}

void Node::RefreshInverse() const {
    UpdateWorld();
    if (_inverseDirty) {
        // What a singular matrix leaves in a fresh inverse is kept too, as before the cache.
        Affine inverse;
        _world.Inverse(inverse);
        _worldInverse = inverse;
        _inverseDirty = false;
    }
}

Component* Node::Attach(std::unique_ptr<Component> component, ComponentKind kind) {
    Component* raw = component.get();
    raw->_node = this;
    raw->_kind = kind;
    // What the UI walks see: components in them, layout rectangles and what needs one.
    const bool requiresRect = raw->RequiresRect();
    raw->_shapesUi = (kind.Hooks & engine::kind::UI) || requiresRect || raw->IsA<RectTransform>();
    if (raw->_shapesUi) {
        CountUi(1, raw->_hitTarget ? 1 : 0);
        raw->UiChanged();
    }
    // UI pieces need a layout rectangle, and the builder may reach for it right away.
    if (!_rect && requiresRect) AddComponent<RectTransform>();
    if (!_rect && raw->IsA<RectTransform>()) {
        _rect = static_cast<RectTransform*>(raw);
        LayoutChanged();
    }
    if (raw->IsA<LayoutGroup>()) ++_layoutGroups;
    // Most nodes get a few components: room for them at once instead of growing one by one.
    if (_components.empty()) _components.reserve(FEW);
    _components.push_back(std::move(component));
    if (Engine* engine = Engine::Current()) engine->Lifecycle().Attached(raw);
    return raw;
}

void Node::Destroy() {
    if (Engine* engine = Engine::Current()) engine->Lifecycle().RequestDestroy(this);
}

void Node::KeepAcrossLoads() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    Node* root = Root();
    Scene& persistent = engine->PersistentScene();
    if (root->_scene == &persistent) return;
    std::unique_ptr<Node> owned = root->_scene->ReleaseRoot(root);
    root->SetSceneRecursive(&persistent);
    persistent.AdoptRoot(std::move(owned));
}

}  // namespace engine
