// A set of root nodes: the active scene, replaced on every scene load, or the persistent one,
// which keeps its nodes across loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    size_t RootCount() const { return _roots.size(); }
    Node* Root(size_t index) const { return _roots[index].get(); }
    // The first node with that name, depth first over the roots, active or not.
    Node* Find(std::string_view name) const;

    // Engine use: ownership transfers of root nodes.
    void AdoptRoot(std::unique_ptr<Node> node, int index = -1);
    std::unique_ptr<Node> ReleaseRoot(Node* node);
    int IndexOfRoot(const Node* node) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
