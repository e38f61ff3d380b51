#include "engine/services/ReplyQueue.h"

#include <algorithm>

namespace engine {

void ReplyQueue::Push(double delay, std::function<void()> reply) {
    _items.push_back(Item{delay, std::nullopt, std::move(reply)});
    ++_queuedAnywhere;
}

void ReplyQueue::Deliver(double now) {
    bool anyDue = false;
    for (Item& item : _items) {
        if (!item.Due) item.Due = now + item.Delay;
        anyDue = anyDue || *item.Due <= now;
    }
    // Nothing due (a reply waiting for its delay, frame after frame): the queue stays as it is.
    // The stable sort of a later update orders it as sorting it now would have.
    if (!anyDue) return;
    std::vector<Item> items = std::move(_items);
    _items.clear();
    _queuedAnywhere -= items.size();
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return *a.Due < *b.Due; });

    const std::weak_ptr<bool> alive = _alive;
    std::vector<Item> waiting;
    for (size_t i = 0; i < items.size(); ++i) {
        if (*items[i].Due > now) {
            waiting.push_back(std::move(items[i]));
            continue;
        }
        items[i].Reply();
        if (alive.expired()) return;
    }
    // The ones still waiting keep their place ahead of those queued during this update.
    _queuedAnywhere += waiting.size();
    waiting.insert(waiting.end(), std::make_move_iterator(_items.begin()),
                   std::make_move_iterator(_items.end()));
    _items = std::move(waiting);
}

}  // namespace engine
