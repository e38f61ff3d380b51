// Which pixels of a region are hidden beneath opaque pictures painted later, so that what lies
// under them need not be painted at all. The region is cut into tiles of TILE x TILE pixels; a
// tile counts as covered only when an opaque rectangle covers all of it (its part inside the
// region), so what is left to paint is always a superset of what shows. The painter walks a
// region's items from the last to the first: it asks for the uncovered parts of each, then adds
// the item's opaque rectangles.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class CoverGrid {
public:
    static constexpr int TILE = 8;

    // Starts over for a region: nothing covered.
    void Reset(const SDL_Rect& region);
    // Marks the tiles that rect covers wholly.
    void Cover(const SDL_Rect& rect);
    // Appends to parts the pieces of rect (within the region) that are not covered, as
    // rectangles that do not overlap, tiles of the same columns in following rows joined;
    // returns how many were appended (0: rect is hidden).
    size_t Uncovered(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const;

private:
    SDL_Rect _region{};
    int _columns = 0, _rows = 0;
    std::vector<uint8_t> _covered;
};

}  // namespace engine
