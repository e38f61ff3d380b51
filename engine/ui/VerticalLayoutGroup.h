// A column of children, top to bottom, each keeping its own size unless ControlChildWidth or
// ControlChildHeight makes it fill the column.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool ControlChildWidth = false;   // take the column's width
    bool ControlChildHeight = false;  // share the column's height equally
    void Arrange() override;
};

}  // namespace engine
