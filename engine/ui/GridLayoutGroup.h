// Children in cells of CellSize, filled row by row from the upper left; Columns fixes the number
// of columns (0: as many as fit the width).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 CellSpacing() const { return _cellSpacing; }
    void SetCellSpacing(Vector2 spacing) { Change(_cellSpacing, spacing); }
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }
    void Arrange() override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _cellSpacing;
    int _columns = 0;
};

}  // namespace engine
