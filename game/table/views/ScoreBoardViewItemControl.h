// One number of a score board (the start menu's statistics, the theme shop's prices), written
// with the digit grouping of the user's locale.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "korbit/core/NBehaviour.h"

class ScoreBoardViewItemControl : public korbit::core::NBehaviour {
public:
    engine::Ref<engine::Label> TxtValue;

    bool Visible() const { return _visible; }
    void SetValue(int value);
    // Stores the flag and shows or hides the control's node.
    void SetVisible(bool visible);

private:
    bool _visible = true;
};
