// The decorative base drawn under the deck; the rules place it beside the deck.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/sprite/SpriteRenderer.h"
#include "korbit/core/NBehaviour.h"

class DeckHolderStyle : public korbit::core::NBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> SrBg;
};
