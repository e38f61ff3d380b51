// Painting draw lists with SDL's software renderer into a surface: bars and background, solid,
// turned, clipped, textured and tinted quads, and text placed in its box.
#include "engine/backends/sdl/DrawListPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/backends/sdl/SurfaceRenderer.h"
#include "engine/log/Log.h"
#include "tests/engine/backends/sdl/SdlTestSupport.h"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Color GREY{0.5f, 0.5f, 0.5f};

::testing::AssertionResult IsColour(SDL_Color actual, int r, int g, int b, int tolerance = 3) {
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rgb(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") is not rgb("
           << r << ", " << g << ", " << b << ")";
}

// The box of pixels brighter than the background inside a region; empty when there are none.
struct Ink {
    int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
    bool Empty() const { return Right < 0; }
};
Ink FindInk(const SurfaceRenderer& target, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (target.PixelAt(x, y).r < 128) continue;
            ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y), ink.Bottom = std::max(ink.Bottom, y);
        }
    }
    return ink;
}

TEST(DrawListPainter, BarsBackgroundAndQuadsInOrderWithBlending) {
    // A square window: the 9:16 viewport is 90x160 at x 35, with black bars either side.
    SurfaceRenderer target({160, 160});
    DrawList list = MakeList(160, 160, GREY);
    AddRect(list, {0, 0, 160, 160}, BLUE);            // clipped to the viewport
    AddRect(list, {35, 100, 90, 60}, RED);            // over the blue
    AddRect(list, {35, 0, 90, 40}, {1, 1, 1, 0.5f});  // white at half alpha over the blue
    AddRect(list, {60, 120, 40, 10}, {0, 1, 0, 0});   // fully transparent: nothing
    target.Paint(list);

    EXPECT_TRUE(IsColour(target.PixelAt(10, 80), 0, 0, 0));     // bar
    EXPECT_TRUE(IsColour(target.PixelAt(150, 80), 0, 0, 0));    // bar
    EXPECT_TRUE(IsColour(target.PixelAt(80, 70), 0, 0, 255));   // blue
    EXPECT_TRUE(IsColour(target.PixelAt(80, 125), 255, 0, 0));  // red on top
    EXPECT_TRUE(IsColour(target.PixelAt(80, 20), 128, 128, 255, 4));
}

TEST(DrawListPainter, WorldReachesPastTheViewportAndTheUiStaysInIt) {
    // The 90x160 viewport of a square window at x 35; the world area is the whole window.
    SurfaceRenderer target({160, 160});
    DrawList list = MakeList(160, 160, GREY);
    list.WorldArea = {0, 0, 160, 160};
    AddRect(list, {0, 0, 80, 160}, BLUE);  // world: the left half, bar included
    list.WorldItemCount = 1;
    AddRect(list, {0, 120, 160, 40}, RED);  // UI: kept to the viewport
    target.Paint(list);

    EXPECT_TRUE(IsColour(target.PixelAt(10, 60), 0, 0, 255));       // world over the left bar
    EXPECT_TRUE(IsColour(target.PixelAt(150, 60), 128, 128, 128));  // background past the right edge
    EXPECT_TRUE(IsColour(target.PixelAt(80, 140), 255, 0, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(10, 140), 0, 0, 255));  // the UI stops at the viewport
    EXPECT_TRUE(IsColour(target.PixelAt(150, 140), 128, 128, 128));
}

TEST(DrawListPainter, TurnedAndClippedSolidQuads) {
    SurfaceRenderer target({90, 160});
    DrawList list = MakeList(90, 160, GREY);
    // A square turned by 45 degrees: a diamond around (45, 50).
    AddQuad(list, {45, 20}, {75, 50}, {45, 80}, {15, 50}, RED);
    // A full-width band, clipped to its left half.
    DrawItem& band = AddRect(list, {0, 100, 90, 40}, BLUE);
    band.Clipped = true;
    band.Clip = {0, 0, 45, 160};
    target.Paint(list);

    EXPECT_TRUE(IsColour(target.PixelAt(45, 50), 255, 0, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(45, 25), 255, 0, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(20, 25), 128, 128, 128));  // the square's corner, cut off
    EXPECT_TRUE(IsColour(target.PixelAt(70, 75), 128, 128, 128));
    EXPECT_TRUE(IsColour(target.PixelAt(20, 120), 0, 0, 255));
    EXPECT_TRUE(IsColour(target.PixelAt(70, 120), 128, 128, 128));
}

// Textured quads on the software renderer go through filtered copies; the picture's corners must
// land where the quad's corners say, whether the quad is upright, mirrored or turned.
class TexturedQuad : public ::testing::Test {
protected:
    TexturedQuad() {
        // 40x20 in quarters: red top left, green top right, blue bottom left, white bottom right.
        WritePng(Resources.Path(), "quarters", 40, 20, [](int x, int y) {
            if (y < 10) return x < 20 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
            return x < 20 ? SDL_Color{0, 0, 255, 255} : SDL_Color{255, 255, 255, 255};
        });
        Resources.Refresh();
        Picture = Texture::Load("quarters");
    }

    // The colours seen at the four quarters of the rectangle [x0, x1] x [y0, y1] on screen:
    // top left, top right, bottom left, bottom right.
    static std::string Quarters(const SurfaceRenderer& target, int x0, int y0, int x1, int y1) {
        const int qx[2] = {x0 + (x1 - x0) / 4, x1 - (x1 - x0) / 4},
                  qy[2] = {y0 + (y1 - y0) / 4, y1 - (y1 - y0) / 4};
        std::string seen;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                const SDL_Color c = target.PixelAt(qx[column], qy[row]);
                seen += c.r > 200 && c.g > 200 ? 'W'
                        : c.r > 200            ? 'R'
                        : c.g > 200            ? 'G'
                        : c.b > 200            ? 'B'
                                               : '?';
            }
        }
        return seen;
    }

    TempResources Resources;
    std::shared_ptr<Texture> Picture;
};

TEST_F(TexturedQuad, PictureCornersFollowTheQuadCorners) {
    ASSERT_TRUE(Picture);
    struct Case {
        const char* Name;
        Vector2 Corners[4];  // where the picture's top-left, top-right, bottom-right, bottom-left go
        const char* Seen;
    };
    // Each case fills the square (10, 10)-(70, 70) of a 90x160 picture.
    const Case cases[] = {
        {"upright", {{10, 10}, {70, 10}, {70, 70}, {10, 70}}, "RGBW"},
        {"mirrored", {{70, 10}, {10, 10}, {10, 70}, {70, 70}}, "GRWB"},
        {"upside down", {{10, 70}, {70, 70}, {70, 10}, {10, 10}}, "BWRG"},
        {"turned a quarter clockwise", {{70, 10}, {70, 70}, {10, 70}, {10, 10}}, "BRWG"},
        {"turned half way", {{70, 70}, {10, 70}, {10, 10}, {70, 10}}, "WBGR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SurfaceRenderer target({90, 160});
        DrawList list = MakeList(90, 160, Color::Black());
        AddQuad(list, c.Corners[0], c.Corners[1], c.Corners[2], c.Corners[3], Color::White(), Picture.get());
        target.Paint(list);
        EXPECT_EQ(Quarters(target, 10, 10, 70, 70), c.Seen);
    }
}

TEST_F(TexturedQuad, TintMultipliesAndUvPicksPartOfThePicture) {
    ASSERT_TRUE(Picture);
    SurfaceRenderer target({90, 160});
    DrawList list = MakeList(90, 160, Color::Black());
    DrawItem& green = AddRect(list, {5, 5, 80, 40}, {1, 1, 1, 0.5f}, Picture.get());
    for (DrawVertex& v : green.Vertices) v.UV = {0.5f + v.UV.X * 0.5f, v.UV.Y * 0.5f};  // the green quarter
    AddRect(list, {5, 60, 80, 40}, {1, 0.5f, 0.5f, 1}, Picture.get());
    target.Paint(list);

    EXPECT_TRUE(IsColour(target.PixelAt(10, 10), 0, 128, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(80, 40), 0, 128, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(20, 65), 255, 0, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(70, 65), 0, 128, 0));
    EXPECT_TRUE(IsColour(target.PixelAt(70, 95), 255, 128, 128));
}

// A picture shown whole is held once, as its sized copy: as pixels where the painter copies it
// into the output itself, as a texture where SDL does. Switching between the two (the output's
// pixels gone and back) shows the same and keeps no more (less where the painter's pixels of a
// picture of few colours take a byte each).
TEST_F(TexturedQuad, APictureShownWholeIsHeldOnceWhoeverCopiesIt) {
    ASSERT_TRUE(Picture);
    DrawList list = MakeList(90, 160, GREY);
    AddRect(list, {10, 10, 60, 40}, Color::White(), Picture.get());
    AddQuad(list, {60, 80}, {60, 120}, {20, 120}, {20, 80}, Color::White(), Picture.get());  // turned
    AddQuad(list, {30, 125}, {70, 131}, {67, 151}, {27, 145}, {1, 1, 1, 0.7f}, Picture.get());
    SurfaceRenderer reference({90, 160});
    reference.Painter().SetOutput(nullptr);
    reference.Paint(list);
    SurfaceRenderer target({90, 160});
    for (const bool output : {true, false, true}) {
        SCOPED_TRACE(output ? "copied by the painter" : "copied by SDL");
        target.Painter().SetOutput(output ? target.Surface() : nullptr);
        target.Painter().Invalidate();
        // The decoded copies go once no new size has been asked for in VARIANT_FRAMES frames.
        for (int frame = 0; frame < TextureCache::VARIANT_FRAMES + 2; ++frame) target.Paint(list);
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 90; ++x) {
                const SDL_Color a = target.PixelAt(x, y), b = reference.PixelAt(x, y);
                ASSERT_TRUE(IsColour(a, b.r, b.g, b.b, 3)) << "pixel " << x << "," << y;
            }
        }
        const TextureCache& cache = target.Painter().Textures();
        EXPECT_EQ(cache.VariantCount(), 3u);
        EXPECT_EQ(cache.DecodedBytes(), 0u);
        EXPECT_LE(cache.Bytes(),
                  reference.Painter().Textures().Bytes() - reference.Painter().Textures().DecodedBytes());
    }
}

TEST_F(TexturedQuad, TextureWithoutFileIsAFillAndAnUndecodableOneIsLeftOut) {
    Resources::SetRoot(Resources.Path());
    std::ofstream(Resources.Path() / "broken.png") << "\x89PNG\r\n\x1a\n not really";
    const auto fill = Texture::Create("generated", 10, 10);
    const Texture broken("broken", Resources.Path() / "broken.png", 10, 10, 1);
    SurfaceRenderer target({90, 160});
    DrawList list = MakeList(90, 160, Color::Black());
    AddRect(list, {0, 0, 90, 80}, BLUE, fill.get());
    AddRect(list, {0, 80, 90, 80}, RED, &broken);
    LogCapture log;
    target.Paint(list);
    target.Paint(list);

    EXPECT_TRUE(IsColour(target.PixelAt(45, 40), 0, 0, 255));
    EXPECT_TRUE(IsColour(target.PixelAt(45, 120), 0, 0, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // reported once, not every frame
}

TEST(DrawListPainter, TextSitsInItsBoxByAlignment) {
    struct Case {
        TextAlignment Alignment;
        const char* Name;
    };
    const Case cases[] = {{TextAlignment::UpperLeft, "upper left"},
                          {TextAlignment::MiddleCenter, "middle centre"},
                          {TextAlignment::LowerRight, "lower right"}};
    const Rect box{20, 20, 120, 80};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SurfaceRenderer target({160, 284});
        DrawList list = MakeList(160, 284, Color::Black());
        DrawItem& text = list.AddText("Hi", "DejaVuSans");
        text.Tint = {1, 1, 0.2f};
        text.Box = box;
        text.PixelSize = 30;
        text.Alignment = c.Alignment;
        target.Paint(list);

        const Ink ink = FindInk(target, 0, 0, 160, 284);
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.Left, 20);
        EXPECT_LE(ink.Right, 140);
        EXPECT_GE(ink.Top, 20);
        EXPECT_LE(ink.Bottom, 100);
        const int column = static_cast<int>(c.Alignment) % 3, row = static_cast<int>(c.Alignment) / 3;
        const float centreX = (ink.Left + ink.Right) / 2.0f, centreY = (ink.Top + ink.Bottom) / 2.0f;
        if (column == 0) {
            EXPECT_LE(ink.Left, 26);
        } else if (column == 1) {
            EXPECT_NEAR(centreX, 80, 3);
        } else {
            EXPECT_GE(ink.Right, 134);
        }
        if (row == 0) {
            EXPECT_LE(ink.Top, 32);
        } else if (row == 1) {
            EXPECT_NEAR(centreY, 60, 6);
        } else {
            EXPECT_GE(ink.Bottom, 88);
        }
        // Tinted: yellow ink.
        bool yellow = false;
        for (int y = ink.Top; y <= ink.Bottom && !yellow; ++y) {
            for (int x = ink.Left; x <= ink.Right && !yellow; ++x)
                yellow = IsColour(target.PixelAt(x, y), 255, 255, 51, 8);
        }
        EXPECT_TRUE(yellow);
    }
}

TEST(DrawListPainter, WrappedTextBreaksIntoLinesWithinTheBoxWidth) {
    SurfaceRenderer target({160, 284});
    DrawList list = MakeList(160, 284, Color::Black());
    DrawItem& text = list.AddText("one two three four five six", "DejaVuSans");
    text.Box = {20, 20, 100, 200};
    text.PixelSize = 20;
    text.Alignment = TextAlignment::UpperLeft;
    target.Paint(list);
    const Ink wrapped = FindInk(target, 0, 0, 160, 284);

    text.Wrap = false;
    target.Paint(list);
    const Ink single = FindInk(target, 0, 0, 160, 284);

    ASSERT_FALSE(wrapped.Empty());
    EXPECT_LE(wrapped.Right, 120);
    EXPECT_GT(wrapped.Bottom - wrapped.Top, 3 * (single.Bottom - single.Top));
    EXPECT_GT(single.Right, 130);  // one long line runs out of the box
}

// Only what changed is painted again: a card moving over the layers, over a stretched slice of a
// picture and under text leaves no trail, a change shows at once, and every frame equals one
// painted from scratch.
TEST_F(TexturedQuad, OnlyChangesArePaintedAgainAndWhatMovesLeavesNoTrail) {
    ASSERT_TRUE(Picture);
    const auto frame = [&](float cardX, Color layer, const char* text) {
        DrawList list = MakeList(90, 160, GREY);
        AddRect(list, {0, 0, 90, 160}, BLUE);
        AddRect(list, {0, 40, 90, 20}, layer);
        DrawItem& slice = AddRect(list, {0, 70, 90, 25}, Color::White(), Picture.get());
        for (DrawVertex& v : slice.Vertices) v.UV = {0.1f + v.UV.X * 0.3f, v.UV.Y * 0.5f};
        AddQuad(list, {cardX, 80}, {cardX + 24, 84}, {cardX + 19, 114}, {cardX - 5, 110}, Color::White(),
                Picture.get());                                              // the moving card, turned
        AddRect(list, {cardX, 120, 21, 29}, Color::White(), Picture.get());  // and upright
        AddRect(list, {0, 0, 90, 10}, {1, 1, 1, 0.5f});
        DrawItem& label = list.AddText(text, "DejaVuSans");
        label.Box = {0, 88, 90, 30};
        label.PixelSize = 14;
        return list;
    };
    const struct {
        float CardX;
        Color Layer;
        const char* Text;
        int Painted;  // 0: nothing, 1: part, 2: everything
    } frames[] = {{10, GREEN, "12", 2},    {10, GREEN, "12", 0},    {40, GREEN, "12", 1},
                  {61.5f, GREEN, "12", 1}, {61.6f, GREEN, "12", 0},  // within the same pixels
                  {61.6f, GREEN, "13", 1}, {30, RED, "13", 1},      {30, RED, "13", 0}};
    SurfaceRenderer target({90, 160});
    for (const auto& f : frames) {
        SCOPED_TRACE(::testing::Message() << "card at " << f.CardX << ", text " << f.Text);
        const DrawList list = frame(f.CardX, f.Layer, f.Text);
        target.Paint(list);
        const long long painted = target.Painter().RepaintedPixels();
        EXPECT_EQ(painted == 0 ? 0 : painted < 90 * 160 ? 1 : 2, f.Painted) << painted << " pixels";
        SurfaceRenderer fresh({90, 160});
        fresh.Paint(list);
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 90; ++x) {
                const SDL_Color a = target.PixelAt(x, y), b = fresh.PixelAt(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b)
                    << "pixel " << x << "," << y << " differs";
            }
        }
    }
    // Pixels lost (a window's surface replaced) are all painted again.
    target.Painter().Invalidate();
    target.Paint(frame(30, RED, "13"));
    EXPECT_EQ(target.Painter().RepaintedPixels(), 90 * 160);
}

// Changes that overlap in an L are repainted as regions that do not overlap and leave out the
// corner of the box around the L; the frame still equals one painted from scratch.
TEST_F(TexturedQuad, AnLOfChangesIsRepaintedWithoutItsBoxCorner) {
    ASSERT_TRUE(Picture);
    const auto frame = [&](float shift) {
        DrawList list = MakeList(90, 160, GREY);
        AddRect(list, {0, 0, 90, 160}, BLUE);
        AddQuad(list, {5 + shift, 5}, {25 + shift, 8}, {22 + shift, 36}, {2 + shift, 33}, Color::White(),
                Picture.get());                         // a card turning
        AddRect(list, {40 + shift, 60, 30, 8}, GREEN);  // an L: across...
        AddRect(list, {40, 60 + shift, 8, 40}, RED);    // ...and down
        return list;
    };
    SurfaceRenderer target({90, 160});
    target.Paint(frame(0));
    for (const float shift : {3.0f, 7.0f, 2.0f}) {
        SCOPED_TRACE(::testing::Message() << "shift " << shift);
        const DrawList list = frame(shift);
        target.Paint(list);
        const std::vector<SDL_Rect>& regions = target.Painter().Repainted();
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t j = i + 1; j < regions.size(); ++j)
                EXPECT_FALSE(SDL_HasIntersection(&regions[i], &regions[j])) << i << " and " << j;
        const SDL_Point corner{65, 95};  // in the L's box, away from both its arms
        for (const SDL_Rect& region : regions) EXPECT_FALSE(SDL_PointInRect(&corner, &region));
        SurfaceRenderer fresh({90, 160});
        fresh.Paint(list);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 90; ++x) {
                const SDL_Color a = target.PixelAt(x, y), b = fresh.PixelAt(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << x << "," << y;
            }
    }
}

// What lies beneath opaque pictures (upright, turning, and turned lying still; a felt tinted at
// full alpha) is left out, and no pixel changes: the same frames with those pictures a hair short of opaque,
// so that nothing is left out beneath them, look the same.
TEST_F(TexturedQuad, WhatOpaquePicturesHideIsLeftOutUnseen) {
    ASSERT_TRUE(Picture);
    // Opaque but for its transparent rounded corners and a half-transparent rim.
    WritePng(Resources.Path(), "cover", 34, 46, [](int x, int y) {
        const int cx = std::clamp(x, 6, 27) - x, cy = std::clamp(y, 6, 39) - y;
        if (cx * cx + cy * cy > 36) return SDL_Color{0, 0, 0, 0};
        const bool rim = x == 0 || y == 0 || x == 33 || y == 45;
        return SDL_Color{230, 200, 40, static_cast<Uint8>(rim ? 128 : 255)};
    });
    Resources.Refresh();
    const auto cover = Texture::Load("cover");
    ASSERT_TRUE(cover);
    const auto frame = [&](float coverX, float opaque) {
        const Color white{1, 1, 1, opaque};
        DrawList list = MakeList(90, 160, GREY);
        AddRect(list, {0, 0, 90, 160}, {0.09f, 0.43f, 0.24f, opaque}, Picture.get());  // a felt
        AddRect(list, {31, 52, 20, 30}, Color::White(), Picture.get());                // under the cover
        AddQuad(list, {20, 40}, {44, 44}, {40, 74}, {16, 70}, white, Picture.get());   // lying still
        AddRect(list, {10, 90, 60, 12}, {0.2f, 0.3f, 0.9f, 0.6f});                     // a faint fill
        DrawItem& label = list.AddText("47", "DejaVuSans");
        label.Box = {25, 60, 40, 20};
        label.PixelSize = 14;
        AddRect(list, {coverX, 47, 34, 46}, white, cover.get());
        AddQuad(list, {coverX + 20, 60}, {coverX + 40, 64}, {coverX + 36, 90}, {coverX + 16, 86}, white,
                cover.get());  // turning over the cover
        return list;
    };
    SurfaceRenderer target({90, 160}), seeThrough({90, 160});
    for (const float coverX : {23.0f, 28.0f, 5.0f, 12.0f, 23.0f}) {
        SCOPED_TRACE(::testing::Message() << "cover at " << coverX);
        target.Paint(frame(coverX, 1));
        seeThrough.Paint(frame(coverX, 254.0f / 255));
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 90; ++x) {
                const SDL_Color a = target.PixelAt(x, y), b = seeThrough.PixelAt(x, y);
                ASSERT_TRUE(IsColour(a, b.r, b.g, b.b, 3)) << "pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine::test
