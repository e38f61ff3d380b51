/*
 * Lays the children out as a grid of equal cells. Arrange settles the column count, measures the
 * whole block, lets BlockOrigin align it, then turns each child's index into a row and a column.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Arrange() {
    CollectChildren(_children);
    if (_children.empty()) return;
    const Rect content = ContentRect();
    const int count = static_cast<int>(_children.size());
    int columns = _columns;
    if (columns <= 0) {
        const float step = _cellSize.X + _cellSpacing.X;
        // N columns have only N - 1 gaps, so one gap is added to the width first: width 320, cell
        // 100 and spacing 10 give 330 / 110 = 3.
        columns = step > 0 ? static_cast<int>(std::floor((content.Width + _cellSpacing.X) / step)) : 1;
    }
    columns = std::clamp(columns, 1, count);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{columns * _cellSize.X + (columns - 1) * _cellSpacing.X,
                        rows * _cellSize.Y + (rows - 1) * _cellSpacing.Y};
    const Vector2 origin = BlockOrigin(content, block);
    const float top = origin.Y + block.Y;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const float x = origin.X + column * (_cellSize.X + _cellSpacing.X);
        const float y = top - (row + 1) * _cellSize.Y - row * _cellSpacing.Y;
        PlaceChild(_children[static_cast<size_t>(i)], {x, y}, _cellSize);
    }
}

}  // namespace engine
