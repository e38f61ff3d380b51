// The record of the info popup: a message and what its one button runs.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "korbit/ui/core/NUIData.h"

struct InfoPopupData;
using InfoPopupResultEvent = korbit::ui::core::NUIResultEvent<InfoPopupData>;
// A member of the owner that takes the acknowledgement.
template <class T>
using InfoPopupResultHandler = void (std::type_identity_t<T>::*)(const std::shared_ptr<InfoPopupData>&);

struct InfoPopupData : korbit::ui::core::NUIData {
    std::string Message;
    InfoPopupResultEvent OnInfoOk;

    InfoPopupData() = default;
    explicit InfoPopupData(std::string message) : Message(std::move(message)) {}
    template <class T>
    InfoPopupData(std::string message, T* owner, InfoPopupResultHandler<T> onInfoOk)
        : Message(std::move(message)) {
        korbit::ui::core::BindResult(OnInfoOk, owner, onInfoOk);
    }
};
