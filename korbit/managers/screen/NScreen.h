// One of several whole screens a screen manager switches between. Showing and hiding turn the
// screen's node on and off; subclasses react in OnShow and OnHide.
#pragma once

#include "korbit/core/NBehaviour.h"

namespace korbit::managers::screen {

class NScreen : public core::NBehaviour {
public:
    bool Visible() const { return _visible; }

    void Show();
    void Hide();

    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool _visible = false;
};

}  // namespace korbit::managers::screen
