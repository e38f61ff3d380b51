// The record of the avatar selection popup: who hears OK (with the avatar chosen) and CANCEL (with
// none). Both are events bound to their subscribers, so an answer never reaches a subscriber that
// is gone; an event without subscribers is not raised.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/events/Event.h"
#include "game/data/avatar/AvatarData.h"
#include "korbit/ui/core/NUIData.h"

struct AvatarSelectPopupData;
using AvatarSelectPopupResultEvent =
    engine::Event<const std::shared_ptr<AvatarSelectPopupData>&, const std::shared_ptr<AvatarData>&>;

struct AvatarSelectPopupData : korbit::ui::core::NUIData {
    AvatarSelectPopupResultEvent OnConfirmOk;
    AvatarSelectPopupResultEvent OnConfirmCancel;

    AvatarSelectPopupData() = default;
    // Both answers handled by member functions of owner; nullptr leaves an answer unheard.
    template <class T, class Ok, class Cancel>
    AvatarSelectPopupData(T* owner, Ok onConfirmOk, Cancel onConfirmCancel) {
        SubscribeIfSet(OnConfirmOk, owner, onConfirmOk);
        SubscribeIfSet(OnConfirmCancel, owner, onConfirmCancel);
    }

private:
    template <class T, class Method>
    static void SubscribeIfSet(AvatarSelectPopupResultEvent& event, T* owner, Method method) {
        if constexpr (!std::is_null_pointer_v<Method>) {
            if (method) event.Subscribe(owner, method);
        }
    }
};
