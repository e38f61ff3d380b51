/*
 * Collects indices from the node up to its root, then reverses them so that the scene comes first.
 */
#include "engine/loop/TreeOrder.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

bool TreePath(Engine& engine, const Node* node, std::vector<int>& out) {
    out.clear();
    const Node* root = node;
    for (; root->Parent(); root = root->Parent()) out.push_back(root->SiblingIndex());
    const Scene* scene = root->GetScene();
    if (scene != &engine.ActiveScene() && scene != &engine.PersistentScene()) return false;
    const int index = scene->IndexOfRoot(root);
    if (index < 0) return false;
    out.push_back(index);
    // Sibling 2 under root 1 of the active scene is gathered as 2, 1, 0 and reversed to {0, 1, 2}.
    out.push_back(scene == &engine.ActiveScene() ? 0 : 1);
    std::reverse(out.begin(), out.end());
    return true;
}

}  // namespace engine
