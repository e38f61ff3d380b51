/*
 * Keeps one byte per tile, row after row, to tell a painter what is still visible. Reset must come
 * first, since it sizes the grid and sets the origin for the other calls. Cover rounds rectangles
 * inwards and Uncovered rounds them outwards, so rounding can cause extra painting but never a
 * gap.
 */
#include "engine/backends/sdl/CoverGrid.h"

#include <algorithm>

namespace engine {

namespace {

// Plain division truncates towards zero, which is wrong for positions left of or above the region:
// -1 / 8 is 0, while this gives -1. The divisor must be positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int CeilDiv(int a, int b) {
    return -FloorDiv(-a, b);
}

}  // namespace

void CoverGrid::Reset(const SDL_Rect& region) {
    _region = region;
    _columns = region.w > 0 ? CeilDiv(region.w, TILE) : 0;
    _rows = region.h > 0 ? CeilDiv(region.h, TILE) : 0;
    _covered.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), 0);
}

void CoverGrid::Cover(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const int right = rect.x + rect.w - _region.x, bottom = rect.y + rect.h - _region.y;
    // Tiles wholly inside; the last column and row end at the region's edge.
    const int c0 = std::max(0, CeilDiv(rect.x - _region.x, TILE));
    const int r0 = std::max(0, CeilDiv(rect.y - _region.y, TILE));
    // A region 20 pixels wide has 3 columns, the last only 4 wide. A rectangle reaching 20 covers
    // that column, though rounding 20 / 8 down would stop at 2.
    const int c1 = right >= _region.w ? _columns : std::min(_columns, FloorDiv(right, TILE));
    const int r1 = bottom >= _region.h ? _rows : std::min(_rows, FloorDiv(bottom, TILE));
    for (int r = r0; r < r1; ++r)
        std::fill_n(_covered.begin() + r * _columns + c0, std::max(0, c1 - c0), uint8_t{1});
}

size_t CoverGrid::Uncovered(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const {
    SDL_Rect area{};
    if (!SDL_IntersectRect(&rect, &_region, &area)) return 0;
    const size_t first = parts.size();
    // Partly touched tiles count at both ends: pixels from 5 up to 20 give columns 0 up to, but
    // not including, 3. The intersection is never left of the region, so plain division suffices
    // for the start.
    const int c0 = (area.x - _region.x) / TILE, c1 = CeilDiv(area.x + area.w - _region.x, TILE);
    const int r0 = (area.y - _region.y) / TILE, r1 = CeilDiv(area.y + area.h - _region.y, TILE);
    const int areaRight = area.x + area.w, areaBottom = area.y + area.h;
    for (int r = r0; r < r1; ++r) {
        const int top = std::max(area.y, _region.y + r * TILE);
        const int bottom = std::min(areaBottom, _region.y + (r + 1) * TILE);
        const uint8_t* row = _covered.data() + r * _columns;
        for (int c = c0; c < c1;) {
            if (row[c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < c1 && !row[c]) ++c;
            const int left = std::max(area.x, _region.x + start * TILE);
            const int right = std::min(areaRight, _region.x + c * TILE);
            // A part that reached the row above over the same columns grows down.
            bool joined = false;
            // The search begins at first, so parts the caller already had are never altered.
            for (size_t k = first; k < parts.size(); ++k) {
                SDL_Rect& open = parts[k];
                if (open.x == left && open.w == right - left && open.y + open.h == top) {
                    open.h = bottom - open.y;
                    joined = true;
                    break;
                }
            }
            if (!joined) parts.push_back({left, top, right - left, bottom - top});
        }
    }
    return parts.size() - first;
}

}  // namespace engine
