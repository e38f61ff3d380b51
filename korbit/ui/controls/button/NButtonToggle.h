// A toggle drawn as two buttons of which one is shown at a time: BtnNormal while not selected
// (pressing it selects, with the toggle's event) and BtnSelected while selected (pressing it
// deselects). ImgDisable, when there is one, covers the toggle while it is not interactible.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "korbit/ui/controls/toggle/NToggle.h"

namespace korbit::ui::controls::button {

class NButtonToggle : public toggle::NToggle {
public:
    engine::Ref<engine::Button> BtnNormal;
    engine::Ref<engine::Button> BtnSelected;
    engine::Ref<engine::Image> ImgDisable;

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    void OnSetSelected(bool value, bool dispatchEvent) override;
    void OnSetInteractible(bool value) override;

private:
    void OnBtnNormalClick() { SetSelected(true, true); }
    void OnBtnSelectedClick() { SetSelected(false, true); }
};

}  // namespace korbit::ui::controls::button
