// A highlight slid across a user-interface element: the element's own layout rectangle moves
// from StartPosition to EndPosition (anchored positions, canvas units) after Delay, over Duration,
// once or again and again (Loop; every pass starts over from StartPosition and waits Delay).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "korbit/core/NBehaviour.h"

namespace korbit::components::effects::flash {

class NEffectFlash : public korbit::core::NBehaviour {
public:
    engine::Vector2 StartPosition;
    engine::Vector2 EndPosition;
    float Delay = 0;
    float Duration = 1;
    bool Loop = false;
    bool PlayOnStart = false;

    // Starts the pass over; a pass still under way is dropped.
    void PlayEffect();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Ref<engine::RectTransform> _flashRect;
    engine::Tween _tween;
};

}  // namespace korbit::components::effects::flash
