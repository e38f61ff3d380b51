// The base of the reusable controls of views and popups: a data object handed in by the owner
// (SetData, then the OnSetData hook), an initialisation step (Init, then OnInit) and a visible
// flag that shows or hides the control's node.
#pragma once

#include <any>

#include "korbit/core/NBehaviour.h"

namespace korbit::ui::controls {

class NControl : public korbit::core::NBehaviour {
public:
    const std::any& Data() const { return _data; }
    bool Visible() const { return _visible; }

    void SetData(std::any data);
    void Init() { OnInit(); }
    void SetVisible(bool visible);

protected:
    virtual void OnSetData(const std::any& data) { (void)data; }
    virtual void OnInit() {}

private:
    std::any _data;
    bool _visible = false;
};

}  // namespace korbit::ui::controls
