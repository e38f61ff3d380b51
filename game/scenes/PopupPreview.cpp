/*
 * Waits for a named scene, then opens one popup there with made-up or current data. OpenWhenReady
 * creates a node that outlives scene loads and stores both names on its component; Update then
 * watches the active scene, checks that the popup is registered and shows it with what Fill
 * returns. The static outcome starts as Waiting and ends as Shown or Missing, which also stops
 * Update from trying again. The end popups get their answers from this component, which passes
 * them on to Game and SceneManager.
 */
#include "game/scenes/PopupPreview.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenes/SceneRegistry.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneManager.h"
#include "game/managers/SceneNames.h"
#include "game/menus/avatar/AvatarSelectPopupData.h"
#include "game/menus/popups/InfoPopupData.h"
#include "game/menus/settings/SettingsPopupData.h"
#include "game/play/Game.h"
#include "game/table/popups/HiddenCardsPopupData.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"

namespace scenes {

namespace {

// Keep this in step with Fill: a name added here without a test of its own there would be given
// the hidden cards' data.
constexpr PopupName FILLABLE[] = {PopupName::GameWonPopup,      PopupName::GameLostPopup,
                                  PopupName::ConfirmPopup,      PopupName::InfoPopup,
                                  PopupName::HiddenCardsPopup,  PopupName::ShopPopup,
                                  PopupName::AvatarSelectPopup, PopupName::SettingsPopup};

// Sizes are compared first, so std::equal cannot read past the end of b. The casts are needed
// because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A match that ended just now: the winner a little past the end score, the loser well short.
constexpr int WINNER_MARGIN = 9;
// Index of the winner's and loser's pişti counts, whichever side the user is on.
constexpr int WINNER_PISTI = 3;
constexpr int LOSER_PISTI = 1;
constexpr int DEFAULT_END_SCORE = 151;

// Takes the end score of the user's chosen game type, and falls back to 151 when the settings
// manager, the game data or the type is absent.
int EndScore() {
    const auto& settings = DataManagers::Instance().SettingsDataManager;
    const auto game = settings ? settings->GetUserGameSettingData() : nullptr;
    return game && game->GameType ? game->GameType->EndScore : DEFAULT_END_SCORE;
}

// A copy of the player's record with the given figures: the match on the table keeps its own.
std::shared_ptr<PlayerData> WithFigures(PlayerId id, int total, int pisti) {
    const auto& players = DataManagers::Instance().PlayerDataManager;
    const std::shared_ptr<PlayerData> found =
        players ? players->GetPlayerData(static_cast<int>(id)) : nullptr;
    // With no stored record a default PlayerData stands in, so the result is never null. The score
    // object is then replaced, not edited, so nothing is written through to the original's score.
    auto player = found ? std::make_shared<PlayerData>(*found) : std::make_shared<PlayerData>();
    player->ScoreVm = std::make_shared<PlayerScoreVM>(total, pisti, 0);
    return player;
}

}  // namespace

bool PopupPreview::CanFill(std::string_view popupName) {
    return std::any_of(std::begin(FILLABLE), std::end(FILLABLE),
                       [popupName](PopupName name) { return SameName(ToString(name), popupName); });
}

std::string PopupPreview::FillableNames() {
    std::string names;
    // The separator goes before each name but the first, giving "GameWonPopup, GameLostPopup, ..."
    // with no comma at the end.
    for (PopupName name : FILLABLE) names += (names.empty() ? "" : ", ") + ToString(name);
    return names;
}

void PopupPreview::OpenWhenReady(std::string sceneName, std::string popupName) {
    engine::Node* node = engine::Node::Create("PopupPreview");
    // The scene may come after a splash that replaces the one active now.
    node->KeepAcrossLoads();
    PopupPreview* preview = node->AddComponent<PopupPreview>();
    preview->_sceneName = std::move(sceneName);
    preview->_popupName = std::move(popupName);
    // The outcome is one value for the whole class, and Update does nothing until it is Waiting.
    _outcome = Outcome::Waiting;
}

void PopupPreview::Update() {
    if (_outcome != Outcome::Waiting || engine::Scenes::ActiveName() != _sceneName) return;
    // One frame after the scene appears: its managers have started by then.
    if (!_sceneSeen) {
        // The first Update in the scene only sets this flag; the next one opens the popup.
        _sceneSeen = true;
        return;
    }
    PopupManager* popups = PopupManager::Instance();
    // A missing manager counts the same as an unregistered popup. There is one attempt: Missing
    // ends the waiting.
    if (!popups || !popups->GetRegisterData(_popupName)) {
        engine::Log::Error("[PopupPreview] The scene {} has no popup {}", _sceneName, _popupName);
        _outcome = Outcome::Missing;
        return;
    }
    popups->Show(_popupName, Fill(_popupName));
    _outcome = Outcome::Shown;
}

// Names are matched without regard to case. HiddenCardsPopup is the one name in FILLABLE without a
// test, so it reaches the last return, as would any unknown name. A null result means the popup is
// shown without data.
std::shared_ptr<korbit::ui::core::NUIData> PopupPreview::Fill(std::string_view popupName) {
    if (SameName(popupName, ToString(PopupName::GameWonPopup))) return FinishedMatch(true);
    if (SameName(popupName, ToString(PopupName::GameLostPopup))) return FinishedMatch(false);
    if (SameName(popupName, ToString(PopupName::ConfirmPopup)))
        return Game::BackKeyQuestion(_sceneName, Game::Instance());
    if (SameName(popupName, ToString(PopupName::InfoPopup)))
        return std::make_shared<InfoPopupData>("A lone card taken by its rank is a pişti: 10 points!");
    // The shop shows the user's own state; the avatar choice's answers are the board's, so the
    // preview's record leaves them unheard.
    if (SameName(popupName, ToString(PopupName::ShopPopup))) return nullptr;
    if (SameName(popupName, ToString(PopupName::AvatarSelectPopup)))
        return std::make_shared<AvatarSelectPopupData>();
    // Any scene other than Game gets the settings as the start menu shows them.
    if (SameName(popupName, ToString(PopupName::SettingsPopup)))
        return std::make_shared<SettingsPopupData>(
            _sceneName == ToString(SceneNames::Game) ? SceneNames::Game : SceneNames::Start);
    // Three face-down cards of the first deal: the ten of diamonds and the two of clubs count.
    return std::make_shared<HiddenCardsPopupData>(
        nullptr, "= 5", std::vector<std::string>{"diamond_10", "spade_7", "club_2"}, this, nullptr);
}

std::shared_ptr<GameEndPopupData> PopupPreview::FinishedMatch(bool userWon) {
    const int end = EndScore();
    // With an end score of 151 the winner has 160 and the loser 302 / 3 = 100, rounded down.
    // Multiplying before dividing matters, since 2 / 3 alone is 0 in integers.
    const int winner = end + WINNER_MARGIN;
    const int loser = end * 2 / 3;
    std::shared_ptr<PlayerData> user =
        WithFigures(PlayerId::One, userWon ? winner : loser, userWon ? WINNER_PISTI : LOSER_PISTI);
    std::shared_ptr<PlayerData> opponent =
        WithFigures(PlayerId::Two, userWon ? loser : winner, userWon ? LOSER_PISTI : WINNER_PISTI);
    // The winner's record goes first and the loser's second, whoever the user is. The answers are
    // member functions bound to this component, so it must still exist when a button is pressed.
    return std::make_shared<GameEndPopupData>(userWon ? user : opponent, userWon ? opponent : user, this,
                                              &PopupPreview::OnRestartGame, &PopupPreview::OnGotoHome,
                                              nullptr);
}

void PopupPreview::OnRestartGame(const std::shared_ptr<GameEndPopupData>& popupData) {
    (void)popupData;
    // Without a Game the press does nothing.
    if (Game* game = Game::Instance()) game->StartNewGame();
}

void PopupPreview::OnGotoHome(const std::shared_ptr<GameEndPopupData>& popupData) {
    (void)popupData;
    // The preview's node survives this load, but the outcome is no longer Waiting, so the popup
    // does not open again.
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadStart();
}

}  // namespace scenes
