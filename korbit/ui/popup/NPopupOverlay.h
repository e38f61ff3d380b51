// The shared dimming layer kept directly beneath the top popup. It covers the whole canvas and
// catches presses, so nothing beneath an open popup can be touched.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "korbit/core/NBehaviour.h"

class NPopupOverlay : public korbit::core::NBehaviour {
public:
    engine::Ref<engine::Image> ImgOverlay;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible);

private:
    bool _visible = false;
};
