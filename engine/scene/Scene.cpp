/*
 * Keeps a scene's root nodes in an ordered list that owns them; adopting and releasing move that
 * ownership in and out.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the roots needs the complete Node type.
Scene::~Scene() = default;

Node* Scene::Find(std::string_view name) const {
    for (const auto& root : _roots) {
        if (Node* found = root->FindInSubtree(name)) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node, int index) {
    node->UiTreeChanged();
    node->_parent = nullptr;
    node->_scene = this;
    // With 3 roots, -1 and 3 both append, while 1 inserts before the second.
    if (index < 0 || index >= static_cast<int>(_roots.size())) {
        _roots.push_back(std::move(node));
    } else {
        _roots.insert(_roots.begin() + index, std::move(node));
    }
}

std::unique_ptr<Node> Scene::ReleaseRoot(Node* node) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it) {
        if (it->get() == node) {
            node->UiTreeChanged();
            // Ownership moves out first, as the erase would otherwise destroy the node.
            std::unique_ptr<Node> owned = std::move(*it);
            _roots.erase(it);
            return owned;
        }
    }
    return nullptr;
}

int Scene::IndexOfRoot(const Node* node) const {
    for (size_t i = 0; i < _roots.size(); ++i) {
        if (_roots[i].get() == node) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
