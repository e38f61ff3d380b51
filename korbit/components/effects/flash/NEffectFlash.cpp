/*
 * Slides the rectangle found on its own node with a tween; when looping, the completion callback
 * of one pass starts the next.
 */
#include "korbit/components/effects/flash/NEffectFlash.h"

#include "engine/scene/Node.h"

namespace korbit::components::effects::flash {

void NEffectFlash::OnAwake() {
    _flashRect = GetNode()->GetComponent<engine::RectTransform>();
}

void NEffectFlash::OnStart() {
    if (PlayOnStart) PlayEffect();
}

void NEffectFlash::PlayEffect() {
    engine::RectTransform* rect = _flashRect.Get();
    if (!rect) return;
    // The old tween has to stop before the position is reset, or it could go on moving the
    // rectangle alongside the new one.
    _tween.Kill();
    rect->SetAnchoredPosition(StartPosition);
    _tween =
        engine::Tween::AnchorPos(rect, EndPosition, Duration).SetDelay(Delay).SetEase(engine::Ease::OutQuad);
    if (Loop) _tween.OnComplete(this, [this] { PlayEffect(); });
}

}  // namespace korbit::components::effects::flash
