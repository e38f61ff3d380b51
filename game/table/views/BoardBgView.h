// The table's background, coloured after the selected theme when it is created: a one-colour
// theme tints the felt, a two-colour theme lays coloured bands and a shadow over it. It is drawn
// in the world, beneath the cards, since the user-interface canvas draws over the world.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sprite/SpriteRenderer.h"
#include "korbit/core/NBehaviour.h"

class BoardBgView : public korbit::core::NBehaviour {
public:
    static constexpr float ODD_LINE_ALPHA = 0.75f;

    engine::Ref<engine::SpriteRenderer> ImgBg;
    std::vector<engine::Ref<engine::SpriteRenderer>> ImgLines;
    engine::Ref<engine::SpriteRenderer> ImgShadow;

    void SetTheme();

protected:
    void OnAwake() override { SetTheme(); }
};
