/*
 * Asks the painter for a text item and fills in its tint, alignment, bold and wrap settings; empty
 * or fully transparent text asks for none.
 */
#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/UiPainter.h"
#include "engine/render/UiPass.h"

namespace engine {

void Label::Draw(detail::UiPainter& painter, const detail::UiElement& element) const {
    if (_text.empty()) return;
    const Color tint = GetColor() * element.Tint;
    if (tint.A <= 0) return;
    DrawItem& item = painter.Text(element, _text, Font, FontSize);
    item.Tint = tint;
    item.Alignment = Alignment;
    item.Bold = Bold;
    item.Wrap = Wrap;
}

}  // namespace engine
