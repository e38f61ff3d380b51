// The pictures of the table that depend on data: every card face (loaded once) and the two board
// sprites of the selected theme (the card back and the board background), reloaded when the
// user selects another theme. Objects already drawn keep their sprites.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "game/data/card/CardData.h"
#include "game/data/theme/ThemeData.h"
#include "korbit/managers/NManager.h"

enum class ThemeBoardSprite : int32_t { CardBg = 0, Bg = 1 };

class ThemeManager : public korbit::managers::NManager {
public:
    static constexpr const char* CARD_BACK_PATH = "sprites\\_themes\\cards\\";
    static constexpr const char* BOARD_BG_PATH = "sprites\\_themes\\common\\board_bg_default";

    // The most recently created one; empty once it has been destroyed.
    static ThemeManager* Instance() { return _instance.Get(); }

    // Run once after the data managers have loaded.
    void Init();
    std::shared_ptr<engine::Sprite> GetBoardSprite(ThemeBoardSprite sprite) const;
    // Null for a name that is not a card of the catalogue.
    std::shared_ptr<engine::Sprite> GetCardSprite(std::string_view cardName) const;
    // The same sprite as for the card's name, found without making the name (a face is set on
    // every card dealt).
    std::shared_ptr<engine::Sprite> GetCardSprite(CardType type, int id) const;
    const std::shared_ptr<::UserThemeData>& UserThemeData() const { return _userThemeData; }

    void OnDestroy() override;

protected:
    void OnAwake() override { _instance = this; }

private:
    void UpdateSprites();
    void OnThemeSelect(std::shared_ptr<::UserThemeData> userThemeData);

    static inline engine::Ref<ThemeManager> _instance;
    std::map<ThemeBoardSprite, std::shared_ptr<engine::Sprite>> _themeBoardSprites;
    // Looked up by a name's view, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>, NameHash, std::equal_to<>>
        _themeCardSprites;
    // The catalogue's sprites of the four suits' ranks 1 to 13, by suit and rank.
    static constexpr int SUITS = 4;
    static constexpr int RANKS = 13;
    static int StandardIndex(CardType type, int id) {
        const int suit = static_cast<int>(type);
        return suit < 1 || suit > SUITS || id < 1 || id > RANKS ? -1 : (suit - 1) * RANKS + (id - 1);
    }
    std::array<std::shared_ptr<engine::Sprite>, SUITS * RANKS> _standardCardSprites;
    std::shared_ptr<::UserThemeData> _userThemeData;
    bool _subscribed = false;
};
