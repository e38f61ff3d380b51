// The registry of component kinds: what the engine's walks do with a component depends on its
// class alone, so it is worked out once, at compile time, when a component is added.
//
// A class takes part in a walk by overriding that walk's hook on Component (Update, VisitUi,
// VisitWorld); each walk visits only the components whose class does. A class that the engine
// must find without a tree walk, or tell apart in a walk, registers itself as a kind with
// `using RegisteredKind = ThatClass;`: the engine then keeps the list of its live components
// (Lifecycle::Listed<ThatClass>()) and Component::IsA<ThatClass>() tells its components apart in
// constant time. Subclasses belong to the kind of their base unless they register their own. A
// kind that is only told apart, never looked up, says `static constexpr bool LISTED = false;`.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
namespace detail {
class UiVisit;
class WorldVisit;
}  // namespace detail

namespace kind {
// The walks a class takes part in.
inline constexpr uint8_t UPDATE = 1 << 0;    // per-frame hook
inline constexpr uint8_t UI = 1 << 1;        // the UI walk (drawing and hit testing)
inline constexpr uint8_t WORLD = 1 << 2;     // the world drawing walk
inline constexpr uint16_t UNREGISTERED = 0;  // the kind index of classes that register none
}  // namespace kind

namespace detail {

uint16_t NewKindIndex();

// The index of a registered kind: given out on first use, from 1.
template <class Kind>
uint16_t KindIndex() {
    static const uint16_t index = NewKindIndex();
    return index;
}

// Whether T replaces a hook of Component. A hook whose override cannot be named from here (a
// private override) counts as replaced.
template <class T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
        return true;
    }
}
template <class T>
constexpr bool OverridesVisitUi() {
    if constexpr (requires { &T::VisitUi; }) {
        return !std::is_same_v<decltype(&T::VisitUi), void (Component::*)(UiVisit&)>;
    } else {
        return true;
    }
}
template <class T>
constexpr bool OverridesVisitWorld() {
    if constexpr (requires { &T::VisitWorld; }) {
        return !std::is_same_v<decltype(&T::VisitWorld), void (Component::*)(WorldVisit&)>;
    } else {
        return true;
    }
}

template <class T>
uint16_t KindIndexOf() {
    if constexpr (requires { typename T::RegisteredKind; }) {
        static_assert(std::is_base_of_v<typename T::RegisteredKind, T>,
                      "a kind is registered by its own class");
        return KindIndex<typename T::RegisteredKind>();
    } else {
        return kind::UNREGISTERED;
    }
}

template <class T>
constexpr bool KeepsList() {
    if constexpr (requires { T::LISTED; }) {
        return T::LISTED;
    } else {
        return true;
    }
}

template <class T>
constexpr uint8_t HooksOf() {
    return static_cast<uint8_t>((OverridesUpdate<T>() ? kind::UPDATE : 0) |
                                (OverridesVisitUi<T>() ? kind::UI : 0) |
                                (OverridesVisitWorld<T>() ? kind::WORLD : 0));
}

}  // namespace detail

// What the engine knows of a component's class.
struct ComponentKind {
    uint16_t Index = kind::UNREGISTERED;
    uint8_t Hooks = 0;
    bool Listed = false;

    template <class T>
    static ComponentKind Of() {
        const uint16_t index = detail::KindIndexOf<T>();
        return ComponentKind{index, detail::HooksOf<T>(),
                             index != kind::UNREGISTERED && detail::KeepsList<T>()};
    }
};

}  // namespace engine
