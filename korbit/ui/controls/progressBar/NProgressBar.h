// A bar that slides from one full width left of its rest place (at the minimum) to its rest
// place (at the maximum); whatever hides the part outside the frame (a mask) belongs to the
// scene. Init(min, max) takes the bar's width; SetValue clamps the value into the range.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "korbit/ui/controls/NControl.h"

namespace korbit::ui::controls::progressBar {

class NProgressBar : public NControl {
public:
    engine::Ref<engine::Node> Bar;

    int Value() const { return _value; }
    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }

    void Init(int minValue, int maxValue);
    void SetValue(int targetValue);

private:
    engine::Ref<engine::RectTransform> _barRect;
    int _value = 0;
    int _minValue = 0;
    int _maxValue = 100;
    float _initialBarX = 0;
};

}  // namespace korbit::ui::controls::progressBar
