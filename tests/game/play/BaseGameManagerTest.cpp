// The game flow skeleton on its own: delayed steps, the order of turns and the players' totals.
#include <gtest/gtest.h>

#include "engine/backends/headless/Headless.h"
#include "engine/random/Random.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Camera.h"
#include "game/play/BaseGameManager.h"

namespace {

// Runs the base game manager without cards or table, through a probe that notes each turn and
// round hook in the order it fires. Tests ask for a delayed step, move the frames on and compare
// the noted sequence, or set the current player and read who comes next. The fixture gives every
// test a fixed random seed, a camera, and two players with ids 1 and 2 whose list it shares with
// the manager.
class FlowProbe : public BaseGameManager {
public:
    std::vector<GameStep> Hooks;

    // Only starts the waiting; the hook fires from a later frame.
    void Wait(GameStep step, float seconds) { StartRoutine(WaitForGameStep(step, seconds)); }
    using BaseGameManager::GetNextPlayerData;
    using BaseGameManager::InitPlayerDataList;
    using BaseGameManager::SetCurrentPlayer;

protected:
    void OnGameTurnStart() override { Hooks.push_back(GameStep::TurnStart); }
    void OnGameTurnEnd() override { Hooks.push_back(GameStep::TurnEnd); }
    void OnGameRoundEnd() override { Hooks.push_back(GameStep::RoundEnd); }
};

class BaseGameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random starts the same in every run.
        engine::Random::Global().Seed(11);
        engine::Node* camera = engine::Node::Create("Camera");
        // The camera exists before the flow, which measures the visible world.
        camera->AddComponent<engine::Camera>()->Size = 6.4f;
        Flow = engine::Node::Create("Flow")->AddComponent<FlowProbe>();
        Players = std::make_shared<PlayerDataList>();
        for (int id : {1, 2}) {
            auto player = std::make_shared<PlayerData>();
            player->Id = id;
            Players->push_back(player);
        }
        Flow->InitPlayerDataList(Players);
    }

    // As a member the engine is built before SetUp creates any node.
    engine::Headless App;
    FlowProbe* Flow = nullptr;
    std::shared_ptr<PlayerDataList> Players;
};

TEST_F(BaseGameManagerTest, MeasuresTheVisibleWorld) {
    // The camera's size of 6.4 is half the visible height, so the height is 12.8, and a 9 to 16
    // screen makes the width 7.2.
    EXPECT_NEAR(Flow->ScreenSize().X, 7.2f, 1e-4);
    EXPECT_NEAR(Flow->ScreenSize().Y, 12.8f, 1e-4);
}

TEST_F(BaseGameManagerTest, AStepWaitedForZeroSecondsRunsInTheNextFrame) {
    App.Step();
    Flow->Wait(GameStep::TurnEnd, 0);
    EXPECT_TRUE(Flow->Hooks.empty());
    App.Step();
    EXPECT_EQ(Flow->Hooks, std::vector<GameStep>{GameStep::TurnEnd});
}

TEST_F(BaseGameManagerTest, PendingStepsFireOnceEachAndUnknownStepsDoNothing) {
    // The longer wait is asked for first, so the noted order can only come from the delays.
    Flow->Wait(GameStep::RoundEnd, 0.2f);
    Flow->Wait(GameStep::TurnStart, 0.1f);
    // Neither 0 nor 9 has a hook, and with no delay both are already due in the first advance.
    Flow->Wait(static_cast<GameStep>(0), 0);
    Flow->Wait(static_cast<GameStep>(9), 0);
    // At 0.15 s the 0.1 s step has fired and the 0.2 s step has not.
    App.Advance(0.15);
    EXPECT_EQ(Flow->Hooks, std::vector<GameStep>{GameStep::TurnStart});
    App.Advance(1);
    EXPECT_EQ(Flow->Hooks, (std::vector<GameStep>{GameStep::TurnStart, GameStep::RoundEnd}));
}

TEST_F(BaseGameManagerTest, TurnsPassInListOrder) {
    EXPECT_EQ(Flow->GetNextPlayerData()->Id, 1) << "from no current player to the first";
    Flow->SetCurrentPlayer(1);
    EXPECT_EQ(Flow->GetNextPlayerData()->Id, 2);
    Flow->SetCurrentPlayer(2);
    EXPECT_EQ(Flow->GetNextPlayerData()->Id, 1);
    // No player has id 7, so passing the turn on from it falls back to the first in the list,
    // while 7 is still remembered as the previous player.
    Flow->SetCurrentPlayer(7);
    Flow->SetCurrentPlayer(false);
    EXPECT_EQ(Flow->PreviousPlayer(), 7);
    EXPECT_EQ(Flow->CurrentPlayer(), 1);
}

TEST_F(BaseGameManagerTest, TheUserStartsThreeTimesOutOfFour) {
    int user = 0;
    constexpr int DRAWS = 20000;
    for (int i = 0; i < DRAWS; ++i) {
        // With true the starter is drawn at random, whereas false above passes the turn on.
        Flow->SetCurrentPlayer(true);
        if (Flow->CurrentPlayer() == 1) ++user;
        ASSERT_TRUE(Flow->CurrentPlayer() == 1 || Flow->CurrentPlayer() == 2);
    }
    // Over 20000 draws the standard deviation of the share is about 0.003, so the tolerance of
    // 0.015 is roughly five times that.
    EXPECT_NEAR(static_cast<double>(user) / DRAWS, 0.75, 0.015);
}

TEST_F(BaseGameManagerTest, PlayersAreSharedAndTheirTotalsResetEachTime) {
    // The same list object is kept, not a copy, so score changes made through either side are seen
    // by both.
    EXPECT_EQ(Flow->Players(), Players);
    (*Players)[0]->ScoreVm->TotalScore = 40;
    (*Players)[1]->ScoreVm->Pisti = 3;
    Flow->InitPlayerDataList(Players);
    EXPECT_EQ((*Players)[0]->ScoreVm->TotalScore, 0);
    EXPECT_EQ((*Players)[1]->ScoreVm->Pisti, 0);
}

}  // namespace
