// The record of every yes-or-no question: the header picture, the question, the labels of the
// two answers and what each answer runs. The popup hands the record back in each answer, with
// Data, which the caller may fill with anything it wants to read there.
//
//   auto question = std::make_shared<ConfirmPopupData>(SpritePaths::ICON_QUESTION_BROWN, "Home?",
//       std::any(), "Yes", "No", this, &Game::OnReturnToHomeOK, nullptr);
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "korbit/ui/core/NUIData.h"

struct ConfirmPopupData;
using ConfirmPopupResultEvent = korbit::ui::core::NUIResultEvent<ConfirmPopupData>;
// A member of the owner that takes the answer; null for an answer nobody listens to.
template <class T>
using ConfirmPopupResultHandler = void (std::type_identity_t<T>::*)(const std::shared_ptr<ConfirmPopupData>&);

struct ConfirmPopupData : korbit::ui::core::NUIData {
    std::string ImgHeaderPath;
    std::string Message;
    std::any Data;
    std::string BtnOkText;
    std::string BtnCancelText;
    ConfirmPopupResultEvent OnConfirmOk;
    ConfirmPopupResultEvent OnConfirmCancel;

    ConfirmPopupData() = default;

    template <class T>
    ConfirmPopupData(T* owner, ConfirmPopupResultHandler<T> onConfirmOk,
                     ConfirmPopupResultHandler<T> onConfirmCancel) {
        korbit::ui::core::BindResult(OnConfirmOk, owner, onConfirmOk);
        korbit::ui::core::BindResult(OnConfirmCancel, owner, onConfirmCancel);
    }

    template <class T>
    ConfirmPopupData(std::string_view imgHeaderPath, std::string message, std::any data,
                     std::string btnOkText, std::string btnCancelText, T* owner,
                     ConfirmPopupResultHandler<T> onConfirmOk, ConfirmPopupResultHandler<T> onConfirmCancel)
        : ConfirmPopupData(owner, onConfirmOk, onConfirmCancel) {
        ImgHeaderPath = imgHeaderPath;
        Message = std::move(message);
        Data = std::move(data);
        BtnOkText = std::move(btnOkText);
        BtnCancelText = std::move(btnCancelText);
    }
};
