// The table's background, coloured after the selected theme when it is created: a one-colour
// theme tints the felt, a two-colour theme lays coloured bands and a shadow over it. It is drawn
// in the world, beneath the cards, since the user-interface canvas draws over the world.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sprite/SpriteRenderer.h"
#include "game/data/theme/ThemeData.h"
#include "korbit/ui/view/NView.h"

class BoardBgView : public korbit::ui::view::NView {
public:
    static constexpr float ODD_LINE_ALPHA = 0.75f;

    engine::Ref<engine::SpriteRenderer> ImgBg;
    std::vector<engine::Ref<engine::SpriteRenderer>> ImgLines;
    engine::Ref<engine::SpriteRenderer> ImgShadow;

    void SetTheme();
    // Even line images take the first colour, opaque; odd ones the second at ODD_LINE_ALPHA
    // (the second colour's own alpha is not used).
    void SetLinesColor(const ThemeColor& first, const ThemeColor& second);

protected:
    void OnAwake() override { SetTheme(); }
};
