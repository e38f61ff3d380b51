/*
 * Turns view and popup identifiers into the text that lookups such as PopupManager's Show take.
 * Neither switch has a default, so a compiler with the usual warnings can report an enumerator
 * added without a case.
 */
#include "game/ui/UIName.h"

std::string ToString(ViewName name) {
    switch (name) {
        case ViewName::DeckView:
            return "DeckView";
        case ViewName::BoardScoreView:
            return "BoardScoreView";
    }
    // Reached only by a value that has no enumerator, such as an integer cast to ViewName: 7 gives
    // "7".
    return std::to_string(static_cast<int>(name));
}

std::string ToString(PopupName name) {
    switch (name) {
        case PopupName::GameWonPopup:
            return "GameWonPopup";
        case PopupName::GameLostPopup:
            return "GameLostPopup";
        case PopupName::ConfirmPopup:
            return "ConfirmPopup";
        case PopupName::SettingsPopup:
            return "SettingsPopup";
        case PopupName::ShopPopup:
            return "ShopPopup";
        case PopupName::AvatarSelectPopup:
            return "AvatarSelectPopup";
        case PopupName::InfoPopup:
            return "InfoPopup";
        case PopupName::HiddenCardsPopup:
            return "HiddenCardsPopup";
        case PopupName::BannerZorvaPopup:
            return "BannerZorvaPopup";
    }
    return std::to_string(static_cast<int>(name));
}
