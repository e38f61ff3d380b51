// The game screen's canvas: the two players' boards beside the centre pile, the deck counter on
// the deck, the centre pile's points, and the popup layer.
#include "engine/ui/RectTransform.h"
#include "game/data/player/PlayerData.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/UiParts.h"
#include "game/table/ThemeManager.h"
#include "game/ui/UIName.h"
#include "korbit/assets/NAsset.h"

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

std::shared_ptr<engine::Sprite> CardBack() {
    const ThemeManager* themes = ThemeManager::Instance();
    return themes ? themes->GetBoardSprite(ThemeBoardSprite::CardBg) : nullptr;
}

// A board reads top to bottom: turn marker, avatar, name, total, then pistis and collected cards.
BoardView* BuildBoard(Node* parent, const char* name, Vector2 position) {
    Node* node = UiNode(parent, name, position, BOARD_SIZE);
    BoardView* board = node->AddComponent<BoardView>();
    board->ImgBg = AddImage(node, "Bg", nullptr, {0, 0}, BOARD_SIZE, PANEL);

    BoardViewStateView* state = UiNode(node, "State", {0, 0}, BOARD_SIZE)->AddComponent<BoardViewStateView>();
    state->ImgPlay = AddImage(state->GetNode(), "Play", nullptr, {0, BOARD_SIZE.Y / 2 - 4}, {BOARD_SIZE.X, 8}, GOLD);
    state->ImgWait = AddImage(state->GetNode(), "Wait", nullptr, {0, BOARD_SIZE.Y / 2 - 4}, {BOARD_SIZE.X, 8},
                              engine::Color(1, 1, 1, 0.15f));
    state->ImgPlay->GetNode()->SetActive(false);
    board->StateView = state;

    BoardViewInfoAvatarView* avatar = UiNode(node, "Avatar", {0, 44}, {BOARD_SIZE.X, 96})
                                          ->AddComponent<BoardViewInfoAvatarView>();
    avatar->ImgAvatar = AddImage(avatar->GetNode(), "Picture", nullptr, {0, 12}, {60, 60});
    avatar->TxtName = AddLabel(avatar->GetNode(), "Name", "", {0, -34}, {BOARD_SIZE.X - 8, 24}, 17, CREAM, true);
    board->AvatarView = avatar;

    BoardViewInfoScoreView* score = UiNode(node, "Score", {0, -52}, {BOARD_SIZE.X, 86})
                                        ->AddComponent<BoardViewInfoScoreView>();
    Node* scoreNode = score->GetNode();
    score->TxtTotalScore = AddLabel(scoreNode, "Total", "0", {0, 22}, {BOARD_SIZE.X, 40}, 36, CREAM, true);
    AddLabel(scoreNode, "PistiCaption", "PİŞTİ", {-36, -8}, {70, 18}, 13, CREAM);
    score->TxtPisti = AddLabel(scoreNode, "Pisti", "0", {-36, -28}, {70, 26}, 20, CREAM, true);
    score->IconCollectedCards = AddImage(scoreNode, "CardsIcon", CardBack(), {36, -8}, {13, 18});
    score->TxtCollectedCards = AddLabel(scoreNode, "Cards", "-", {36, -28}, {70, 26}, 20, CREAM, true);
    board->ScoreView = score;
    return board;
}

DeckView* BuildDeckView(Node* parent) {
    // On the visible half of the deck at the left edge.
    Node* node = UiNode(parent, "DeckView", {-318, 250}, {64, 44});
    DeckView* view = node->AddComponent<DeckView>();
    view->ImgBg = AddImage(node, "Bg", nullptr, {0, 0}, {64, 44}, engine::Color(0, 0, 0, 0.6f));
    view->TxtCount = AddLabel(node, "Count", "52", {0, 0}, {64, 44}, 26, CREAM, true);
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
        engine::Image* shine = AddImage(node, "Shine", korbit::assets::NAsset::GetSpriteFromPath("sprites/table/shine"),
                                        {-150, 160}, {300, 300});
        shine->GetNode()->SetActive(false);
        popup->Shine = shine->GetNode();
    }
    popup->TxtHeader = AddLabel(node, "Header", "", {0, 300}, {600, 70}, 52, BROWN, true);
    popup->PlayerViewWon = BuildPlayerColumn(node, "PlayerViewWon", -150);
    popup->PlayerViewLost = BuildPlayerColumn(node, "PlayerViewLost", 150);
    popup->BtnRestart = AddButton(node, "BtnRestart", "Play Again", {-150, -280}, {270, 86});
    popup->TxtBtnRestart = popup->BtnRestart->GetNode()->FindChild("Text")->template GetComponent<engine::Label>();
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
    ui.OpponentBoard = BuildBoard(root, "PlayerBoardView_2", {BOARD_X, OPPONENT_BOARD_Y});
    ui.UserBoard = BuildBoard(root, "PlayerBoardView_1", {BOARD_X, USER_BOARD_Y});
    ui.DeckView = BuildDeckView(root);
    ui.BoardScoreView = BuildBoardScoreView(root);

    // On the canvas so that it shows over the boards too; it grows from the centre pile.
    engine::Image* banner = AddImage(root, "AnimPisti", korbit::assets::NAsset::GetSpriteFromPath("sprites/table/pisti_banner"),
                                     {0, scenes::CENTER_Y * 100}, {500, 180});
    banner->GetNode()->SetActive(false);
    ui.PistiBanner = banner->GetNode();

    ::ViewManager* views = UiNode(root, "ViewManager", {0, 0}, {0, 0})->AddComponent<::ViewManager>();
    views->Canvas = canvas;
    views->RegisterDataList.push_back(Registration(ui.DeckView.Get()));
    views->RegisterDataList.push_back(Registration(ui.BoardScoreView.Get(), true));
    ui.ViewManager = views;

    // The end and hidden-cards popups; the general dialogs come after them, so a question is
    // drawn above any of them.
    ui.PopupManager = BuildPopupLayer(canvas, [](Node* popups) -> std::vector<korbit::ui::core::NUI*> {
        return {BuildGameEndPopup<GameWonPopup>(popups, "GameWonPopup"),
                BuildGameEndPopup<GameLostPopup>(popups, "GameLostPopup"), BuildHiddenCardsPopup(popups)};
    });
    return ui;
}

}  // namespace scenes
