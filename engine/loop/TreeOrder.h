// Where a node stands in the engine's tree order, as a path that compares lexicographically: the
// scene (the active one first, then the persistent one), the root's index in it, then the sibling
// index of every node from the root down. Input and the UI pass order what they found by it.
#pragma once

#include <vector>

namespace engine {

class Engine;
class Node;

// Fills out with the node's path; false when the node hangs in no scene of the engine.
bool TreePath(Engine& engine, const Node* node, std::vector<int>& out);

}  // namespace engine
