/*
 * Adds the shine to the shared popup: new data hides it, the end of the slide-in starts it
 * growing, and Update turns it while the flag is set.
 */
#include "game/table/popups/GameWonPopup.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

void GameWonPopup::OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) {
    // The same cast as in the base class, so data the base ignores does not hide a running shine.
    if (std::dynamic_pointer_cast<GameEndPopupData>(data)) HideShine();
    GameEndPopup::OnSetData(data);
}

void GameWonPopup::OnShowComplete() {
    GameEndPopup::OnShowComplete();
    ShowShine();
}

void GameWonPopup::ShowShine() {
    _hasRotateShine = true;
    engine::Node* shine = Shine.Get();
    if (!shine) return;
    engine::Tween::LocalScale(shine, engine::Vector3(SHINE_SHOWN_SCALE, SHINE_SHOWN_SCALE, 1),
                              SHINE_GROW_DURATION);
    shine->SetActive(true);
}

void GameWonPopup::HideShine() {
    _hasRotateShine = false;
    engine::Node* shine = Shine.Get();
    if (!shine) return;
    // A grow tween still running would overwrite the scale set below.
    engine::Tweens::KillTarget(shine);
    shine->SetLocalScale(engine::Vector3(SHINE_HIDDEN_SCALE, SHINE_HIDDEN_SCALE, 1));
    shine->SetActive(false);
}

void GameWonPopup::Update() {
    if (!_hasRotateShine) return;
    // At 10 degrees a second a turn takes 36 seconds; the angle then restarts from 0, so it stays
    // bounded.
    if (_shineRotateZ <= -360) _shineRotateZ = 0;
    _shineRotateZ -= _shineRotateSpeed * engine::Time::DeltaTime();
    if (engine::Node* shine = Shine.Get()) shine->SetLocalEulerAngles(engine::Vector3(0, 0, _shineRotateZ));
    engine::Time::RequestFrame();
}
