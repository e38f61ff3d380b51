// The cover of a region by opaque rectangles: what is left to paint of a rectangle never misses a
// pixel that shows, its parts do not overlap, and whole tiles under a cover are left out.
#include "engine/backends/sdl/CoverGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine::test {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_RectEquals(&a, &b) == SDL_TRUE;
}

bool Inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

TEST(CoverGrid, LeavesOutWholeTilesUnderACoverAndKeepsTheRest) {
    // Tiles start at the region's corner (3, 5), every 8 pixels.
    const SDL_Rect region{3, 5, 50, 37};
    CoverGrid grid;
    grid.Reset(region);
    std::vector<SDL_Rect> parts;
    EXPECT_EQ(grid.Uncovered({20, 20, 10, 10}, parts), 1u);
    EXPECT_EQ(grid.Uncovered({100, 100, 10, 10}, parts), 0u) << "outside the region";

    grid.Cover({11, 13, 16, 16});  // two by two tiles exactly
    parts.clear();
    EXPECT_EQ(grid.Uncovered({11, 13, 16, 16}, parts), 0u);
    ASSERT_EQ(grid.Uncovered({11, 13, 17, 16}, parts), 1u);
    EXPECT_TRUE(Same(parts[0], {27, 13, 1, 16}));

    // A cover short of a tile by a pixel leaves it; one reaching the region's edge covers the
    // edge's partial tiles.
    grid.Reset(region);
    grid.Cover({11, 13, 15, 16});
    parts.clear();
    ASSERT_EQ(grid.Uncovered({11, 13, 16, 16}, parts), 1u);
    EXPECT_TRUE(Same(parts[0], {19, 13, 8, 16}));
    grid.Cover({40, 30, 100, 100});
    parts.clear();
    EXPECT_EQ(grid.Uncovered({43, 37, 10, 5}, parts), 0u);
}

TEST(CoverGrid, WhatIsLeftHoldsEveryPixelThatShowsOnce) {
    std::mt19937 random(5);
    const auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const SDL_Rect region{any(-5, 20), any(-5, 20), any(1, 70), any(1, 70)};
        CoverGrid grid;
        grid.Reset(region);
        std::vector<SDL_Rect> covers;
        for (int k = any(0, 4); k > 0; --k) {
            covers.push_back({any(-10, 80), any(-10, 80), any(1, 50), any(1, 50)});
            grid.Cover(covers.back());
        }
        const SDL_Rect rect{any(-10, 80), any(-10, 80), any(1, 60), any(1, 60)};
        std::vector<SDL_Rect> parts{{-99, -99, 1, 1}};  // parts are appended after what is there
        const size_t count = grid.Uncovered(rect, parts);
        ASSERT_EQ(parts.size(), count + 1);
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            for (int x = rect.x; x < rect.x + rect.w; ++x) {
                int in = 0;
                for (size_t k = 1; k < parts.size(); ++k) in += Inside(parts[k], x, y);
                ASSERT_LE(in, 1) << "parts overlap at " << x << "," << y;
                bool shows = Inside(region, x, y);
                for (const SDL_Rect& c : covers) shows = shows && !Inside(c, x, y);
                if (shows) {
                    ASSERT_EQ(in, 1) << "pixel " << x << "," << y << " left out";
                }
                if (!Inside(region, x, y)) {
                    ASSERT_EQ(in, 0) << "outside the region at " << x << "," << y;
                }
            }
        }
        for (size_t k = 1; k < parts.size(); ++k) {
            SDL_Rect inside{};
            ASSERT_TRUE(SDL_IntersectRect(&parts[k], &rect, &inside) && Same(inside, parts[k]))
                << "a part reaches past the rectangle";
        }
    }
}

}  // namespace
}  // namespace engine::test
