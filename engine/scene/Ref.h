// A weak handle to a scene object. It reads as empty once the object has been destroyed (at the
// end of the frame in which destruction was requested), the engine's answer to a destroyed object
// comparing equal to null. Copying a Ref is free; it never keeps an object alive.
//
//   Ref<Card> card = node->GetComponent<Card>();
//   if (card) card->Flip();          // Get() / -> / bool test the handle
#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            const Object* base = object;
            _slot = base->HandleSlot();
            _generation = base->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _slot(other.RawSlot()), _generation(other.RawGeneration()) {}

    // The object, or nullptr once it has been destroyed.
    T* Get() const {
        if (_generation == 0) return nullptr;
        Object* const* object = detail::OBJECTS.Find(_slot, _generation);
        return object ? static_cast<T*>(*object) : nullptr;
    }
    // Reaching through an empty handle is a fault of the caller: it stops the program with a
    // line in the log rather than touching freed memory. Test the handle (or use Get()) first.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not marked for destruction: what tweens and routines test before touching it.
    bool IsUsable() const {
        // Called through T so that a final class (Node) needs no virtual call.
        const T* object = Get();
        return object && !object->IsDestroying();
    }

    void Reset() {
        _slot = 0;
        _generation = 0;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _slot == other.RawSlot() && _generation == other.RawGeneration();
    }
    // Compares with the object itself; an empty handle equals nullptr.
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    uint32_t RawSlot() const { return _slot; }
    uint32_t RawGeneration() const { return _generation; }

private:
    T* Checked() const {
        T* object = Get();
        if (!object) detail::UsedEmptyHandle();
        return object;
    }
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// A handle to the same object as a more derived type, empty if the object is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
