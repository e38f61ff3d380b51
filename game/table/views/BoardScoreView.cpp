/*
 * Writes the pile's score text and switches its marker's node, skipping whichever widget reference
 * is empty.
 */
#include "game/table/views/BoardScoreView.h"

#include "engine/scene/Node.h"

void BoardScoreView::SetImgCards(bool value) {
    if (engine::Image* image = ImgCards.Get()) image->GetNode()->SetActive(value);
}

void BoardScoreView::SetValue(const std::string& value) {
    if (engine::Label* label = TxtValue.Get()) label->SetText(value);
}
