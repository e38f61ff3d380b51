// A row (left to right) or a column (top to bottom) of children, each keeping its own size unless
// ControlChildWidth or ControlChildHeight makes it fill the line: along the axis the children
// share its length equally, across it they take its breadth.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class LayoutAxis { Horizontal, Vertical };

class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(LayoutAxis axis = LayoutAxis::Horizontal) : _axis(axis) {}

    LayoutAxis Axis() const { return _axis; }
    void SetAxis(LayoutAxis axis) { Change(_axis, axis); }
    bool ControlChildWidth() const { return _controlChildWidth; }
    void SetControlChildWidth(bool control) { Change(_controlChildWidth, control); }
    bool ControlChildHeight() const { return _controlChildHeight; }
    void SetControlChildHeight(bool control) { Change(_controlChildHeight, control); }

    void Arrange() override;

private:
    LayoutAxis _axis;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
};

}  // namespace engine
