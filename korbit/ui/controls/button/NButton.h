// A button that shows its state: the button's image takes the sprite of the state (normal,
// pressed while held, selected, disabled; a state without a sprite of its own shows the normal
// one, and with no normal sprite the image keeps the scene's), and ImgDisable is shown while the
// button is disabled. OnClick is raised by a press and release on the button while it is
// interactable; a disabled button ignores presses.
#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "korbit/core/NBehaviour.h"

namespace korbit::ui::controls::button {

struct NButtonSprites {
    std::shared_ptr<const engine::Sprite> Normal;
    std::shared_ptr<const engine::Sprite> Pressed;
    std::shared_ptr<const engine::Sprite> Selected;
    std::shared_ptr<const engine::Sprite> Disabled;
};

class NButton : public korbit::core::NBehaviour,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> ImgDisable;
    engine::Event<> OnClick;

    bool Interactable() const { return Btn && Btn->Interactable(); }
    void SetInteractable(bool value);
    void SetDisable(bool value) { SetInteractable(!value); }
    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    bool Pressed() const { return _pressed; }
    const NButtonSprites& Sprites() const { return _sprites; }
    void SetSprites(NButtonSprites sprites);

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnBtnClick() { OnClick.Raise(); }
    // Shows the state: the face sprite and the disabled cover.
    void Refresh();

    NButtonSprites _sprites;
    bool _selected = false;
    bool _pressed = false;
};

}  // namespace korbit::ui::controls::button
