// A UI text label: the text is laid out by the backend inside the layout rectangle with the
// given font, size (canvas units), colour and alignment. Labels do not catch pointer hits by
// default, so text over a button or the table never hides what lies beneath.
#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Label : public Graphic {
public:
    Label() { SetRaycastTarget(false); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::string Font = "DejaVuSans";
    float FontSize = 32;
    TextAlignment Alignment = TextAlignment::MiddleCenter;
    bool Bold = false;
    bool Wrap = true;

    void Draw(detail::UiPainter& painter, const detail::UiElement& element) const override;

private:
    std::string _text;
};

}  // namespace engine
