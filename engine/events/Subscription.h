// Scoped registrations on an Event, for owners that are not engine objects (a simulator, a test
// fixture, a service): the registration lasts as long as the handle and ends when it goes out of
// scope, is reset or is overwritten. A handle whose event was destroyed first reads as inactive
// and does nothing.
//
//   _subscriptions.Add(game->OnCardPlayed.Connect(this, &MatchObserver::OnCardPlayed));
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Subscription;
template <class... Args>
class Event;

namespace detail {

// The part of an event's registration a handle reaches: the back link to the handle.
struct SubscriptionLink {
    Subscription* Handle = nullptr;
};

}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { Take(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the registration now (a raise under way skips it from here on).
    void Reset() {
        if (!_link) return;
        void* event = _event;
        detail::SubscriptionLink* link = _link;
        const DropFunction drop = _drop;
        Forget();
        link->Handle = nullptr;
        drop(event, link);
    }
    bool Active() const { return _link != nullptr; }

private:
    template <class... Args>
    friend class Event;
    using DropFunction = void (*)(void* event, detail::SubscriptionLink* link);

    Subscription(void* event, detail::SubscriptionLink* link, DropFunction drop)
        : _event(event), _link(link), _drop(drop) {
        _link->Handle = this;
    }
    void Take(Subscription& other) {
        _event = other._event;
        _link = other._link;
        _drop = other._drop;
        if (_link) _link->Handle = this;
        other.Forget();
    }
    // Called by the event when the registration ends on its side (the event is destroyed or cleared).
    void Forget() {
        _event = nullptr;
        _link = nullptr;
        _drop = nullptr;
    }

    void* _event = nullptr;
    detail::SubscriptionLink* _link = nullptr;
    DropFunction _drop = nullptr;
};

// A group of scoped registrations that end together: with the group, or on Clear().
class Subscriptions {
public:
    void Add(Subscription subscription) {
        // Handles whose event is gone are dropped here, so a long-lived group does not grow.
        std::erase_if(_items, [](const Subscription& item) { return !item.Active(); });
        _items.push_back(std::move(subscription));
    }
    void Clear() { _items.clear(); }
    size_t ActiveCount() const {
        size_t count = 0;
        for (const Subscription& item : _items) count += item.Active() ? 1 : 0;
        return count;
    }

private:
    std::vector<Subscription> _items;
};

}  // namespace engine
