// Multicast callbacks, identified as delegates are: by the handler's owner and member function.
// Subscribe(this, &Foo::OnBar) adds one registration; Unsubscribe with the same pair removes the
// most recent matching one. Raising walks a snapshot, and a registration removed during the raise
// is skipped, so a handler may unsubscribe itself or others (and its owner may be gone) safely.
#pragma once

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

    bool HasSubscribers() const { return !_entries.empty(); }
    size_t Count() const { return _entries.size(); }
    void Clear() {
        for (auto& entry : _entries) entry->Alive = false;
        _entries.clear();
    }

    // Calls every handler registered when the raise began, skipping those removed meanwhile.
    void Raise(Args... args) {
        if (_entries.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->Alive) entry->Callback(args...);
        }
    }

private:
    using MethodBytes = std::vector<unsigned char>;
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
        MethodBytes bytes(sizeof(Method) + 1, 0);
        bytes[0] = 1;
        std::memcpy(bytes.data() + 1, &method, sizeof(Method));
        return bytes;
    }
    static MethodBytes TagKey(int tag) {
        MethodBytes bytes(sizeof(int) + 1, 0);
        bytes[0] = 2;
        std::memcpy(bytes.data() + 1, &tag, sizeof(int));
        return bytes;
    }

    void Add(Key key, std::function<void(Args...)> callback) {
        _entries.push_back(std::make_shared<Entry>(Entry{std::move(key), std::move(callback), true}));
    }
    void Remove(const Key& key) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->Owner == key) {
                (*it)->Alive = false;
                _entries.erase(std::next(it).base());
                return;
            }
        }
    }
    void Compact() {
        std::erase_if(_entries, [](const auto& entry) { return !entry->Alive; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
