/*
 * Stores the count before looking for the label, so Count() is current even without one.
 */
#include "game/table/views/DeckView.h"

#include <string>

void DeckView::SetCount(int count) {
    _count = count;
    if (engine::Label* label = TxtCount.Get()) label->SetText(std::to_string(count));
}
