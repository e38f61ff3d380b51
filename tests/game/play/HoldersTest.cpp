// The holders on the real table: the hands' fans, the centre's scatter, the points lying in a
// pile, the card lookups and the deck's fading cover.
#include <cmath>
#include <set>

#include "engine/math/Mathf.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

// Checks where cards lie in the hands, the centre and the deck, and how they enter and leave them,
// on a table that has reached the user's turn. Tests that need known cards lay them out with Stage
// first. Aligning only starts tweens, so positions are compared after Advance has let them finish,
// except where a move is deliberately caught halfway. One test follows a released card through a
// scene load into the next table's deck, and the card name test at the end runs without a table.
struct Slot {
    // X and Z are compared as world values, while YOffset is taken from the hand's centre point.
    float X, YOffset, Z, Angle;
};

// The user's fan for 3 and 4 cards; the computer player's mirrors offsets and angles.
const std::vector<Slot> THREE = {{-1.94f, 0, -1, 14.503f}, {0, 0.4f, -2, 0}, {1.94f, 0.4f, -3, -14.503f}};
// Neighbours lie 1.94 apart around X 0, so card i of four is at (i - 1.5) * 1.94, and each later
// card is one unit lower in Z. The Y offsets are not symmetric, so one half cannot be derived from
// the other.
const std::vector<Slot> FOUR = {
    {-2.91f, 0, -1, 21.206f}, {-0.97f, 0.6f, -2, 7}, {0.97f, 0.8f, -3, -7}, {2.91f, 0.6f, -4, -21.206f}};

class HoldersTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(RunToUserTurn());
    }

    // Card i is expected in slot i, so the order of the hand counts. The size is asserted before
    // indexing. A failed ASSERT leaves only this helper, and the calling test goes on.
    void ExpectFan(const PlayerCardHolder& hand, const std::vector<Slot>& slots, float mirror) {
        const float centerY = hand.CenterPoint->Position().Y;
        ASSERT_EQ(hand.Cards().size(), slots.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            const engine::Node* node = hand.Cards()[i]->GetNode();
            EXPECT_NEAR(node->Position().X, slots[i].X, 1e-4) << i;
            // With mirror -1 the second of four cards lies 0.6 below the centre point instead of
            // above it.
            EXPECT_NEAR(node->Position().Y, centerY + mirror * slots[i].YOffset, 1e-4) << i;
            EXPECT_NEAR(node->Position().Z, slots[i].Z, 1e-4) << i;
            // A turn of -21.206 degrees may also be held as 338.794, so the angle is wrapped
            // before it is compared.
            EXPECT_NEAR(engine::math::WrapAngle(node->Angle()), mirror * slots[i].Angle, 1e-3) << i;
        }
    }
};

TEST_F(HoldersTest, HandsReLayTheirFanWhenACardLeaves) {
    Stage({{"heart_9", CardState::Open}}, {"club_4", "diamond_6", "spade_13", "heart_2"},
          {"spade_7", "club_8", "heart_12", "diamond_1"});
    PlayerCardHolder& user = *Holders().Player_1;
    PlayerCardHolder& opponent = *Holders().Player_2;
    for (PlayerCardHolder* hand : {&user, &opponent}) hand->AlignCards(CardAction::Add);
    App->Advance(0.3);
    ExpectFan(user, FOUR, 1);
    ExpectFan(opponent, FOUR, -1);

    // A played card leaves the hand when its flight starts; the three left move to their slots.
    Press(FindCard("diamond_6"));
    App->Advance(0.3);
    EXPECT_EQ(Names(user.Cards()), (std::vector<std::string>{"club_4", "spade_13", "heart_2"}));
    // The fan is spaced anew for three cards and not left with a gap: heart_2 moves in from 2.91
    // to 1.94.
    ExpectFan(user, THREE, 1);
}

// A second re-lay to the same slots keeps the tweens under way (the cards arrive when the first
// one said); one that moves a card elsewhere, or a card that something else moves too, starts anew.
TEST_F(HoldersTest, ARepeatedReLayKeepsTheMoveUnderWay) {
    Stage({}, {"club_4", "diamond_6", "spade_13", "heart_2"});
    PlayerCardHolder& user = *Holders().Player_1;
    // No slot of the four has X 0, so from here every card has a real distance to travel.
    for (const engine::Ref<Card>& card : user.Cards()) card->GetNode()->SetPosition({0, 0, 0});
    user.AlignCards(CardAction::Add);
    App->Advance(0.15);
    engine::Node* lifted = user.Cards()[3]->GetNode();
    // Gives the last card a second tween that outlasts the re-lay, which is what makes the next
    // AlignCards start this card anew.
    engine::Tween::LocalScale(lifted, {1, 1, 1}, 1.0f);
    user.AlignCards(CardAction::Add);
    // The first re-lay is now 0.25 s old and the second only 0.1 s. Cards that have arrived must
    // therefore still be on their first move.
    App->Advance(0.1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(engine::Tweens::CountTarget(user.Cards()[i]->GetNode()), 0) << i;
        EXPECT_NEAR(user.Cards()[i]->GetNode()->Position().X, FOUR[i].X, 1e-4) << i;
    }
    // The card with a second tween was re-laid anew (which ends that one): still on its way.
    EXPECT_EQ(engine::Tweens::CountTarget(lifted), 1);
    EXPECT_GT(std::fabs(lifted->Position().X - FOUR[3].X), 0.01f);
    // This brings the restarted card to 0.3 s, the time the other tests allow for a whole move.
    App->Advance(0.2);
    ExpectFan(user, FOUR, 1);
}

TEST_F(HoldersTest, AFifthCardLeavesTheHandWhereItLies) {
    Stage({}, {"club_4", "diamond_6", "spade_13", "heart_2"});
    PlayerCardHolder& user = *Holders().Player_1;
    user.AlignCards(CardAction::Add);
    App->Advance(0.3);
    Card* extra = Holders().Deck->GetLastCard();
    // Taken out of the deck before it joins the hand, so that two holders never list the same
    // card.
    Holders().Deck->RemoveCard(extra);
    user.AddCard(extra);
    // There is no set of slots for a hand beyond MAX_CARDS, so this call has nowhere to send the
    // cards and the four stay put.
    user.AlignCards(CardAction::Add);
    App->Advance(0.3);
    // ExpectFan compares the hand's size with the four slots, so the extra card has to leave
    // first. No new alignment follows, which shows that the others had not moved.
    user.RemoveCard(extra);
    ExpectFan(user, FOUR, 1);
}

TEST_F(HoldersTest, CentreScattersEveryArrivalAroundThePile) {
    CardHolder& center = *Holders().Center;
    const engine::Vector3 pile = center.GetNode()->Position();
    float maxX = 0, maxY = 0;
    // The upper bounds must hold for every sample, while the lower ones rest on numbers: if X is
    // spread evenly up to 0.75, one sample stays within 0.7 with a chance of 14 in 15, and 2000 in
    // a row practically never do.
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 p = center.GetNewCardPosition(false);
        maxX = std::max(maxX, std::fabs(p.X - pile.X));
        maxY = std::max(maxY, std::fabs(p.Y - pile.Y));
        ASSERT_EQ(p.Z, pile.Z);
    }
    EXPECT_LE(maxX, 0.75f);
    EXPECT_LE(maxY, 0.5f);
    EXPECT_GT(maxX, 0.7f) << "the whole range is used";
    EXPECT_GT(maxY, 0.45f);
}

struct ScoreCase {
    std::vector<StagedCard> Pile;
    int Visible, Hidden;
    bool HasHidden;
    // With a face-down card in the pile this is a plus sign and the visible points alone,
    // otherwise the plain total.
    const char* Text;
};

TEST_F(HoldersTest, PointsLyingInAPile) {
    // In the first pile the open ace gives 1, and of the hidden cards spade_5 gives 0 and club_2
    // gives 2. In the second, 1 for the ace and 3 for diamond_10 make 4.
    const ScoreCase cases[] = {
        {{{"heart_1", CardState::Open}, {"spade_5", CardState::Close}, {"club_2", CardState::Close}},
         1,
         2,
         true,
         "+1"},
        {{{"heart_1", CardState::Open}, {"diamond_10", CardState::Open}}, 4, 0, false, "4"},
        {{}, 0, 0, false, "0"},
    };
    for (const ScoreCase& c : cases) {
        Stage(c.Pile, {});
        CardHolder& center = *Holders().Center;
        const CardHolderScore& score = center.GetScore();
        EXPECT_EQ(score.VisibleScore(), c.Visible) << c.Text;
        EXPECT_EQ(score.HiddenScore(), c.Hidden) << c.Text;
        EXPECT_EQ(score.HasHiddenScore(), c.HasHidden) << c.Text;
        EXPECT_EQ(center.GetTotalScoreText(), c.Text);
        EXPECT_EQ(center.HasHiddenCard(), c.HasHidden);
        // Read without stepping a frame, so the label has to follow the pile as it changes.
        EXPECT_EQ(Rules().BoardScoreView->TxtValue->Text(), c.Text) << "the board shows the pile's points";
    }
}

TEST_F(HoldersTest, RandomCardsAvoidARankUnlessNothingElseIsLeft) {
    Stage({}, {"club_11", "heart_7"}, {"diamond_11", "spade_11"});
    const CardHolder& user = *Holders().Player_1;
    const CardHolder& opponent = *Holders().Player_2;
    std::set<std::string> jacks;
    for (int i = 0; i < 200; ++i) {
        // The user has another card besides the jack, so the jack must not come up in any draw.
        // The opponent holds jacks only, where the rule gives way and both turn up over the 200
        // draws.
        EXPECT_EQ(user.GetRandomCard(static_cast<int>(CardId::J))->GetCardName(), "heart_7");
        jacks.insert(opponent.GetRandomCard(static_cast<int>(CardId::J))->GetCardName());
    }
    EXPECT_EQ(jacks, (std::set<std::string>{"diamond_11", "spade_11"}));
}

TEST_F(HoldersTest, RemovingAnAbsentCardChangesNothing) {
    Stage({}, {"club_4", "diamond_6"});
    CardHolder& user = *Holders().Player_1;
    EXPECT_FALSE(user.RemoveCard(FindCard("spade_9")));
    EXPECT_EQ(Names(user.Cards()), (std::vector<std::string>{"club_4", "diamond_6"}));
    EXPECT_EQ(user.GetCard(static_cast<int>(CardType::Diamond), 6), FindCard("diamond_6"));
    // Suit and rank must both match: the six of diamonds in the hand is no answer for the six of
    // hearts.
    EXPECT_EQ(user.GetCard(static_cast<int>(CardType::Heart), 6), nullptr);
}

TEST_F(HoldersTest, ACardIsRemovedOnceAndTheRestKeepTheirOrder) {
    Stage({}, {"club_4", "diamond_6", "spade_13"});
    CardHolder& user = *Holders().Player_1;
    Card* middle = FindCard("diamond_6");
    EXPECT_TRUE(user.RemoveCard(middle));
    // A flight asks its source again once the deal has taken the card out.
    EXPECT_FALSE(user.RemoveCard(middle));
    // The order decides which slot each card takes in the fan, so removal must close the gap
    // without reshuffling.
    EXPECT_EQ(Names(user.Cards()), (std::vector<std::string>{"club_4", "spade_13"}));
}

TEST_F(HoldersTest, EachSlotKeepsTheAnglesOfItsRotation) {
    for (const PlayerCardHolder* hand : {&*Holders().Player_1, &*Holders().Player_2}) {
        for (int count = 1; count <= PlayerCardHolder::MAX_CARDS; ++count) {
            ASSERT_EQ(hand->Slots(count).size(), static_cast<size_t>(count));
            for (const CardTransform& slot : hand->Slots(count)) {
                // The angles are stored beside the rotation and compared exactly, so the two must
                // not be set independently.
                EXPECT_EQ(slot.Angles, slot.Rotation.EulerAngles()) << count;
            }
        }
        // Counts outside 1 to MAX_CARDS yield an empty list, so callers can ask for any hand size.
        EXPECT_TRUE(hand->Slots(0).empty());
        EXPECT_TRUE(hand->Slots(PlayerCardHolder::MAX_CARDS + 1).empty());
    }
}

TEST_F(HoldersTest, EmptyDeckFadesItsCoverAndKeepsItsColour) {
    DeckHolder& deck = *Holders().Deck;
    engine::SpriteRenderer& cover = *deck.CoverSr;
    // A colour other than white shows whether the cover keeps its tint: only alpha may change,
    // from 1 to 0.5 and back.
    cover.SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    deck.SetEnable(false);
    EXPECT_EQ(cover.GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    deck.SetEnable(true);
    EXPECT_EQ(cover.GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(cover.GetSprite(), ThemeManager::Instance()->GetBoardSprite(ThemeBoardSprite::CardBg));
}

TEST_F(HoldersTest, CardsShowTheirFaceOrTheirBack) {
    Card& card = *FindCard("spade_13");
    card.SetState(CardState::Open);
    EXPECT_TRUE(card.Front->GetNode()->ActiveSelf());
    EXPECT_FALSE(card.Back->GetNode()->ActiveSelf());
    card.SetState(CardState::Close);
    EXPECT_FALSE(card.Front->GetNode()->ActiveSelf());
    EXPECT_TRUE(card.Back->GetNode()->ActiveSelf());
    EXPECT_EQ(card.GetNode()->Name(), "spade_13");
    EXPECT_EQ(card.Front->GetSprite(), ThemeManager::Instance()->GetCardSprite("spade_13"));
    EXPECT_EQ(Card::GetCardName(CardType::Spade, 13), "spade_13");
    // Suits run from 1 to 4, and any other gives an empty name.
    EXPECT_EQ(Card::GetCardName(5, 1), "");
    EXPECT_EQ(Card::GetSpritePath(CardType::Heart, 2), "sprites/cards/heart/heart_2");
    // The card template's collider covers the whole card.
    EXPECT_EQ(Present(card.Collider()).Size, Rules().CardManager->CardSize);
    EXPECT_NEAR(Rules().CardManager->CardSize.X, 1.8f, 1e-4);
    EXPECT_NEAR(Rules().CardManager->CardSize.Y, 2.52f, 1e-4);
}

// A finished table's parked cards wait, hidden, across the scene load and are dealt again by
// the next table instead of new copies.
TEST_F(HoldersTest, TheNextTableDealsTheCardsTheLastOneKept) {
    PlayerCardHolder& hand = *Holders().Player_1;
    const engine::Ref<Card> kept = hand.Cards()[0];
    // The card leaves the hand before it is released, so the hand does not go on listing a parked
    // card.
    ASSERT_TRUE(hand.RemoveCard(kept.Get()));
    Rules().CardManager->ReleaseCard(kept.Get());
    // Comes after the release and before the load, since only cards already parked can be carried
    // over.
    Rules().CardManager->KeepReleased();
    const engine::Ref<CardManager> last = Rules().CardManager;

    engine::Scenes::Load(ToString(SceneNames::Game));
    // The reference turns false once its object is destroyed, which proves that the old manager
    // went with its scene while the kept card lives on.
    EXPECT_FALSE(last);
    CardManager* next = CardManager::Instance();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(kept);
    // The card now waits under the new table's manager, still inactive.
    EXPECT_TRUE(kept->GetNode()->IsChildOf(next->GetNode()));
    EXPECT_FALSE(kept->GetNode()->ActiveInHierarchy());

    // The next round's deck takes it from the parked ones.
    ASSERT_TRUE(App->RunFast([&] { return !kept->GetNode()->IsChildOf(next->GetNode()); }, 10));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetNode()->GetScene(), &App->GetEngine().ActiveScene());
    EXPECT_EQ(kept->GetNode()->Parent()->Name(), "Deck");
    EXPECT_EQ(kept->GetNode()->Name(), kept->GetCardName());
}

TEST(CardNameTest, NamesEveryCardAndAnyRankOfASuit) {
    struct Case {
        int Type, Id;
        const char* Name;
    };
    // The rank is appended as it is, so 0, 14 and -2 still give a name. Only a suit outside 1 to 4
    // makes the result empty.
    for (const Case& c : std::vector<Case>{{1, 1, "club_1"},
                                           {2, 13, "diamond_13"},
                                           {3, 11, "heart_11"},
                                           {4, 7, "spade_7"},
                                           // Outside the catalogue's ranks, still named from the suit.
                                           {3, 0, "heart_0"},
                                           {4, 14, "spade_14"},
                                           {1, -2, "club_-2"},
                                           {0, 5, ""},
                                           {5, 1, ""}}) {
        EXPECT_EQ(Card::GetCardName(c.Type, c.Id), c.Name) << c.Type << " " << c.Id;
    }
}

}  // namespace
