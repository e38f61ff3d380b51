// The names under which game code asks for views and popups; the text of an enumerator must
// equal, letter case ignored, the node name of the registered element.
#pragma once

#include <cstdint>
#include <string>

enum class ViewName : int32_t { DeckView = 1, BoardScoreView = 2 };

enum class PopupName : int32_t {
    GameWonPopup = 1,
    GameLostPopup = 2,
    ConfirmPopup = 3,
    SettingsPopup = 4,
    ShopPopup = 5,
    AvatarSelectPopup = 6,
    InfoPopup = 7,
    HiddenCardsPopup = 8,
    BannerZorvaPopup = 9,
};

std::string ToString(ViewName name);
std::string ToString(PopupName name);
