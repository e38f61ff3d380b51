// The record of the hidden cards popup: the capture paused for it, the header line, the names of
// the face-down cards taken, and what to run when the user presses OK (bound to its owner: the
// popup may outlive the table that asked).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/table/CardAnimationData.h"
#include "korbit/ui/core/NUIData.h"

struct HiddenCardsPopupData;
using HiddenCardsPopupEvent = korbit::ui::core::NUIResultEvent<HiddenCardsPopupData>;
template <class T>
using HiddenCardsPopupHandler =
    void (std::type_identity_t<T>::*)(const std::shared_ptr<HiddenCardsPopupData>&);

struct HiddenCardsPopupData : korbit::ui::core::NUIData {
    std::shared_ptr<CardCollectAnimationData> CollectAnimationData;
    std::string Header;
    std::vector<std::string> CardNames;
    HiddenCardsPopupEvent OnClosePopup;

    HiddenCardsPopupData() = default;
    template <class T>
    HiddenCardsPopupData(std::shared_ptr<CardCollectAnimationData> collectAnimationData, std::string header,
                         std::vector<std::string> cardNames, T* owner,
                         HiddenCardsPopupHandler<T> onClosePopup)
        : CollectAnimationData(std::move(collectAnimationData)),
          Header(std::move(header)),
          CardNames(std::move(cardNames)) {
        korbit::ui::core::BindResult(OnClosePopup, owner, onClosePopup);
    }
};
