// Children in cells of CellSize, filled row by row from the upper left; Columns fixes the number
// of columns (0: as many as fit the width).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 CellSpacing;
    int Columns = 0;
    void Arrange() override;
};

}  // namespace engine
