// Multicast callbacks, identified as delegates are: by the handler's owner and member function.
//
// An engine object (a component or a node) subscribes itself; the event holds only a weak handle
// to it, so once the owner is destroyed its handlers never run again and its registrations are
// dropped:
//   button->OnClick.Subscribe(this, &StartButton::OnClick);     // Unsubscribe with the same pair
//   collider->OnPress.Subscribe(this, [this] { ... });          // ends with its owner
// Anything else connects through a scoped handle that ends the registration with it:
//   _subscriptions.Add(game->OnCardPlayed.Connect(this, &MatchObserver::OnCardPlayed));
//
// Subscribe twice and the handler is registered twice; Unsubscribe removes the most recent
// matching registration. Raising walks the registrations made before it began, and one removed
// during the raise is skipped, so a handler may unsubscribe itself or others safely. A raise
// allocates nothing.
#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        // Handles that outlive the event read as inactive.
        for (auto& entry : _entries) {
            if (entry->Handle) entry->Handle->Forget();
        }
    }

    // A member function of an engine object, held through a weak handle to the object.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        static_assert(std::is_base_of_v<Object, T>,
                      "only engine objects subscribe with a raw owner; anything else uses Connect, "
                      "which returns a scoped Subscription");
        if constexpr (std::is_base_of_v<Object, T>) {
            if (!owner) return;
            Add(Ref<Object>(owner), KeyOf(method), [method](Object* self, Args... args) {
                (static_cast<T*>(self)->*method)(std::forward<Args>(args)...);
            });
        }
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_base_of_v<Object, T>
    void Unsubscribe(T* owner, Method method) {
        if (owner) Remove(owner, KeyOf(method));
    }

    // A callback that lives as long as its engine-object owner (or until UnsubscribeAll(owner)).
    void Subscribe(Object* owner, std::function<void(Args...)> callback) {
        if (!owner || !callback) return;
        Add(Ref<Object>(owner), MethodKey{}, [callback = std::move(callback)](Object*, Args... args) {
            callback(std::forward<Args>(args)...);
        });
    }

    // Removes every registration of an engine object.
    void UnsubscribeAll(const Object* owner) {
        if (!owner) return;
        for (auto& entry : _entries) {
            if (entry->Alive && IsOwner(*entry, owner)) Kill(*entry);
        }
        Compact();
    }

    // A member function of any object, registered as long as the returned handle lives.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Connect(T* owner, Method method) {
        return Connect([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    // A callback registered as long as the returned handle lives.
    Subscription Connect(std::function<void(Args...)> callback) {
        Entry& entry =
            Add(Ref<Object>(), MethodKey{}, [callback = std::move(callback)](Object*, Args... args) {
                callback(std::forward<Args>(args)...);
            });
        return Subscription(this, &entry, &DropLink);
    }

    bool HasSubscribers() const { return Count() != 0; }
    // Registrations whose owner is still there.
    size_t Count() const {
        size_t live = 0;
        for (const auto& entry : _entries) live += Live(*entry) ? 1 : 0;
        return live;
    }
    void Clear() {
        for (auto& entry : _entries) Kill(*entry);
        Compact();
    }

    // Calls every handler registered when the raise began, skipping those removed meanwhile and
    // those whose owner is gone. Entries live behind stable pointers and removals during a raise
    // are only marked, so the walk needs no copy of the list.
    void Raise(Args... args) {
        const size_t count = _entries.size();
        if (count == 0) return;
        ++_raising;
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (!entry.Alive) continue;
            Object* owner = nullptr;
            if (entry.Owned) {
                owner = entry.Owner.Get();
                if (!owner) {
                    Kill(entry);
                    continue;
                }
            }
            entry.Call(owner, args...);
        }
        --_raising;
        Compact();
    }

private:
    // Large enough for a member function pointer of any class on the ABIs we build for.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    // The member pointer's type is part of the key: pointers to virtual members of different
    // classes can have the same bytes (the same slot of different tables).
    struct MethodKey {
        std::type_index Type = typeid(void);
        MethodBytes Bytes{};
        bool operator==(const MethodKey&) const = default;
    };
    struct Entry : detail::SubscriptionLink {
        Ref<Object> Owner;
        bool Owned = false;  // by an engine object (else by a handle)
        bool Alive = true;
        MethodKey Method;
        std::function<void(Object*, Args...)> Call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member pointer larger than expected");
        MethodKey key{typeid(Method), {}};
        std::memcpy(key.Bytes.data(), &method, sizeof(Method));
        return key;
    }
    static bool IsOwner(const Entry& entry, const Object* owner) {
        return entry.Owned && entry.Owner.RawSlot() == owner->HandleSlot() &&
               entry.Owner.RawGeneration() == owner->HandleGeneration();
    }
    static bool Live(const Entry& entry) {
        return entry.Alive && (!entry.Owned || entry.Owner.Get() != nullptr);
    }

    Entry& Add(Ref<Object> owner, MethodKey method, std::function<void(Object*, Args...)> call) {
        Compact();
        auto entry = std::make_unique<Entry>();
        entry->Owned = owner.RawGeneration() != 0;
        entry->Owner = owner;
        entry->Method = method;
        entry->Call = std::move(call);
        _entries.push_back(std::move(entry));
        return *_entries.back();
    }
    void Remove(const Object* owner, const MethodKey& method) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            Entry& entry = **it;
            if (entry.Alive && entry.Method == method && IsOwner(entry, owner)) {
                Kill(entry);
                Compact();
                return;
            }
        }
    }
    void Kill(Entry& entry) {
        entry.Alive = false;
        if (entry.Handle) {
            entry.Handle->Forget();
            entry.Handle = nullptr;
        }
    }
    static void DropLink(void* event, detail::SubscriptionLink* link) {
        auto* self = static_cast<Event*>(event);
        static_cast<Entry*>(link)->Alive = false;
        self->Compact();
    }
    // Dead entries (removed, or whose owner is gone) leave the list only when no raise is
    // walking it.
    void Compact() {
        if (_raising == 0) std::erase_if(_entries, [](const auto& entry) { return !Live(*entry); });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    int _raising = 0;
};

}  // namespace engine
