/*
 * Writes the totals as plain decimal text and adjusts colours; each setter skips a widget that is
 * not set.
 */
#include "game/table/views/BoardViewInfoScoreView.h"

#include <string>

void BoardViewInfoScoreView::SetScore(int value) {
    if (engine::Label* label = TxtTotalScore.Get()) label->SetText(std::to_string(value));
}

void BoardViewInfoScoreView::SetPistiCount(int value) {
    if (engine::Label* label = TxtPisti.Get()) label->SetText(std::to_string(value));
}

void BoardViewInfoScoreView::SetCollectedCards(int value) {
    // Only zero fades: 0 gives alpha 0.5 and the text "-", while 7 gives alpha 1 and "7". Setting
    // alpha both ways restores full opacity once cards are collected.
    const float alpha = value != 0 ? 1.0f : FADED_ALPHA;
    if (engine::Image* icon = IconCollectedCards.Get()) icon->SetColor(icon->GetColor().WithAlpha(alpha));
    if (engine::Label* label = TxtCollectedCards.Get()) {
        label->SetColor(label->GetColor().WithAlpha(alpha));
        label->SetText(value != 0 ? std::to_string(value) : "-");
    }
}

void BoardViewInfoScoreView::SetScoreColor(ScoreColor color) {
    engine::Label* label = TxtTotalScore.Get();
    if (!label) return;
    // Both constants have alpha 1, so a transparency the total had before is overwritten.
    if (color == ScoreColor::White) label->SetColor(WHITE);
    if (color == ScoreColor::Yellow) label->SetColor(YELLOW);
}
