// The cards a round is done with are the next round's: on the table, a card used again looks,
// lies and answers exactly as a new copy of the template does, whatever its last round left on it.
#include <algorithm>
#include <cstdio>

#include "engine/tween/Tween.h"
#include "tests/game/play/support/TableFixture.h"

namespace {

std::string Text(engine::Vector3 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", v.X, v.Y, v.Z);
    return text;
}

// What a player or the rules can tell of a card, apart from which card it is.
std::vector<std::string> Looks(const Card& card) {
    const engine::Node* node = card.GetNode();
    std::vector<std::string> looks = {
        "parent " + (node->Parent() ? node->Parent()->Name() : std::string("none")),
        "placement " + Text(node->LocalPosition()) + " " + std::to_string(node->LocalAngle()) + " " +
            Text(node->LocalScale()),
        "active " + std::to_string(node->ActiveSelf()),
        "state " + std::to_string(static_cast<int>(card.State())),
        "collider " + std::to_string(card.Collider() && card.Collider()->Enabled()),
        "press listeners " + std::to_string(card.OnCardClick.Count()),
        "children " + std::to_string(node->ChildCount()),
    };
    for (const engine::SpriteRenderer* face : {card.Front.Get(), card.Back.Get()}) {
        looks.push_back(face->GetNode()->Name() + " " + std::to_string(face->GetNode()->ActiveSelf()) + " " +
                        Text(face->GetNode()->LocalPosition()) + " order " +
                        std::to_string(face->SortingOrder()));
    }
    return looks;
}

class CardReuseTest : public TableFixture {};

// The first round ends on three cards, one of them face down, one tilted, lifted and drawn on
// top, with tweens still running on it: in the next round they lie in the deck as new copies do,
// and once dealt show the face their state says, where the deal put them.
TEST_F(CardReuseTest, ACardUsedAgainIsAFreshCard) {
    ASSERT_TRUE(RunToUserTurn());
    Stage({{"club_2", CardState::Close}, {"heart_5", CardState::Open}}, {"spade_9"}, {}, true);
    GameManagerProbe::SetLastTaker(Rules(), TWO);  // no hidden-cards popup for the user
    const std::vector<engine::Ref<Card>> used = {FindCard("club_2"), FindCard("heart_5"),
                                                 FindCard("spade_9")};
    Card* marked = used[0].Get();
    marked->SetSortingOrder(40);
    marked->GetNode()->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1));
    marked->Front->GetNode()->SetLocalPosition(engine::Vector3(0, 0.3f, 0));
    // Still running when the round is over and when the next one deals.
    engine::Tween::Move(marked->GetNode(), engine::Vector3(40, 40, 0), 30);
    engine::Tween::LocalMove(marked->Back->GetNode(), engine::Vector3(0, 5, 0), 30);
    Press(FindCard("spade_9"));
    ASSERT_TRUE(RunUntil([this] { return RoundStarts.size() == 2; }, 10));

    EXPECT_EQ(Card::LiveCount(), 52u) << "the round's cards were used again, not added to";
    const CardList& deck = Holders().Deck->Cards();
    ASSERT_EQ(deck.size(), 52u);
    const Card* fresh = nullptr;
    for (const engine::Ref<Card>& card : deck) {
        if (std::find(used.begin(), used.end(), card) == used.end()) fresh = card.Get();
    }
    ASSERT_NE(fresh, nullptr);
    const ThemeManager& themes = Present(ThemeManager::Instance());
    for (const engine::Ref<Card>& card : used) {
        ASSERT_TRUE(card) << "kept for the next round";
        EXPECT_NE(std::find(deck.begin(), deck.end(), card), deck.end()) << card->GetCardName();
        EXPECT_EQ(Looks(*card), Looks(*fresh)) << card->GetCardName();
        EXPECT_EQ(card->Front->GetSprite(), themes.GetCardSprite(card->GetCardName()));
        EXPECT_EQ(card->Back->GetSprite(), fresh->Back->GetSprite());
    }

    ASSERT_TRUE(RunToUserTurn());
    App->Advance(0.5);  // the hands' last re-lay
    for (Holder holder : {Holder::Deck, Holder::Center, Holder::Player_1, Holder::Player_2}) {
        for (const engine::Ref<Card>& card : Present(Holders().GetHolder(holder)).Cards()) {
            SCOPED_TRACE(card->GetCardName());
            if (holder != Holder::Deck) {
                EXPECT_EQ(static_cast<int>(card->State()), card->Data->State);
            }
            EXPECT_EQ(card->Front->GetNode()->ActiveSelf(), card->State() == CardState::Open);
            EXPECT_EQ(card->Back->GetNode()->ActiveSelf(), card->State() == CardState::Close);
            EXPECT_EQ(Text(card->Front->GetNode()->LocalPosition()), Text({}));
            EXPECT_EQ(Text(card->Back->GetNode()->LocalPosition()), Text({}));
            if (holder == Holder::Deck) {
                EXPECT_EQ(Text(card->GetNode()->LocalPosition()), Text({}));
            }
        }
    }
    for (const PlayerCardHolder* hand : {Holders().Player_1.Get(), Holders().Player_2.Get()}) {
        const std::vector<CardTransform>& slots = hand->Slots(hand->GetCount());
        ASSERT_EQ(slots.size(), static_cast<size_t>(hand->GetCount()));
        for (size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(Text(hand->Cards()[i]->GetNode()->Position()), Text(slots[i].Position));
    }
}

}  // namespace
