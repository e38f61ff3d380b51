#include "game/play/PlayerCardHolder.h"

#include "engine/tween/Tween.h"

#include <algorithm>

namespace {

struct SlotRow {
    int Cards;
    float X;
    float YOffset;
    float Z;
    float Angle;
};

// The user's fan; the computer player's mirrors every height offset and angle.
constexpr SlotRow USER_SLOTS[] = {
    {1, 0, 0, -1, 0},
    {2, -0.97f, 0, -1, 7.369f},
    {2, 0.97f, 0.2f, -2, -7.369f},
    {3, -1.94f, 0, -1, 14.503f},
    {3, 0, 0.4f, -2, 0},
    {3, 1.94f, 0.4f, -3, -14.503f},
    {4, -2.91f, 0, -1, 21.206f},
    {4, -0.97f, 0.6f, -2, 7},
    {4, 0.97f, 0.8f, -3, -7},
    {4, 2.91f, 0.6f, -4, -21.206f},
};

}  // namespace

void PlayerCardHolder::OnStart() {
    CardHolder::OnStart();
    if (engine::Node* point = CenterPoint.Get()) _centerY = point->Position().Y;
    BuildCardTransforms();
}

void PlayerCardHolder::BuildCardTransforms() {
    for (std::vector<CardTransform>& slots : _cardTransforms) slots.clear();
    _laid = {};  // its slots are made anew
    _lastLaid = 0;
    float mirror = 0;
    if (PlayerId == ::PlayerId::One) mirror = 1;
    if (PlayerId == ::PlayerId::Two) mirror = -1;
    if (mirror == 0) return;
    for (const SlotRow& row : USER_SLOTS) {
        const engine::Vector3 position(row.X, _centerY + mirror * row.YOffset, row.Z);
        _cardTransforms[static_cast<size_t>(row.Cards)].emplace_back(
            position, engine::Quaternion::Euler(0, 0, mirror * row.Angle));
    }
}

const std::vector<CardTransform>& PlayerCardHolder::Slots(int count) const {
    static const std::vector<CardTransform> NONE;
    if (count < 0 || count > MAX_CARDS) return NONE;
    return _cardTransforms[static_cast<size_t>(count)];
}

void PlayerCardHolder::OnAlignCards(CardAction cardAction) {
    (void)cardAction;
    const CardList& cards = Cards();
    const size_t count = cards.size();
    if (count == 0 || count > MAX_CARDS) return;
    const std::vector<CardTransform>& slots = _cardTransforms[count];
    if (slots.size() != count) return;
    const std::array<Laying, MAX_CARDS>& last = _laid[_lastLaid];
    std::array<Laying, MAX_CARDS>& laid = _laid[_lastLaid ^ 1];
    for (size_t i = 0; i < count; ++i) {
        const engine::Ref<Card>& card = cards[i];
        const CardTransform* slot = &slots[i];
        engine::Node* node = card->GetNode();
        Laying& laying = laid[i];
        laying.Card = card;
        laying.Slot = slot;
        // A hand is re-laid when a card leaves it and again when that card lands: a card still
        // on its way to the same slot, and moved by nothing else, keeps the tween under way.
        const auto same = std::find_if(last.begin(), last.end(), [&](const Laying& before) {
            return before.Slot == slot && before.Card == card;
        });
        if (same != last.end() && same->Tween.IsActive() && engine::Tweens::CountTarget(node) == 1) {
            laying.Tween = same->Tween;
            continue;
        }
        // Otherwise a re-lay replaces the one still under way (cards of a deal land 0.2 s apart,
        // the re-lay lasts 0.25 s): two tweens on one card would fight over its position.
        engine::Tweens::KillTarget(node);
        laying.Tween = engine::Tween::MoveRotate(node, slot->Position, slot->Angles, ALIGN_DURATION);
    }
    std::fill(laid.begin() + static_cast<std::ptrdiff_t>(count), laid.end(), Laying{});
    _lastLaid ^= 1;
}
