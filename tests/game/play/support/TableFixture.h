// The real application in the headless backend, booted through the splash into the game scene,
// with a fresh persistent folder and a seeded random source. Tests run it on the virtual clock,
// press cards through the engine's input, and can lay out the table as a case needs it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManagers.h"
#include "game/managers/SceneNames.h"
#include "game/play/Game.h"
#include "game/play/GameManager.h"
#include "game/scenes/Scenes.h"
#include "game/table/ThemeManager.h"
#include "game/table/popups/HiddenCardsPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIName.h"
#include "tests/support/StorageScopes.h"

// The rules' private steps, for tests that drive one of them directly.
struct GameManagerProbe {
    static bool AllowGameEnd(GameManager& game) { return game.AllowGameEnd(); }
    static void PlayAI(GameManager& game) { game.OnGamePlayAI(); }
    static Card* ChooseAICard(GameManager& game) { return game.ChooseCardForAI(); }
    static void SetLastTaker(GameManager& game, int player) { game._lastCardCollectedPlayer = player; }
    static void SetCurrentPlayer(GameManager& game, int player) { game.SetCurrentPlayer(player); }
    static bool AllowOnCardClick(GameManager& game, const Card* card) { return game.AllowOnCardClick(card); }
};

using StagedCard = std::pair<std::string, CardState>;

class TableFixture : public ::testing::Test {
protected:
    static constexpr int ONE = static_cast<int>(PlayerId::One);
    static constexpr int TWO = static_cast<int>(PlayerId::Two);

    explicit TableFixture(uint64_t seed = 7) : _seed(seed) {}

    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Random::Global().Seed(_seed);
        App = std::make_unique<engine::Headless>();
        App->SetRendering(false);
        scenes::RegisterScenes();
        Game::SetSceneAfterSplash(ToString(SceneNames::Game));
        engine::Scenes::Load(ToString(SceneNames::Init));
        ASSERT_TRUE(App->RunFast([this] { return FindGame(); }, 10)) << "the game scene did not appear";
    }

    void TearDown() override {
        App.reset();
        Game::SetSceneAfterSplash(ToString(SceneNames::Start));
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    }

    // Keeps a registration on one of the table's events for as long as the fixture lives.
    void Watch(engine::Subscription subscription) { _subscriptions.Add(std::move(subscription)); }

    // Checked: a missing piece stops the test run with a log line rather than crashing in it.
    GameManager& Rules() { return *_game; }
    CardHolders& Holders() { return *Rules().CardHolders; }
    CardAnimationManager& Animations() { return *Rules().CardAnimationManager; }
    PopupManager& Popups() { return Present(PopupManager::Instance()); }
    PlayerScoreVM& Score(int player) {
        return *Present(DataManagers::Instance().PlayerDataManager->GetPlayerData(player).get()).ScoreVm;
    }
    template <class T>
    static T& Present(T* object) {
        if (!object) {
            ADD_FAILURE() << "a piece of the table is missing";
            std::abort();
        }
        return *object;
    }
    double Now() const { return App->Now(); }

    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        return App->RunFast(done, maxSeconds);
    }
    // Until the user may play: his turn, nothing moving, no popup.
    bool RunToUserTurn(double maxSeconds = 30) {
        return RunUntil([this] { return UserMayPlay(); }, maxSeconds);
    }
    bool UserMayPlay() {
        return AwaitingUser && Animations().onMovingCardCount() == 0 && Popups().GetOpenCount() == 0;
    }
    bool RunUntilTurnEnds(double maxSeconds = 30) {
        const size_t turns = TurnStarts.size();
        return RunUntil([this, turns] { return TurnStarts.size() > turns; }, maxSeconds);
    }

    // A press on the card's centre, through the engine's input; dispatched by the next frame.
    void Press(const Card* card) {
        App->PressWorld(card->GetNode()->Position().XY());
        App->Step(0);
    }
    void PressButton(const engine::Node* button) {
        App->PressScreen(engine::Canvas::CanvasToScreen(button->Position().XY()));
        App->Step(0);
    }

    // The card of that name wherever it lies; the test stops if it is not on the table.
    Card* FindCard(const std::string& name) {
        for (Holder holder : {Holder::Deck, Holder::Center, Holder::Player_1, Holder::Player_2}) {
            for (const engine::Ref<Card>& card : Present(Holders().GetHolder(holder)).Cards()) {
                if (card->GetCardName() == name) return card.Get();
            }
        }
        return &Present<Card>(nullptr);
    }

    // Lays the table out as a case needs it: these cards in the centre (bottom first), these in
    // the hands, every other card back in the deck (face down, hidden), or gone with emptyDeck.
    void Stage(const std::vector<StagedCard>& center, const std::vector<std::string>& userHand,
               const std::vector<std::string>& opponentHand = {}, bool emptyDeck = false) {
        std::vector<Card*> all;
        for (Holder holder : {Holder::Deck, Holder::Center, Holder::Player_1, Holder::Player_2}) {
            CardList& cards = Present(Holders().GetHolder(holder)).Cards();
            for (const engine::Ref<Card>& card : cards) all.push_back(card.Get());
            cards.clear();
        }
        auto take = [&all](const std::string& name) {
            for (auto it = all.begin(); it != all.end(); ++it) {
                if ((*it)->GetCardName() != name) continue;
                Card* card = *it;
                all.erase(it);
                return card;
            }
            ADD_FAILURE() << "no card " << name;
            return &Present<Card>(nullptr);
        };
        CardHolder* centerHolder = &*Holders().Center;
        for (size_t i = 0; i < center.size(); ++i) {
            Card* card = take(center[i].first);
            Place(card, centerHolder, Holder::Center, center[i].second, centerHolder->GetNode()->Position());
            card->SetSortingOrder(static_cast<int>(i) + 1);
        }
        PlaceHand(&*Holders().Player_1, Holder::Player_1, CardState::Open, userHand, take);
        PlaceHand(&*Holders().Player_2, Holder::Player_2, CardState::Close, opponentHand, take);
        CardHolder* deck = &*Holders().Deck;
        for (Card* card : all) {
            if (emptyDeck) {
                card->GetNode()->Destroy();
                continue;
            }
            Place(card, deck, Holder::Deck, CardState::Close, deck->GetNode()->Position());
            card->SetVisible(false);
        }
        if (DeckView* view = Rules().DeckView.Get()) view->SetCount(deck->GetCount());
        Rules().RefreshBoardScoreView();
    }

    std::vector<std::string> Names(const CardList& cards) const {
        std::vector<std::string> names;
        for (const engine::Ref<Card>& card : cards) names.push_back(card->GetCardName());
        return names;
    }

    // The times a sound started, in order.
    std::vector<double> SoundTimes(const std::string& name) const {
        std::vector<double> times;
        for (const auto& played : App->Sounds().Played()) {
            if (played.Clip == "sounds/" + name) times.push_back(played.Time);
        }
        return times;
    }

    std::unique_ptr<engine::Headless> App;
    bool AwaitingUser = false;
    std::vector<std::pair<int, double>> TurnStarts;
    std::vector<std::pair<int, std::string>> Plays;
    std::vector<CaptureScore> Captures;
    std::vector<std::array<int, 4>> Majorities;
    std::vector<std::string> Order;  // "majority", "capture:<kind>", "round", "end" in event order
    std::vector<double> RoundStarts;
    int Winner = 0;

private:
    bool FindGame() {
        engine::Node* node = App->GetEngine().ActiveScene().Find("GameManager");
        GameManager* game = node ? node->GetComponent<GameManager>() : nullptr;
        if (!game) return false;
        _game = game;
        Watch(game->OnTurnStarted.Connect(this, &TableFixture::OnTurnStarted));
        Watch(game->OnCardPlayed.Connect(this, &TableFixture::OnCardPlayed));
        Watch(game->OnCaptureScored.Connect(this, &TableFixture::OnCaptureScored));
        Watch(game->OnMajorityDecided.Connect(this, &TableFixture::OnMajorityDecided));
        Watch(game->OnRoundFinished.Connect(this, &TableFixture::OnRoundFinished));
        Watch(game->OnMatchEnded.Connect(this, &TableFixture::OnMatchEnded));
        Watch(game->OnRoundDealt.Connect(this, &TableFixture::OnRoundDealt));
        return true;
    }
    void OnTurnStarted(int player) {
        TurnStarts.emplace_back(player, Now());
        AwaitingUser = player == ONE;
    }
    void OnCardPlayed(int player, Card* card) {
        Plays.emplace_back(player, card->GetCardName());
        if (player == ONE) AwaitingUser = false;
    }
    void OnCaptureScored(const CaptureScore& capture) {
        Captures.push_back(capture);
        Order.push_back("capture:" + ToString(capture.Kind));
    }
    void OnMajorityDecided(int player, int points, int c1, int c2) {
        Majorities.push_back({player, points, c1, c2});
        Order.push_back("majority");
    }
    void OnRoundFinished() { Order.push_back("round"); }
    void OnMatchEnded(int winner) {
        Winner = winner;
        Order.push_back("end");
    }
    void OnRoundDealt(int, const CardDataList&) { RoundStarts.push_back(Now()); }

    void Place(Card* card, CardHolder* holder, Holder id, CardState state, engine::Vector3 position) {
        holder->AddCard(card);
        card->Data->Holder = static_cast<int32_t>(id);
        card->Data->State = static_cast<int32_t>(state);
        card->SetState(state);
        card->SetVisible(true);
        card->GetNode()->SetParent(holder->GetNode(), true);
        card->GetNode()->SetPosition(position);
        card->GetNode()->SetAngle(0);
    }

    template <class Take>
    void PlaceHand(PlayerCardHolder* hand, Holder id, CardState state, const std::vector<std::string>& names,
                   Take& take) {
        const std::vector<CardTransform>& slots = hand->Slots(static_cast<int>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            Card* card = take(names[i]);
            const engine::Vector3 position =
                i < slots.size() ? slots[i].Position : hand->GetNode()->Position();
            Place(card, hand, id, state, position);
            if (i < slots.size()) card->GetNode()->SetRotation(slots[i].Rotation);
            card->SetSortingOrder(static_cast<int>(i) + 1);
        }
    }

    testing_support::PersistentScope _persistent;
    uint64_t _seed;
    engine::Ref<GameManager> _game;
    // The fixture's registrations on the table's events; they end with the fixture.
    engine::Subscriptions _subscriptions;
};
