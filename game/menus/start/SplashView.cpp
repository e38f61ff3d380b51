#include "game/menus/start/SplashView.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/time/Time.h"

void SplashView::OnAwake() {
    if (engine::Label* label = TxtVersion.Get()) label->SetText(std::string(engine::Application::Version()));
}

void SplashView::OnStart() {
    StartRoutine(FadeOut());
}

engine::Routine SplashView::FadeOut() {
    const float duration = FADE_DURATION;
    while (engine::CanvasGroup* group = canvasGroup.Get()) {
        if (group->Alpha >= 1) break;
        // Kept at 1 once reached: a group brighter than opaque would lighten what it draws.
        group->Alpha = std::min(1.0f, group->Alpha + engine::Time::DeltaTime() / duration);
        co_await engine::NextFrame();
    }
}
