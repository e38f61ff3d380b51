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
// allocates nothing, and neither does the first registration of an event (most events have one
// subscriber): it is kept inside the event, its callable in place.
#pragma once

#include "engine/core/InlineFunction.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Revisions.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <class F>
inline constexpr bool IS_STD_FUNCTION = false;
template <class R, class... A>
inline constexpr bool IS_STD_FUNCTION<std::function<R(A...)>> = true;
}  // namespace detail

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        // Handles that outlive the event read as inactive.
        ForEach([](Entry& entry) {
            if (entry.Handle) entry.Handle->Forget();
        });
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
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<std::decay_t<F>&, Args...>) void Subscribe(Object* owner, F&& callback) {
        if (!owner || IsEmpty(callback)) return;
        Add(Ref<Object>(owner), MethodKey{}, Forwarding(std::forward<F>(callback)));
    }

    // Removes every registration of an engine object.
    void UnsubscribeAll(const Object* owner) {
        if (!owner) return;
        ForEach([this, owner](Entry& entry) {
            if (entry.Alive && IsOwner(entry, owner)) Kill(entry);
        });
        Compact();
    }

    // A member function of any object, registered as long as the returned handle lives.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Connect(T* owner, Method method) {
        return Connect([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    // A callback registered as long as the returned handle lives.
    template <class F>
    requires(std::is_invocable_v<std::decay_t<F>&, Args...>) Subscription Connect(F&& callback) {
        Entry& entry = Add(Ref<Object>(), MethodKey{}, Forwarding(std::forward<F>(callback)));
        return Subscription(this, &entry, &DropLink);
    }

    bool HasSubscribers() const { return Count() != 0; }
    // Registrations whose owner is still there.
    size_t Count() const {
        size_t live = _firstUsed && Live(_first) ? 1 : 0;
        for (const auto& entry : _more) live += Live(*entry) ? 1 : 0;
        return live;
    }
    void Clear() {
        ForEach([this](Entry& entry) { Kill(entry); });
        Compact();
    }

    // Calls every handler registered when the raise began, skipping those removed meanwhile and
    // those whose owner is gone. Entries live behind stable pointers and removals during a raise
    // are only marked, so the walk needs no copy of the list.
    void Raise(Args... args) {
        // A registration made during the raise goes after these (the first place is taken, or
        // it is free and the rest is empty, which the early return covers).
        const bool first = _firstUsed;
        const size_t count = _more.size();
        if (!first && count == 0) return;
        ++_raising;
        if (first) Invoke(_first, args...);
        for (size_t i = 0; i < count; ++i) Invoke(*_more[i], args...);
        --_raising;
        // Most raises remove nothing: no entry was marked and no owner was destroyed since the
        // list was last compacted, so every entry is still live.
        if (_stale || detail::Revisions::Lives() != _compactedLives) Compact();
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
        InlineFunction<void(Object*, Args...)> Call;
    };
    using Function = InlineFunction<void(Object*, Args...)>;

    // Only a function object that can be empty is checked; a lambda never is.
    template <class F>
    static bool IsEmpty(const F& callback) {
        if constexpr (std::is_pointer_v<F> || detail::IS_STD_FUNCTION<F>)
            return callback == nullptr;
        else
            return false;
    }
    // The registered form of a plain callback: the owner argument is dropped.
    template <class F>
    static Function Forwarding(F&& callback) {
        return [callback = std::forward<F>(callback)](Object*, Args... args) mutable {
            callback(std::forward<Args>(args)...);
        };
    }
    void Invoke(Entry& entry, Args&... args) {
        if (!entry.Alive) return;
        Object* owner = nullptr;
        if (entry.Owned) {
            owner = entry.Owner.Get();
            if (!owner) {
                Kill(entry);
                return;
            }
        }
        entry.Call(owner, args...);
    }
    // Every registration, the first place's (when taken) first.
    template <class F>
    void ForEach(F f) {
        if (_firstUsed) f(_first);
        for (auto& entry : _more) f(*entry);
    }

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

    Entry& Add(Ref<Object> owner, MethodKey method, Function call) {
        Compact();
        // The first place is used only while it keeps the order: when nothing else is listed.
        Entry* entry = &_first;
        if (_firstUsed || !_more.empty()) {
            _more.push_back(std::make_unique<Entry>());
            entry = _more.back().get();
        }
        _firstUsed = _firstUsed || entry == &_first;
        entry->Handle = nullptr;
        entry->Alive = true;
        entry->Owned = owner.RawGeneration() != 0;
        entry->Owner = owner;
        entry->Method = method;
        entry->Call = std::move(call);
        return *entry;
    }
    void Remove(const Object* owner, const MethodKey& method) {
        auto matches = [&](const Entry& entry) {
            return entry.Alive && entry.Method == method && IsOwner(entry, owner);
        };
        Entry* found = nullptr;
        for (auto it = _more.rbegin(); it != _more.rend() && !found; ++it) {
            if (matches(**it)) found = it->get();
        }
        if (!found && _firstUsed && matches(_first)) found = &_first;
        if (!found) return;
        Kill(*found);
        Compact();
    }
    void Kill(Entry& entry) {
        entry.Alive = false;
        _stale = true;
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
        if (_raising != 0) {
            _stale = true;
            return;
        }
        // Taken before the walk: what the released callables do is seen by the next test.
        _stale = false;
        _compactedLives = detail::Revisions::Lives();
        std::erase_if(_more, [](const auto& entry) { return !Live(*entry); });
        if (_firstUsed && !Live(_first)) {
            _firstUsed = false;
            Kill(_first);
            _stale = false;  // the entry just killed is out of the list already
            _first.Owner = Ref<Object>();
            // Released once the event is consistent: what the callable holds may unsubscribe.
            Function released = std::move(_first.Call);
        }
    }

    Entry _first;
    bool _firstUsed = false;
    std::vector<std::unique_ptr<Entry>> _more;
    int _raising = 0;
    // Since the last compaction: an entry was marked dead, or one was deferred by a raise.
    bool _stale = false;
    // Revisions::Lives at the last compaction; a change means an owner may be gone.
    uint64_t _compactedLives = 0;
};

}  // namespace engine
