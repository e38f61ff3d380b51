// The menus' scene parts: the splash of the first scene, the start menu with its statistics
// board, language switch and games-service buttons, and the game screen's settings button.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/data/language/LanguageData.h"
#include "game/menus/start/GoogleMenuView.h"
#include "game/menus/start/LanguageMenuView.h"
#include "game/menus/start/SettingsPanelView.h"
#include "game/menus/start/SplashView.h"
#include "game/menus/start/StartMenuView.h"

namespace scenes {

struct LanguageFlag {
    LanguageId Language;
    std::string_view SpriteName;  // under FLAGS_FOLDER, as the language catalogue names it
};

inline constexpr std::string_view FLAGS_FOLDER = "sprites/flags/";
inline constexpr std::array<LanguageFlag, 9> LANGUAGE_FLAGS{{{LanguageId::TR, "flag_tr"},
                                                             {LanguageId::EN, "flag_en"},
                                                             {LanguageId::DE, "flag_de"},
                                                             {LanguageId::SPN, "flag_es"},
                                                             {LanguageId::RUS, "flag_ru"},
                                                             {LanguageId::UKR, "flag_uk"},
                                                             {LanguageId::ARA, "flag_ar"},
                                                             {LanguageId::POL, "flag_pl"},
                                                             {LanguageId::ITA, "flag_it"}}};

// The splash over the whole canvas, fading in from transparent.
SplashView* BuildSplash(engine::Node* parent);

struct StartMenu {
    StartMenuView* Menu = nullptr;
    LanguageMenuView* Languages = nullptr;
    GoogleMenuView* GamesService = nullptr;
};
StartMenu BuildStartMenu(engine::Node* parent);

// The round settings button in the table's top-right corner, above the computer player's hand.
SettingsPanelView* BuildSettingsPanel(engine::Node* parent);

}  // namespace scenes
