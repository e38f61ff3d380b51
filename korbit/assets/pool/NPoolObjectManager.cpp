/*
 * Keeps one queue of copies per template id and serves requests by rotating it. CreatePool has to
 * run first for a template, or ReuseObject finds no queue and returns null.
 */
#include "korbit/assets/pool/NPoolObjectManager.h"

#include <string>

namespace korbit::managers::poolObject {

void NPoolObjectManager::CreatePool(const engine::Template<NPoolObject>& poolObjectTemplate, int poolSize) {
    if (!poolObjectTemplate) return;
    // Claims the id and detects a duplicate in one step, before a second container node could be
    // made.
    const auto [entry, created] = _poolObjectDic.try_emplace(poolObjectTemplate.Id());
    if (!created) return;
    auto& queue = entry->second;
    engine::Node* pool = engine::Node::Create(
        "Pool_" + poolObjectTemplate.Name() + "_[" + std::to_string(poolSize) + "]", PoolContainer.Get());
    for (int i = 0; i < poolSize; ++i) {
        NPoolObject* copy = poolObjectTemplate.Instantiate();
        // A failed copy is skipped, so the queue can be shorter than the size in the node's name.
        if (!copy) continue;
        copy->GetNode()->SetParent(pool, true);
        copy->GetNode()->SetActive(false);
        queue.emplace_back(copy);
    }
}

NPoolObject* NPoolObjectManager::ReuseObject(const engine::Template<NPoolObject>& poolObjectTemplate) {
    const auto found = _poolObjectDic.find(poolObjectTemplate.Id());
    if (found == _poolObjectDic.end() || found->second.empty()) return nullptr;
    auto& queue = found->second;
    const engine::Ref<NPoolObject> next = queue.front();
    queue.pop_front();
    // Queued again before the check below: A, B, C becomes B, C, A. A destroyed copy therefore
    // keeps its turn and gives null once per round.
    queue.push_back(next);
    NPoolObject* copy = next.Get();
    if (!copy || copy->IsDestroying()) return nullptr;
    copy->GetNode()->SetActive(true);
    return copy;
}

}  // namespace korbit::managers::poolObject
