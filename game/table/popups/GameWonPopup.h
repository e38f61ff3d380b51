// The popup of a won match: the user in the winner's column and a shine that grows and turns
// behind him once the popup has slid in.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "game/table/popups/GameEndPopup.h"

class GameWonPopup : public GameEndPopup {
public:
    static constexpr float SHINE_HIDDEN_SCALE = 0.5f;
    static constexpr float SHINE_SHOWN_SCALE = 2;
    static constexpr float SHINE_GROW_DURATION = 0.35f;

    engine::Ref<engine::Node> Shine;

    GameWonPopup() : GameEndPopup("Game Won!", SoundName::GameWon) {}
    float ShineRotateZ() const { return _shineRotateZ; }
    bool HasRotateShine() const { return _hasRotateShine; }

    void Update() override;

protected:
    void OnShowComplete() override;
    void OnSetData(const std::shared_ptr<korbit::ui::core::NUIData>& data) override;

private:
    void ShowShine();
    void HideShine();

    float _shineRotateSpeed = 10;
    bool _hasRotateShine = false;
    float _shineRotateZ = 0;
};
