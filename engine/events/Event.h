// Multicast callbacks, identified as delegates are: by the handler's owner and member function.
// Subscribe(this, &Foo::OnBar) adds one registration; Unsubscribe with the same pair removes the
// most recent matching one. Raising walks the registrations made before it began, and one removed
// during the raise is skipped, so a handler may unsubscribe itself or others (and its owner may be gone) safely.
#pragma once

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

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        auto handler = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        Add(Key{owner, typeid(Method), MethodKey(method)}, std::move(handler));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(T* owner, Method method) {
        Remove(Key{owner, typeid(Method), MethodKey(method)});
    }

    // A free callback under an explicit key (an owner and a tag of the caller's choosing).
    void Subscribe(const void* owner, int tag, std::function<void(Args...)> callback) {
        Add(Key{owner, typeid(void), TagKey(tag)}, std::move(callback));
    }
    void Unsubscribe(const void* owner, int tag) { Remove(Key{owner, typeid(void), TagKey(tag)}); }

    // Removes every registration of an owner (used when a component is destroyed).
    void UnsubscribeAll(const void* owner) {
        for (auto& entry : _entries) {
            if (entry->Owner.Owner == owner) entry->Alive = false;
        }
        Compact();
    }

    bool HasSubscribers() const { return Count() != 0; }
    size_t Count() const {
        size_t alive = 0;
        for (const auto& entry : _entries) alive += entry->Alive ? 1 : 0;
        return alive;
    }
    void Clear() {
        for (auto& entry : _entries) entry->Alive = false;
        Compact();
    }

    // Calls every handler registered when the raise began, skipping those removed meanwhile.
    // Entries live behind stable pointers and removals during a raise are only marked, so the
    // walk needs no snapshot and a raise allocates nothing.
    void Raise(Args... args) {
        const size_t count = _entries.size();
        if (count == 0) return;
        ++_raising;
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.Alive) entry.Callback(args...);
        }
        --_raising;
        Compact();
    }

private:
    // Large enough for a member function pointer of any class on the ABIs we build for.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*) + 1>;
    // The member pointer's type is part of the key: pointers to virtual members of different
    // classes can have the same bytes (the same slot of different tables).
    struct Key {
        const void* Owner;
        std::type_index Type;
        MethodBytes Method;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key Owner;
        std::function<void(Args...)> Callback;
        bool Alive = true;
    };

    template <class Method>
    static MethodBytes MethodKey(Method method) {
        static_assert(sizeof(Method) + 1 <= sizeof(MethodBytes), "member pointer larger than expected");
        MethodBytes bytes{};
        bytes[0] = 1;
        std::memcpy(bytes.data() + 1, &method, sizeof(Method));
        return bytes;
    }
    static MethodBytes TagKey(int tag) {
        MethodBytes bytes{};
        bytes[0] = 2;
        std::memcpy(bytes.data() + 1, &tag, sizeof(int));
        return bytes;
    }

    void Add(Key key, std::function<void(Args...)> callback) {
        _entries.push_back(std::make_unique<Entry>(Entry{std::move(key), std::move(callback), true}));
    }
    void Remove(const Key& key) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->Alive && (*it)->Owner == key) {
                (*it)->Alive = false;
                Compact();
                return;
            }
        }
    }
    // Dead entries leave the list only when no raise is walking it.
    void Compact() {
        if (_raising == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->Alive; });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    int _raising = 0;
};

}  // namespace engine
