/*
 * Combines the engine button's interactable flag with the held and selected flags into one look.
 * The setters and pointer handlers change a flag and then call Refresh, which works the look out
 * afresh. Clicks come from the engine button and are passed on through OnClick from OnAwake until
 * OnDestroy.
 */
#include "korbit/ui/controls/button/NButton.h"

#include "engine/scene/Node.h"

namespace korbit::ui::controls::button {

void NButton::OnAwake() {
    if (Btn) Btn->OnClick.Subscribe(this, &NButton::OnBtnClick);
}

void NButton::OnStart() {
    Refresh();
}

void NButton::OnDestroy() {
    if (Btn) Btn->OnClick.Unsubscribe(this, &NButton::OnBtnClick);
}

void NButton::SetInteractable(bool value) {
    if (!Btn) return;
    Btn->SetInteractable(value);
    // Without this, a button disabled while held would still show its pressed look when enabled
    // again.
    if (!value) _pressed = false;
    Refresh();
}

void NButton::SetSelected(bool value) {
    _selected = value;
    Refresh();
}

void NButton::SetSprites(NButtonSprites sprites) {
    _sprites = std::move(sprites);
    Refresh();
}

void NButton::OnPointerDown(const engine::PointerEvent& event) {
    (void)event;
    if (!Btn || !Btn->IsInteractable()) return;
    _pressed = true;
    Refresh();
}

void NButton::OnPointerUp(const engine::PointerEvent& event) {
    (void)event;
    if (!_pressed) return;
    _pressed = false;
    Refresh();
}

void NButton::Refresh() {
    if (!Btn) return;
    const bool enabled = Btn->Interactable();
    if (ImgDisable) ImgDisable->GetNode()->SetActive(!enabled);
    if (!_sprites.Normal) return;
    // The disabled sprite is the whole disabled look: the button's own dimming would darken it twice.
    if (_sprites.Disabled) Btn->DisabledTint = engine::Color{1, 1, 1, 1};
    std::shared_ptr<const engine::Sprite> face = _sprites.Normal;
    // Disabled outranks pressed, and pressed outranks selected: a selected button that is held
    // shows Pressed, or Normal when there is no Pressed sprite, not Selected.
    if (!enabled) {
        if (_sprites.Disabled) face = _sprites.Disabled;
    } else if (_pressed) {
        if (_sprites.Pressed) face = _sprites.Pressed;
    } else if (_selected && _sprites.Selected) {
        face = _sprites.Selected;
    }
    if (engine::Image* image = Btn->GetNode()->GetComponent<engine::Image>())
        image->SetSprite(std::move(face));
}

}  // namespace korbit::ui::controls::button
