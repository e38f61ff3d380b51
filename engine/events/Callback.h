// One callback kept in a record that outlives a frame (an animation request, a popup's answers),
// bound to the engine object whose code it runs. The record holds the owner weakly: once the
// owner is destroyed, calling does nothing.
//
//   record->OnClose = {this, &GameManager::OnHiddenCardsPopupOK};
//   if (record->OnClose) record->OnClose(record);
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    // A member function of an engine object.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_base_of_v<Object, T> Callback(T* owner,
                                                                                                Method method)
        : _owner(owner) {
        if (owner) {
            _call = [method](Object* self, Args... args) {
                (static_cast<T*>(self)->*method)(std::forward<Args>(args)...);
            };
        }
    }
    // Any function, run only while its engine-object owner is there.
    Callback(Object* owner, std::function<void(Args...)> function) : _owner(owner) {
        if (owner && function) {
            _call = [function = std::move(function)](Object*, Args... args) {
                function(std::forward<Args>(args)...);
            };
        }
    }

    // Set and its owner still there.
    explicit operator bool() const { return _call && _owner.Get() != nullptr; }
    void operator()(Args... args) const {
        if (Object* owner = _owner.Get(); owner && _call) _call(owner, std::forward<Args>(args)...);
    }

private:
    Ref<Object> _owner;
    std::function<void(Object*, Args...)> _call;
};

}  // namespace engine
