// The game screen's settings button: it opens the settings popup over the table.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "korbit/ui/view/NView.h"

class SettingsPanelView : public korbit::ui::view::NView {
public:
    engine::Ref<engine::Button> BtnSettings;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnBtnSettingsClick();
};
