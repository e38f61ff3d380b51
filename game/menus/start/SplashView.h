// The splash shown while the application starts: the version under the title, faded in over
// 0.75 s from the alpha the scene gives its group. It never hides itself: it leaves with its
// scene when the application object moves on to the start menu.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "korbit/ui/view/NView.h"

class SplashView : public korbit::ui::view::NView {
public:
    static constexpr float FADE_DURATION = 0.75f;

    engine::Ref<engine::Label> TxtVersion;
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Routine FadeOut();
};
