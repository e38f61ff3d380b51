// The table: camera, background, the four holders with the deck's cover and base, the card
// template, the capture container, the pisti banner, and the managers that play on it.
#include "engine/scenes/SceneRegistry.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "game/data/Config.h"
#include "game/managers/SceneNames.h"
#include "game/play/CardHolders.h"
#include "game/play/CardManager.h"
#include "game/play/Game.h"
#include "game/play/GameManager.h"
#include "game/scenes/DesktopParts.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/Scenes.h"
#include "game/table/CardAnimationManager.h"
#include "game/table/ThemeManager.h"
#include "game/table/views/BoardBgView.h"

using engine::Node;
using engine::Vector3;

namespace scenes {

namespace {

// Drawing orders: the table beneath everything, the deck's base and cover beneath the cards
// (which take 1 and up as they land).
constexpr int ORDER_BOARD = -100;
// One below the cover, so the shadow is drawn beneath it.
constexpr int ORDER_DECK_STYLE = -3;
constexpr int ORDER_DECK_COVER = -2;
// Smaller z is nearer: the hands' slots run from -1 to -4, so the table lies behind them.
constexpr float BOARD_DEPTH = 10;

// Null when there is no ThemeManager; the card template then sizes its collider from CARD_SIZE.
std::shared_ptr<engine::Sprite> CardBack() {
    const ThemeManager* themes = ThemeManager::Instance();
    return themes ? themes->GetBoardSprite(ThemeBoardSprite::CardBg) : nullptr;
}

// The four layers share one depth, so their orders tell them apart: -100 for the background, -99
// and -98 for the lines, -97 for the shadow.
engine::Ref<BoardBgView> BuildBoard() {
    Node* node = Node::Create("BoardBgView");
    BoardBgView* view = node->AddComponent<BoardBgView>();
    view->ImgBg = AddSprite(node, "Bg", nullptr, Vector3(0, 0, BOARD_DEPTH), ORDER_BOARD);
    // The loop below indexes ImgLines 0 and 1, so both lines have to be added before it runs.
    view->ImgLines.emplace_back(AddSprite(node, "Lines_0",
                                          PictureSprite("sprites/_themes/common/board_lines_0"),
                                          Vector3(0, 0, BOARD_DEPTH), ORDER_BOARD + 1));
    view->ImgLines.emplace_back(AddSprite(node, "Lines_1",
                                          PictureSprite("sprites/_themes/common/board_lines_1"),
                                          Vector3(0, 0, BOARD_DEPTH), ORDER_BOARD + 2));
    view->ImgShadow = AddSprite(node, "Shadow", PictureSprite("sprites/_themes/common/board_shadow"),
                                Vector3(0, 0, BOARD_DEPTH), ORDER_BOARD + 3);
    // A window wider or taller than the table's 9:16 shows the table around it.
    for (engine::SpriteRenderer* layer :
         {view->ImgBg.Get(), view->ImgLines[0].Get(), view->ImgLines[1].Get(), view->ImgShadow.Get()})
        layer->FillWindow = true;
    return view;
}

// PlayerId and CenterPoint must be set before the holder's OnStart, which takes the fan's height
// from the marker and makes no slots while PlayerId is NONE.
PlayerCardHolder* BuildHand(Node* parent, const char* name, PlayerId player, float y) {
    Node* node = Node::Create(name, parent);
    node->SetPosition(Vector3(0, y, 0));
    PlayerCardHolder* hand = node->AddComponent<PlayerCardHolder>();
    hand->PlayerId = player;
    hand->CenterPoint = node->CreateChild("CenterPoint");
    return hand;
}

CardHolders* BuildHolders(float visibleWidth) {
    Node* node = Node::Create("CardHolders");
    CardHolders* holders = node->AddComponent<CardHolders>();

    Node* style = Node::Create("DeckHolderStyle", node);
    ::DeckHolderStyle* deckStyle = style->AddComponent<::DeckHolderStyle>();
    // A soft shadow under the deck, cut from the card back.
    deckStyle->SrBg = AddSprite(style, "Bg", CardBack(), Vector3(0.06f, -0.08f, 0), ORDER_DECK_STYLE);
    deckStyle->SrBg->SetColor(engine::Color(0, 0, 0, 0.35f));
    // A back 1.8 wide grows to 1.872; with the 0.06 shift it reaches 0.096 past a card's right
    // edge and stops 0.024 short of its left one.
    deckStyle->SrBg->GetNode()->SetLocalScale(Vector3(1.04f, 1.04f, 1));
    holders->DeckHolderStyle = deckStyle;

    Node* deckNode = Node::Create("Deck", node);
    // With 7.2 units visible and a card 1.8 wide, x is -3.6 - 0.9 = -4.5, which puts the card's
    // right edge on the screen's left edge.
    deckNode->SetPosition(Vector3(-visibleWidth / 2 - CARD_SIZE.X / 2, Config::DECK_Y, 0));
    DeckHolder* deck = deckNode->AddComponent<DeckHolder>();
    engine::SpriteRenderer* cover = AddSprite(deckNode, "Cover", nullptr, Vector3(0, 0, 0), ORDER_DECK_COVER);
    // The holder gets the same cover twice, as a node and as its renderer.
    deck->Cover = cover->GetNode();
    deck->CoverSr = cover;
    holders->Deck = deck;

    Node* center = Node::Create("Center", node);
    center->SetPosition(Vector3(0, CENTER_Y, 0));
    holders->Center = center->AddComponent<CenterCardHolder>();

    holders->Player_1 = BuildHand(node, "Player_1", PlayerId::One, USER_HAND_Y);
    holders->Player_2 = BuildHand(node, "Player_2", PlayerId::Two, OPPONENT_HAND_Y);
    return holders;
}

::CardManager* BuildCardManager() {
    std::shared_ptr<const engine::Sprite> back = CardBack();
    engine::Vector2 size = CARD_SIZE;
    // The collider follows the picture's real size, so the area that takes a press matches the
    // card that is seen.
    if (back) size = back->Size();
    Node* node = Node::Create("CardManager");
    ::CardManager* manager = node->AddComponent<::CardManager>();
    manager->TemplateBack = back;
    // The builder captures by value because it can run after this function's locals are gone.
    manager->CardTemplate = engine::Template<Card>("Card", [back, size](Node* root) {
        // The collider sits on the root and the faces are children, which lets UserHandControl
        // lift the faces without moving the area under the pointer.
        root->AddComponent<engine::BoxCollider2D>()->Size = size;
        Card* card = root->AddComponent<Card>();
        card->Front = AddSprite(root, "Front", nullptr, Vector3(0, 0, 0), 0);
        card->Back = AddSprite(root, "Back", back, Vector3(0, 0, 0), 0);
        return card;
    });
    return manager;
}

::CardAnimationManager* BuildCardAnimationManager() {
    Node* node = Node::Create("CardAnimationManager");
    ::CardAnimationManager* manager = node->AddComponent<::CardAnimationManager>();
    // The builder returns its root unchanged, so a container starts as an empty node.
    manager->CaptureContainerTemplate =
        engine::Template<Node>("CaptureContainer", [](Node* root) { return root; });
    return manager;
}

}  // namespace

void BuildGameScene() {
    // On true nothing of the table is built, so this check has to come before the first node is
    // created.
    if (EnterThroughSplash(ToString(SceneNames::Game))) return;
    CreateMainCamera();
    // 2 * 6.4 = 12.8 units high, times 720 / 1280, gives 7.2 units wide.
    const float visibleWidth =
        2 * CAMERA_SIZE * engine::Canvas::REFERENCE_WIDTH / engine::Canvas::REFERENCE_HEIGHT;
    engine::Ref<BoardBgView> board = BuildBoard();
    CardHolders* holders = BuildHolders(visibleWidth);
    ::CardManager* cards = BuildCardManager();
    ::CardAnimationManager* animations = BuildCardAnimationManager();
    const GameUi ui = BuildGameUi();
    // The deck counter lives on the canvas, which is built after the holders, so the two are
    // joined here.
    holders->Deck->DeckView = ui.DeckView;
    animations->AnimPisti = ui.PistiBanner;

    GameManager* game = Node::Create("GameManager")->AddComponent<GameManager>();
    game->CardManager = cards;
    game->CardAnimationManager = animations;
    game->DeckView = ui.DeckView;
    game->PlayerBoardView_1 = ui.UserBoard;
    game->PlayerBoardView_2 = ui.OpponentBoard;
    game->BoardBgView = board;
    game->BoardScoreView = ui.BoardScoreView;
    game->CardHolders = holders;
    // Comes after the manager has its holders, since the control reaches the user's cards through
    // game->CardHolders->Player_1.
    BuildUserHandControl(game);
}

}  // namespace scenes
