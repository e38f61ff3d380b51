// A node of the scene tree: a name, an active flag, a placement (position, z rotation, scale)
// relative to its parent, its children (the vector order is the sibling and drawing order) and
// its components. A node owns its children and components; the scene owns its root nodes.
//
// World placement is computed lazily from the parent chain. Rotation is a z angle in degrees;
// Rotation()/SetRotation() also speak quaternions and EulerAngles() (0, 0, z) as game code does.
// Destroy() takes effect at the end of the frame; until then the node is marked and skipped.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Revisions.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class RectTransform;
namespace detail {
class Lifecycle;
}

class Node final : public Object {
public:
    // A new node under parent, or a new root of the active scene when parent is null. Its local
    // placement starts at the identity.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;  // only the tree destroys nodes
    Node* CreateChild(std::string name) { return Create(std::move(name), this); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Activity: a node takes part in updates, input and drawing only when it and all its
    // ancestors are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    Node* Parent() const { return _parent; }
    Node* Root();
    Scene* GetScene() const { return _scene; }
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    // Moves this node under parent (null: a root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local ones are.
    void SetParent(Node* parent, bool worldPositionStays = true);
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
    int SiblingIndex() const;
    // Moves the node among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A direct child by name, or a path of names separated by "/" ("Board/Score").
    Node* FindChild(std::string_view nameOrPath) const;
    // The first node of this subtree (itself included), depth first, with that name.
    Node* FindInSubtree(std::string_view name);

    // Placement relative to the parent.
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    float LocalAngle() const { return _localAngle; }  // degrees about z, as set
    void SetLocalAngle(float degrees);
    Quaternion LocalRotation() const { return Quaternion::AngleZ(_localAngle); }
    void SetLocalRotation(const Quaternion& rotation) { SetLocalAngle(rotation.AngleZ()); }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 angles) { SetLocalAngle(angles.Z); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    // Placement in the world (for UI nodes: canvas units, origin at the canvas centre).
    Vector3 Position() const {
        UpdateWorld();
        return _world.Translation();
    }
    void SetPosition(Vector3 position);
    float Angle() const;  // world angle about z in degrees
    void SetAngle(float degrees);
    Quaternion Rotation() const { return Quaternion::AngleZ(Angle()); }
    void SetRotation(const Quaternion& rotation) { SetAngle(rotation.AngleZ()); }
    Vector3 EulerAngles() const;
    Vector3 LossyScale() const;
    const Affine& LocalToWorld() const {
        UpdateWorld();
        return _world;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    // Inline: a tween moving a child to a world position asks its parent every frame, and the
    // parent's placement and inverse are nearly always kept.
    Vector3 InverseTransformPoint(Vector3 world) const {
        if (_worldDirty || _inverseDirty) RefreshInverse();
        return _worldInverse.Apply(world);
    }

    // Components. AddComponent runs the creation hook at once, or, while a scene or a template
    // copy is being built, right after the whole of it exists.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const { return _components[index].get(); }
    // The node's layout rectangle, when it is a UI node.
    RectTransform* Rect() const { return _rect; }

    // Requests destruction at the end of the frame (children and components go with it).
    void Destroy();
    bool IsDestroying() const override { return _dying; }
    // Keeps this node's tree (from its root) across scene loads, under the persistent root.
    void KeepAcrossLoads();

private:
    friend class detail::Lifecycle;
    friend class Component;
    friend class RectTransform;
    friend class Scene;

    explicit Node(std::string name);

    // The first capacity of the child and component lists.
    static constexpr size_t FEW = 4;
    void AdoptChild(std::unique_ptr<Node> child);

    Component* Attach(std::unique_ptr<Component> component, ComponentKind kind);
    // This node joined, left or moved among its parent's laid-out children.
    void LayoutChanged();
    // The cheap tests inline, the work out of line.
    void MarkWorldDirty() {
        if (!_worldDirty) MarkSubtreeDirty();
    }
    // Out of line on purpose: inlined, its recursion makes every setter save and restore a
    // handful of registers, while the walk itself nearly always stops at the first level.
    [[gnu::noinline]] void MarkSubtreeDirty();
    void UpdateWorld() const {
        if (_worldDirty) ComputeWorld();
    }
    void ComputeWorld() const;
    void RefreshInverse() const;
    // The test inline, the walk out of line: most calls find nothing changed.
    void RefreshActiveInHierarchy(bool parentActive) {
        if ((parentActive && _activeSelf) != _activeInHierarchy) ApplyActiveInHierarchy(!_activeInHierarchy);
    }
    void ApplyActiveInHierarchy(bool now);
    // As with activity: the test inline, the walk out of line.
    void RefreshDying(bool parentDying) {
        if ((_destroyRequested || parentDying) != _dying) ApplyDying(!_dying);
    }
    void ApplyDying(bool now);
    void SetSceneRecursive(Scene* scene) {
        if (_scene != scene) ApplyScene(scene);
    }
    void ApplyScene(Scene* scene);
    std::unique_ptr<Node> DetachFromParent();
    // Moves this node's entry from its parent's child list to the end of parent's; false when
    // the entry is missing.
    bool MoveEntryTo(Node* parent);
    // Adds to the counts of this node's subtree and of every ancestor's subtree.
    void CountUi(int components, int hitTargets);
    // Reports a change of this node's place, activity or life to the UI walks (Revisions),
    // unless its subtree holds nothing they see.
    void UiTreeChanged() const {
        if (_uiComponents > 0) detail::Revisions::LayoutChanged();
        if (_hitTargets > 0) detail::Revisions::HitsChanged();
    }

    std::string _name;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rect = nullptr;
    uint16_t _layoutGroups = 0;  // layout groups among the components
    // In this subtree: the components the UI walks see, and the hit targets among them.
    uint32_t _uiComponents = 0;
    uint32_t _hitTargets = 0;

    Vector3 _localPosition;
    float _localAngle = 0;
    Vector3 _localScale = Vector3::One();
    mutable Affine _world;
    mutable float _worldAngle = 0;
    mutable bool _worldDirty = true;
    // The inverse of _world, worked out on the first use after the world matrix changed: moving
    // a child to a world position (tweens do this every frame) inverts its parent's matrix.
    mutable Affine _worldInverse;
    mutable bool _inverseDirty = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _dying = false;
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), ComponentKind::Of<T>());
    return raw;
}

namespace detail {
// Whether component may be a T, from what the engine knows of its class: a subclass of T takes
// part in every walk T takes part in, so a component missing one of T's walks is no T. Most
// components are told apart here, without a dynamic_cast.
// An interface (no Component) is looked for by the cast alone.
template <class T>
bool MayBe(const Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        constexpr uint8_t hooks = HooksOf<T>();
        return (component->Kind().Hooks & hooks) == hooks;
    } else {
        return true;
    }
}
}  // namespace detail

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (component->_destroyRequested || !detail::MayBe<T>(component.get())) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
        if (component->_destroyRequested || !detail::MayBe<T>(component.get())) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
