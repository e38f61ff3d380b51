/*
 * Formats a number into the label and switches the node; Visible() reports the flag last stored
 * here, not the node's actual state.
 */
#include "game/table/views/ScoreBoardViewItemControl.h"

#include "engine/scene/Node.h"
#include "korbit/util/NExtensions.h"

void ScoreBoardViewItemControl::SetValue(int value) {
    if (engine::Label* label = TxtValue.Get()) label->SetText(NExtensions::ToFormat(value));
}

void ScoreBoardViewItemControl::SetVisible(bool visible) {
    _visible = visible;
    GetNode()->SetActive(visible);
}
