// The deck: the face-down stack dealt from, drawn as one cover sprite (the theme's card back)
// that fades when the deck is empty.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/SpriteRenderer.h"
#include "game/play/CardHolder.h"

class DeckView;

class DeckHolder : public CardHolder {
public:
    static constexpr float DISABLED_ALPHA = 0.5f;

    engine::Ref<::DeckView> DeckView;
    engine::Ref<engine::Node> Cover;
    engine::Ref<engine::SpriteRenderer> CoverSr;

    // Full opacity when true, half when false; the cover's colour is kept.
    void SetEnable(bool value);

protected:
    void OnStart() override;
};
