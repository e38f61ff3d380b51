// The record of the hidden cards popup: the capture paused for it, the header line, the names of
// the face-down cards taken, and what to run when the user presses OK (bound to its owner: the
// popup may outlive the table that asked).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Callback.h"
#include "game/table/CardAnimationData.h"
#include "korbit/ui/core/NUIData.h"

struct HiddenCardsPopupData;
using HiddenCardsPopupEvent = engine::Callback<const std::shared_ptr<HiddenCardsPopupData>&>;

struct HiddenCardsPopupData : korbit::ui::core::NUIData {
    std::shared_ptr<CardCollectAnimationData> CollectAnimationData;
    std::string Header;
    std::vector<std::string> CardNames;
    HiddenCardsPopupEvent OnClosePopup;

    HiddenCardsPopupData() = default;
    HiddenCardsPopupData(std::shared_ptr<CardCollectAnimationData> collectAnimationData, std::string header,
                         std::vector<std::string> cardNames, HiddenCardsPopupEvent onClosePopup)
        : CollectAnimationData(std::move(collectAnimationData)),
          Header(std::move(header)),
          CardNames(std::move(cardNames)),
          OnClosePopup(std::move(onClosePopup)) {}
};
