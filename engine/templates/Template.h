// Templates: named factories that build a fresh subtree (a prefab) each time they are copied.
// A template has a stable unique identity (object pools key on it) and every copy carries the
// template's name. The creation hooks of a copy run once the whole copy exists, before
// Instantiate returns (or, inside a scene being built, with the rest of that scene).
//
//   Template<Card> CARD("Card", [](Node* root) {
//       root->AddComponent<BoxCollider2D>()->Size = {2, 3};
//       return root->AddComponent<Card>();
//   });
//   Card* card = CARD.Instantiate(deckNode);   // local placement as built, under deckNode
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Opens a batch in which creation hooks wait; closing the outermost batch runs them in order.
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};
}  // namespace detail

template <class T>
class Template {
public:
    // Fills the fresh root node (already named and attached) and returns its component of type T.
    using Builder = std::function<T*(Node* root)>;

    Template() = default;
    Template(std::string name, Builder build)
        : _definition(std::make_shared<Definition>(
              Definition{std::move(name), std::move(build), Object::NextInstanceId()})) {}
    // A template of a base type made from one of a derived type keeps the same identity.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Template(const Template<U>& other) {
        if (other) {
            auto build = [other](Node* root) -> T* { return other.BuildInto(root); };
            _definition =
                std::make_shared<Definition>(Definition{other.Name(), std::move(build), other.Id()});
        }
    }

    explicit operator bool() const { return _definition != nullptr; }
    const std::string& Name() const {
        static const std::string NONE;
        return _definition ? _definition->Name : NONE;
    }
    int Id() const { return _definition ? _definition->Id : 0; }

    // A new copy under parent (a root of the active scene when null), placed by its local values.
    T* Instantiate(Node* parent = nullptr) const {
        if (!_definition) return nullptr;
        detail::CreationBatch batch;
        Node* root = Node::Create(_definition->Name, parent);
        return BuildInto(root);
    }

    // Builds the template into an existing node (used by templates made from other templates).
    T* BuildInto(Node* root) const { return _definition ? _definition->Build(root) : nullptr; }

    bool operator==(const Template& other) const { return Id() == other.Id(); }

private:
    struct Definition {
        std::string Name;
        Builder Build;
        int Id;
    };
    std::shared_ptr<const Definition> _definition;
};

}  // namespace engine
