// Replies of a local service, held back so that none is ever delivered inside the request that
// caused it. A reply's delay starts at the first Update that sees it: 0 means that very Update,
// the frame after the request; N means the first Update at least N seconds later.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class ReplyQueue {
public:
    ReplyQueue() = default;
    // Not copied: every reply is counted once in QueuedAnywhere.
    ReplyQueue(const ReplyQueue&) = delete;
    ReplyQueue& operator=(const ReplyQueue&) = delete;
    ~ReplyQueue() { _queuedAnywhere -= _items.size(); }

    void Push(double delay, std::function<void()> reply);
    // Delivers the due replies in order of their due time (then of their requests). Replies
    // queued by a reply wait for the next Update, so a reply that asks again cannot loop.
    void Update(double now) {
        if (!_items.empty()) Deliver(now);
    }
    size_t Pending() const { return _items.size(); }
    // The replies waiting in every queue of the process: lets the per-frame update of the
    // services end at once when none is.
    static size_t QueuedAnywhere() { return _queuedAnywhere; }

private:
    void Deliver(double now);
    struct Item {
        double Delay = 0;
        std::optional<double> Due;
        std::function<void()> Reply;
    };
    std::vector<Item> _items;
    // A reply may destroy the service that owns this queue; Update stops when it does.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    static inline size_t _queuedAnywhere = 0;
};

}  // namespace engine
