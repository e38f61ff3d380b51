// The card sequencer on the real table: the moving count, when flights start, the tilt of cards
// reaching the centre, and the timeline of a capture with and without the pisti banner.
#include <cmath>

#include "engine/math/Mathf.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

constexpr double EPS = 1e-3;

class CardAnimationTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(RunToUserTurn());
        Watch(Animations().OnPlayMoveStart.Connect(this, &CardAnimationTest::OnStart));
        Watch(Animations().OnPlayMoveComplete.Connect(this, &CardAnimationTest::OnComplete));
        Watch(Animations().OnPlayCollectComplete.Connect(this, &CardAnimationTest::OnCollected));
    }

    std::vector<double> Starts, Landings, Collected;

private:
    void OnStart(Card*, std::shared_ptr<CardMoveAnimationData>) { Starts.push_back(Now()); }
    void OnComplete(Card*, std::shared_ptr<CardMoveAnimationData>) { Landings.push_back(Now()); }
    void OnCollected(std::shared_ptr<CardCollectAnimationData>) { Collected.push_back(Now()); }
};

TEST_F(CardAnimationTest, StaggeredMovesCountUntilTheLastHasLanded) {
    Stage({}, {}, {});
    const double requested = Now();
    Rules().PlayDealCards(4, CardState::Close, CardState::Close, Holder::Player_2);
    EXPECT_EQ(Animations().onMovingCardCount(), 4);
    EXPECT_TRUE(Starts.empty()) << "no flight starts before its delay";

    ASSERT_TRUE(RunUntil([this] { return Landings.size() == 4; }, 5));
    ASSERT_EQ(Starts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Starts[i], requested + 0.2 * static_cast<double>(i), EPS) << i;
    EXPECT_NEAR(Landings[3], requested + 0.75, EPS);
    EXPECT_EQ(Animations().onMovingCardCount(), 0);
    EXPECT_EQ(Holders().Player_2->GetCount(), 4);
    for (const engine::Ref<Card>& card : Holders().Player_2->Cards())
        EXPECT_EQ(card->State(), CardState::Close);
}

// The deck's next cards, in the order a deal takes them.
std::vector<engine::Ref<Card>> NextDealt(const CardHolder& deck, size_t count) {
    const CardList& cards = deck.Cards();
    return {cards.rbegin(), cards.rbegin() + static_cast<std::ptrdiff_t>(count)};
}

// One card destroyed in flight and one while its flight waits for its delay: neither calls
// anything again, the other card still lands, and no holder lists the destroyed ones.
TEST_F(CardAnimationTest, CardsDestroyedInFlightEndTheirFlightSilently) {
    Stage({}, {}, {});
    const auto dealt = NextDealt(*Holders().Deck, 3);
    Rules().PlayDealCards(3, CardState::Close, CardState::Close, Holder::Player_2);
    ASSERT_TRUE(RunUntil([this] { return Starts.size() == 1; }, 1));
    App->Advance(0.05);
    dealt[0]->GetNode()->Destroy();  // flying
    dealt[2]->GetNode()->Destroy();  // not started yet
    ASSERT_TRUE(RunUntil([this] { return !Landings.empty(); }, 2));
    App->Advance(2);
    EXPECT_FALSE(dealt[0]);
    EXPECT_FALSE(dealt[2]);
    EXPECT_EQ(Starts.size(), 2u);
    EXPECT_EQ(Landings.size(), 1u);
    EXPECT_EQ(Names(Holders().Player_2->Cards()), (std::vector<std::string>{dealt[1]->GetCardName()}));
}

// The rules go while cards fly: the sequencer still lands them, nothing of the rules runs, and
// no card keeps a registration of the rules' press handler.
TEST_F(CardAnimationTest, TheRulesDestroyedMidFlightAreNeverCalled) {
    Stage({}, {"club_4"}, {});
    const auto dealt = NextDealt(*Holders().Deck, 2);
    Card* inHand = FindCard("club_4");
    EXPECT_EQ(inHand->OnCardClick.Count(), 1u);
    const engine::Ref<CardAnimationManager> animations(&Animations());
    const engine::Ref<PlayerCardHolder> hand = Holders().Player_1;
    Rules().PlayDealCards(2, CardState::Close, CardState::Close, Holder::Player_2);
    ASSERT_TRUE(RunUntil([this] { return Starts.size() == 1; }, 1));
    Rules().Destroy();
    ASSERT_TRUE(RunUntil([this] { return Landings.size() == 2; }, 2));
    App->Advance(2);
    EXPECT_EQ(inHand->OnCardClick.Count(), 0u);
    for (const engine::Ref<Card>& card : dealt) EXPECT_EQ(card->OnCardClick.Count(), 0u);
    EXPECT_EQ(animations->onMovingCardCount(), 0);
    // A press reaches the card, and no one is there to play it.
    Press(inHand);
    App->Advance(1);
    EXPECT_EQ(hand->GetCount(), 1);
}

TEST_F(CardAnimationTest, CardsReachingTheCentreTiltAndAreDrawnOnTop) {
    Stage({{"heart_9", CardState::Open}, {"club_3", CardState::Open}}, {"club_4", "diamond_6"}, {"spade_7"});
    Card* played = FindCard("club_4");
    Press(played);
    ASSERT_TRUE(RunUntil([this] { return !Landings.empty(); }, 2));
    App->Advance(0.25);
    const float tilt = engine::math::WrapAngle(played->GetNode()->Angle());
    EXPECT_LE(std::fabs(tilt), 12.0f);
    EXPECT_EQ(played->Front->SortingOrder(), 3) << "above the two cards lying there";
    EXPECT_EQ(played->Back->SortingOrder(), 3);
    EXPECT_EQ(played->GetNode()->Parent(), Holders().Center->GetNode());
}

TEST_F(CardAnimationTest, OrdinaryCaptureSlidesAwayAtOnce) {
    Stage({{"heart_9", CardState::Open}, {"club_3", CardState::Open}}, {"spade_3", "diamond_6"}, {"spade_7"});
    App->Sounds().Clear();
    Press(FindCard("spade_3"));
    ASSERT_TRUE(RunUntil([this] { return !Collected.empty(); }, 3));
    const double landed = Landings[0];
    EXPECT_NEAR(Collected[0] - landed, 0.35, EPS);
    ASSERT_EQ(SoundTimes("CollectYou").size(), 1u);
    EXPECT_NEAR(SoundTimes("CollectYou")[0] - landed, 0.15, EPS);
    EXPECT_FALSE(Animations().AnimPisti->ActiveSelf());
}

TEST_F(CardAnimationTest, PistiShowsTheBannerBeforeThePileSlides) {
    Stage({{"heart_9", CardState::Open}}, {"spade_9", "diamond_6"}, {"spade_7"});
    App->Sounds().Clear();
    Press(FindCard("spade_9"));
    ASSERT_TRUE(RunUntil([this] { return !Landings.empty(); }, 2));
    const double landed = Landings[0];
    engine::Node* banner = &*Animations().AnimPisti;
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_NEAR(banner->LocalScale().X, 1.75f, 1e-4);

    ASSERT_TRUE(RunUntil([&] { return !banner->ActiveSelf(); }, 2));
    EXPECT_NEAR(Now() - landed, 0.4, EPS);
    ASSERT_TRUE(RunUntil([this] { return !Collected.empty(); }, 2));
    EXPECT_NEAR(Collected[0] - landed, 0.75, EPS);
    ASSERT_EQ(SoundTimes("PistiYou").size(), 1u);
    EXPECT_NEAR(SoundTimes("PistiYou")[0] - landed, 0.15, EPS);
    EXPECT_TRUE(SoundTimes("CollectYou").empty()) << "no capture sound after the banner";
}

}  // namespace
