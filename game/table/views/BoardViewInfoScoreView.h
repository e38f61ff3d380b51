// The running totals on one player's panel: total score, pistis and collected cards.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/table/views/BoardState.h"
#include "korbit/ui/view/NView.h"

class BoardViewInfoScoreView : public korbit::ui::view::NView {
public:
    static constexpr engine::Color WHITE{1, 1, 1, 1};
    static constexpr engine::Color YELLOW{238 / 255.0f, 1, 51 / 255.0f, 1};
    static constexpr float FADED_ALPHA = 0.5f;

    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::Image> ImgCollectedCardsBg;
    engine::Ref<engine::Image> IconCollectedCards;
    engine::Ref<engine::Label> TxtTotalScore;
    engine::Ref<engine::Label> TxtPisti;
    engine::Ref<engine::Label> TxtCollectedCards;

    void SetScore(int value);
    void SetPistiCount(int value);
    // 0 shows "-" with the icon and the number faded.
    void SetCollectedCards(int value);
    // Any value other than White and Yellow changes nothing.
    void SetScoreColor(ScoreColor color);
};
