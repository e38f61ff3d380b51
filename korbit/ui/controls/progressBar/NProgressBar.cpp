/*
 * Init must come before SetValue: it finds the bar's rect and the hidden offset, without which
 * SetValue stores the value but moves nothing.
 */
#include "korbit/ui/controls/progressBar/NProgressBar.h"

#include "korbit/util/NMath.h"

namespace korbit::ui::controls::progressBar {

void NProgressBar::Init(int minValue, int maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    _barRect = Bar ? Bar->Rect() : nullptr;
    _initialBarX = _barRect ? -_barRect->Size().X : 0;
}

void NProgressBar::SetValue(int targetValue) {
    if (targetValue < _minValue) {
        targetValue = _minValue;
    } else if (targetValue > _maxValue) {
        targetValue = _maxValue;
    }
    _value = targetValue;
    const auto percent = static_cast<float>(util::NMath::GetPercentByMaxAndMin(_value, _minValue, _maxValue));
    // For a bar 200 wide, 25 percent gives -200 * 0.75 = -150, and 100 percent gives 0.
    const float x = _initialBarX * (1 - percent / 100);
    if (engine::RectTransform* rect = _barRect.Get())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().Y});
}

}  // namespace korbit::ui::controls::progressBar
