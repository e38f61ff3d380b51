// The game screen's canvas: the two players' boards beside the centre pile, the deck counter on
// the deck, the centre pile's points, and the popup layer.
#include "engine/ui/RectTransform.h"
#include "game/data/player/PlayerData.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/SettingsParts.h"
#include "game/scenes/ShopParts.h"
#include "game/scenes/UiParts.h"
#include "game/table/ThemeManager.h"
#include "game/ui/UIName.h"

using engine::Node;
using engine::Vector2;

namespace scenes {

namespace {

// The boards fill the strip right of the centre pile, between the lowest corner of the computer
// player's fanned hand and the highest corner of the user's, so no card ever lies beneath them.
constexpr Vector2 BOARD_SIZE{150, 190};
constexpr float BOARD_X = 275;
constexpr float OPPONENT_BOARD_Y = 137;
constexpr float USER_BOARD_Y = -87;
constexpr Vector2 POPUP_CARD{150, 210};
// The turn frames reach TURN_GLOW beyond the panel; their corners are TURN_INSET.
constexpr float TURN_GLOW = 10;
constexpr float TURN_INSET = 30;
// The deck's visible half spans the card's height about DECK_Y; its medallion covers the middle
// 112 units, so the counter sits in the lower quarter.
constexpr Vector2 DECK_COUNTER_POSITION{-316, 160};
constexpr Vector2 DECK_COUNTER_SIZE{72, 48};

std::shared_ptr<engine::Sprite> CardBack() {
    const ThemeManager* themes = ThemeManager::Instance();
    return themes ? themes->GetBoardSprite(ThemeBoardSprite::CardBg) : nullptr;
}

engine::Image* AddSlicedImage(Node* parent, const char* name, std::string_view path, float inset,
                              Vector2 size) {
    engine::Image* image = AddImage(parent, name, SlicedSprite(path, inset), {0, 0}, size);
    image->Type = engine::Image::DrawType::Sliced;
    return image;
}

// A board reads top to bottom: avatar, name, total, then pistis and collected cards. The panel
// whose player is to play wears a glowing gold frame; the other a quiet outline. Only the user's
// board (withAvatarButton) lets its avatar be pressed to choose another.
BoardView* BuildBoard(Node* parent, const char* name, Vector2 position, bool withAvatarButton) {
    Node* node = UiNode(parent, name, position, BOARD_SIZE);
    BoardView* board = node->AddComponent<BoardView>();
    board->ImgBg = AddImage(node, "Bg", nullptr, {0, 0}, BOARD_SIZE, PANEL);

    BoardViewStateView* state = UiNode(node, "State", {0, 0}, BOARD_SIZE)->AddComponent<BoardViewStateView>();
    const Vector2 glowSize = BOARD_SIZE + Vector2(2 * TURN_GLOW, 2 * TURN_GLOW);
    state->ImgPlay =
        AddSlicedImage(state->GetNode(), "Play", "sprites/table/board_turn_play", TURN_INSET, glowSize);
    state->ImgWait =
        AddSlicedImage(state->GetNode(), "Wait", "sprites/table/board_turn_wait", TURN_INSET, glowSize);
    state->ImgPlay->GetNode()->SetActive(false);
    board->StateView = state;

    BoardViewInfoAvatarView* avatar =
        UiNode(node, "Avatar", {0, 44}, {BOARD_SIZE.X, 96})->AddComponent<BoardViewInfoAvatarView>();
    Node* avatarNode = avatar->GetNode();
    avatar->ImgAvatar = AddImage(avatarNode, "Picture", nullptr, {0, 12}, {60, 60});
    avatar->ImgAvatarBg =
        AddImage(avatarNode, "Ring", PictureSprite("sprites/table/avatar_ring"), {0, 12}, {68, 68});
    if (withAvatarButton) {
        // The ring is the button: pressing the avatar opens the avatar choice.
        avatar->ImgAvatarBg->SetRaycastTarget(true);
        avatar->BtnAvatar = avatar->ImgAvatarBg->GetNode()->AddComponent<engine::Button>();
        AddImage(avatar->ImgAvatarBg->GetNode(), "Badge", PictureSprite("sprites/icons/icon_avatar_brown"),
                 {24, -24}, {24, 24});
    }
    avatar->TxtName = AddLabel(avatarNode, "Name", "", {0, -34}, {BOARD_SIZE.X - 8, 24}, 17, CREAM, true);
    board->AvatarView = avatar;

    BoardViewInfoScoreView* score =
        UiNode(node, "Score", {0, -52}, {BOARD_SIZE.X, 86})->AddComponent<BoardViewInfoScoreView>();
    Node* scoreNode = score->GetNode();
    score->TxtTotalScore = AddLabel(scoreNode, "Total", "0", {0, 22}, {BOARD_SIZE.X, 40}, 36, CREAM, true);
    AddLabel(scoreNode, "PistiCaption", "PİŞTİ", {-36, -8}, {70, 18}, 13, CREAM);
    score->TxtPisti = AddLabel(scoreNode, "Pisti", "0", {-36, -28}, {70, 26}, 20, CREAM, true);
    score->IconCollectedCards = AddImage(
        scoreNode, "CardsIcon", PictureSprite("sprites/table/icon_collected_cards"), {36, -7}, {26, 20});
    score->TxtCollectedCards = AddLabel(scoreNode, "Cards", "-", {36, -28}, {70, 26}, 20, CREAM, true);
    board->ScoreView = score;
    return board;
}

DeckView* BuildDeckView(Node* parent) {
    // On the visible half of the deck at the left edge, below the card back's medallion, so
    // that no suit of the medallion reads as part of the number.
    Node* node = UiNode(parent, "DeckView", DECK_COUNTER_POSITION, DECK_COUNTER_SIZE);
    DeckView* view = node->AddComponent<DeckView>();
    view->ImgBg =
        AddImage(node, "Bg", PictureSprite("sprites/table/deck_counter"), {0, 0}, DECK_COUNTER_SIZE);
    view->TxtCount = AddLabel(node, "Count", "52", {0, 1}, DECK_COUNTER_SIZE, 26, CREAM, true);
    node->SetActive(false);
    return view;
}

BoardScoreView* BuildBoardScoreView(Node* parent) {
    Node* node = UiNode(parent, "BoardScoreView", {-286, -30}, {120, 56});
    BoardScoreView* view = node->AddComponent<BoardScoreView>();
    AddImage(node, "Bg", nullptr, {0, 0}, {120, 56}, PANEL);
    view->ImgCards = AddImage(node, "Cards", CardBack(), {-34, 0}, {28, 40});
    view->TxtValue = AddLabel(node, "Value", "0", {14, 0}, {70, 50}, 30, GOLD, true);
    view->ImgCards->GetNode()->SetActive(false);
    node->SetActive(false);
    return view;
}

HiddenCardsPopup* BuildHiddenCardsPopup(Node* parent) {
    const Vector2 size{600, 560};
    Node* node = UiNode(parent, "HiddenCardsPopup", {0, 0}, size);
    HiddenCardsPopup* popup = node->AddComponent<HiddenCardsPopup>();
    AddPanel(node, "Bg", {0, 0}, size);
    AddLabel(node, "Title", "Hidden cards", {0, 220}, {520, 60}, 40, BROWN, true);
    for (int i = 0; i < 3; ++i) {
        popup->ImgCardList.emplace_back(AddImage(node, "Card_" + std::to_string(i), CardBack(),
                                                 {static_cast<float>(i - 1) * 175, 40}, POPUP_CARD));
    }
    popup->TxtHeader = AddLabel(node, "Header", "", {0, -118}, {520, 60}, 44, BROWN, true);
    popup->BtnOk = AddButton(node, "BtnOk", "OK", {0, -205}, {220, 76});
    node->SetActive(false);
    return popup;
}

GameEndPopupPlayerView* BuildPlayerColumn(Node* parent, const char* name, float x) {
    Node* node = UiNode(parent, name, {x, 60}, {260, 360});
    GameEndPopupPlayerView* view = node->AddComponent<GameEndPopupPlayerView>();
    view->ImgAvatar = AddImage(node, "Avatar", nullptr, {0, 100}, {150, 150});
    view->TxtName = AddLabel(node, "Name", "", {0, 2}, {250, 40}, 28, BROWN, true);
    view->TxtTotalScore = AddLabel(node, "Total", "0", {0, -58}, {250, 70}, 60, BROWN, true);
    AddLabel(node, "PistiCaption", "PİŞTİ", {-30, -120}, {100, 34}, 22, BROWN);
    view->TxtPisti = AddLabel(node, "Pisti", "0", {40, -120}, {60, 34}, 28, BROWN, true);
    return view;
}

template <class Popup>
Popup* BuildGameEndPopup(Node* parent, const char* name) {
    const Vector2 size{660, 720};
    Node* node = UiNode(parent, name, {0, 0}, size);
    Popup* popup = node->AddComponent<Popup>();
    AddPanel(node, "Bg", {0, 0}, size);
    if constexpr (std::is_same_v<Popup, GameWonPopup>) {
        engine::Image* shine =
            AddImage(node, "Shine", PictureSprite("sprites/table/shine"), {-150, 160}, {300, 300});
        shine->GetNode()->SetActive(false);
        popup->Shine = shine->GetNode();
    }
    popup->TxtHeader = AddLabel(node, "Header", "", {0, 300}, {600, 70}, 52, BROWN, true);
    popup->PlayerViewWon = BuildPlayerColumn(node, "PlayerViewWon", -150);
    popup->PlayerViewLost = BuildPlayerColumn(node, "PlayerViewLost", 150);
    popup->BtnRestart = AddButton(node, "BtnRestart", "Play Again", {-150, -280}, {270, 86});
    popup->TxtBtnRestart =
        popup->BtnRestart->GetNode()->FindChild("Text")->template GetComponent<engine::Label>();
    popup->BtnHome = AddButton(node, "BtnHome", "Home", {150, -280}, {270, 86});
    popup->TxtBtnHome = popup->BtnHome->GetNode()->FindChild("Text")->template GetComponent<engine::Label>();
    node->SetActive(false);
    return popup;
}

}  // namespace

GameUi BuildGameUi() {
    GameUi ui;
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    ui.Canvas = canvas;
    Node* root = canvas->GetNode();

    // Boards sit right of the centre pile: the computer player's above, the user's below.
    ui.OpponentBoard = BuildBoard(root, "PlayerBoardView_2", {BOARD_X, OPPONENT_BOARD_Y}, false);
    ui.UserBoard = BuildBoard(root, "PlayerBoardView_1", {BOARD_X, USER_BOARD_Y}, true);
    ui.DeckView = BuildDeckView(root);
    ui.BoardScoreView = BuildBoardScoreView(root);

    // On the canvas so that it shows over the boards too; it grows from the centre pile.
    engine::Image* banner = AddImage(root, "AnimPisti", PictureSprite("sprites/table/pisti_banner"),
                                     {0, scenes::CENTER_Y * 100}, {500, 180});
    banner->GetNode()->SetActive(false);
    ui.PistiBanner = banner->GetNode();

    BuildSettingsPanel(root);

    ::ViewManager* views = UiNode(root, "ViewManager", {0, 0}, {0, 0})->AddComponent<::ViewManager>();
    views->Canvas = canvas;
    views->RegisterDataList.push_back(Registration(ui.DeckView.Get()));
    views->RegisterDataList.push_back(Registration(ui.BoardScoreView.Get(), true));
    ui.ViewManager = views;

    // The end and hidden-cards popups; the general dialogs come after them, so a question is
    // drawn above any of them.
    ui.PopupManager = BuildPopupLayer(
        canvas, {{"GameWonPopup",
                  [](Node* popups) { return BuildGameEndPopup<GameWonPopup>(popups, "GameWonPopup"); }},
                 {"GameLostPopup",
                  [](Node* popups) { return BuildGameEndPopup<GameLostPopup>(popups, "GameLostPopup"); }},
                 {"HiddenCardsPopup", BuildHiddenCardsPopup},
                 {"AvatarSelectPopup", BuildAvatarSelectPopup},
                 {"SettingsPopup", BuildSettingsPopup}});
    return ui;
}

}  // namespace scenes
