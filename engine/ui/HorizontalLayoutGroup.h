// A row of children, left to right, each keeping its own size unless ControlChildWidth or
// ControlChildHeight makes it fill the row.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool ControlChildWidth = false;   // share the row's width equally
    bool ControlChildHeight = false;  // take the row's height
    void Arrange() override;
};

}  // namespace engine
