// The painter's own pixel loops against SDL drawing the same on the same background: TurnedCopy
// against SDL_RenderCopyExF, for sizes, sub-pixel places, angles, flips, tints, alpha and pictures
// partly off the output or outside the clip; PictureCopy against SDL_RenderCopy.
#include "engine/backends/sdl/TurnedCopy.h"

#include "engine/backends/sdl/PictureCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine::test {
namespace {

// Draws the same picture in two ways onto equal backgrounds and compares the outputs pixel by
// pixel. MakePicture paints with straight alpha for SDL, and Premultiplied converts a copy for
// TurnedCopy and PictureCopy; each drawing gets its own Output, and where a test needs to know
// what was painted, an untouched one serves as reference. Comparisons with SDL allow for rounding,
// while those between the painter's own loops demand equal pixels. The tests free the pictures by
// hand; an Output frees its own surface and renderer.
constexpr int OUT_W = 160, OUT_H = 140;
// A larger difference does not fail the turned comparison by itself: such pixels are counted, and
// their number is limited there.
constexpr int TOLERANCE = 12;  // per channel

// A picture with smooth colour, hard stripes, a see-through band and transparent rounded corners.
SDL_Surface* MakePicture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // Red rises from 0 to 255 across the width, and the max avoids dividing by zero for a
            // width of one. Green alternates in 6-pixel squares: pixel (6, 0) gets 230, while (0,
            // 0) and (6, 6) get 20.
            const int r = 255 * x / std::max(1, w - 1), g = (x / 6 + y / 6) % 2 ? 230 : 20;
            const int b = 255 * y / std::max(1, h - 1);
            // The band is five rows high: for a height of 81 it covers rows 41 to 45, with opaque
            // rows above and below it.
            int a = y > h / 2 && y < h / 2 + 6 ? 110 : 255;
            // Offset to the nearest corner circle's centre, zero along the straight sides. Pixel
            // (1, 1) gives 16 + 16 = 32, beyond 25, and is cleared; (2, 2) gives 18 and stays.
            // Width and height must be at least 11, or the bounds of the clamp would cross.
            const int cx = std::clamp(x, 5, w - 6) - x, cy = std::clamp(y, 5, h - 6) - y;
            if (cx * cx + cy * cy > 25) a = 0;
            row[x] = static_cast<Uint32>(a) << 24 | r << 16 | g << 8 | b;
        }
    }
    return s;
}

// The same pixels with colour premultiplied by alpha, as TurnedCopy reads them.
SDL_Surface* Premultiplied(const SDL_Surface* straight) {
    // The conversion makes a new surface even when the format is the same, so the straight picture
    // stays intact for SDL. The caller frees both.
    SDL_Surface* s =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(straight), SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x], a = p >> 24;
            // Adding 127 rounds to nearest: green 20 at alpha 110 gives 2327 / 255 = 9, where
            // plain division would give 8. The shift binds more loosely than the division, so it
            // moves the finished quotient back into its channel.
            const auto c = [&](int shift) { return (((p >> shift) & 0xff) * a + 127) / 255 << shift; };
            row[x] = a << 24 | c(16) | c(8) | c(0);
        }
    }
    return s;
}

// An output surface with a software renderer, filled with a pattern to blend over.
struct Output {
    // Must stay declared before Renderer: members are initialised in this order, and the renderer
    // is created on this surface.
    SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormat(0, OUT_W, OUT_H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* Renderer = SDL_CreateSoftwareRenderer(Surface);
    Output() {
        // Written straight into the pixels, so every Output starts out identical. Green is 90
        // everywhere, which keeps the pattern different from black at each pixel.
        for (int y = 0; y < OUT_H; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(Surface->pixels) + y * Surface->pitch);
            for (int x = 0; x < OUT_W; ++x)
                row[x] = 0xff000000u | (x * 3 % 256) << 16 | 90 << 8 | (y * 5 % 256);
        }
    }
    ~Output() {
        // The renderer goes first because it draws into the surface.
        SDL_DestroyRenderer(Renderer);
        SDL_FreeSurface(Surface);
    }
    // The pitch counts bytes, so the row is found through a byte pointer before x is applied in
    // whole pixels. Both coordinates must lie within the output; nothing checks them here.
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(Surface->pixels) +
                                               y * Surface->pitch)[x];
    }
};

// One drawing to be made by both SDL and TurnedCopy. The zero sizes are shorthand that the test
// loop fills in before drawing.
struct Case {
    const char* Name;
    int W, H;
    SDL_FRect Target;  // w and h 0: the picture's size
    // In degrees, clockwise as SDL counts them.
    double Angle;
    // SDL_RendererFlip bits; an int so that both flips can be combined with |.
    int Flip;
    SDL_Color Tint;
    SDL_Rect Clip;  // w 0: the whole output
};

TEST(TurnedCopy, MatchesSdlsTurnedCopy) {
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    const Case cases[] = {
        {"small, a few degrees", 40, 56, {50, 40, 0, 0}, 4, 0, WHITE, {}},
        {"card, sub-pixel place", 57, 81, {40.3f, 20.7f, 0, 0}, -17.5, 0, WHITE, {}},
        {"card, other fraction", 57, 81, {40.8f, 20.2f, 0, 0}, 33, 0, WHITE, {}},
        {"quarter turn", 50, 70, {50, 30, 0, 0}, 90, 0, WHITE, {}},
        {"upside down, flipped", 50, 70, {50, 30, 0, 0}, 180, SDL_FLIP_HORIZONTAL, WHITE, {}},
        {"flipped vertically", 57, 81, {45.5f, 25.5f, 0, 0}, 12, SDL_FLIP_VERTICAL, WHITE, {}},
        {"even size, flipped", 56, 80, {45, 25, 0, 0}, 12, SDL_FLIP_HORIZONTAL, WHITE, {}},
        {"flipped horizontally", 57, 81, {45, 25, 0, 0}, 12, SDL_FLIP_HORIZONTAL, WHITE, {}},
        {"flipped both ways",
         57,
         81,
         {45.5f, 25.5f, 0, 0},
         200,
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL,
         WHITE,
         {}},
        {"tinted", 57, 81, {40, 30, 0, 0}, 25, 0, {200, 140, 90, 255}, {}},
        {"half alpha", 57, 81, {40, 30, 0, 0}, -40, 0, {255, 255, 255, 128}, {}},
        {"tinted and faint", 57, 81, {40, 30, 0, 0}, 60, 0, {120, 255, 200, 70}, {}},
        {"partly off the left and top", 57, 81, {-20.4f, -30.6f, 0, 0}, 21, 0, WHITE, {}},
        {"partly off the right and bottom", 57, 81, {130.2f, 100.9f, 0, 0}, -65, 0, WHITE, {}},
        {"clipped to a region", 57, 81, {40.5f, 30, 0, 0}, 15, 0, WHITE, {55, 45, 30, 50}},
        {"large", 110, 150, {20, -10, 0, 0}, 8, 0, WHITE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SDL_Surface* picture = MakePicture(c.W, c.H);
        SDL_Surface* premultiplied = Premultiplied(picture);
        SDL_FRect target = c.Target;
        if (target.w == 0) target.w = static_cast<float>(c.W), target.h = static_cast<float>(c.H);
        const SDL_Rect clip = c.Clip.w ? c.Clip : SDL_Rect{0, 0, OUT_W, OUT_H};

        // Never drawn into: a pixel that differs from this one was painted.
        const Output blank;
        Output sdl, ours;
        // SDL gets the straight picture because SDL_BLENDMODE_BLEND multiplies by alpha itself;
        // the premultiplied one would be darkened twice.
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.Renderer, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Set explicitly since SDL samples the nearest pixel by default, which would move the hard
        // stripes and ignore sub-pixel places.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, c.Tint.r, c.Tint.g, c.Tint.b);
        SDL_SetTextureAlphaMod(texture, c.Tint.a);
        SDL_RenderSetClipRect(sdl.Renderer, &clip);
        // The null rectangle takes the whole picture, and the null centre turns it about the
        // middle of the target.
        SDL_RenderCopyExF(sdl.Renderer, texture, nullptr, &target, c.Angle, nullptr,
                          static_cast<SDL_RendererFlip>(c.Flip));
        // SDL may queue drawing commands; the surface is read directly below, so they have to be
        // carried out first.
        SDL_RenderFlush(sdl.Renderer);
        ASSERT_TRUE(TurnedCopy::CanDrawInto(*ours.Surface));
        TurnedCopy::Draw(*ours.Surface, *premultiplied, target, c.Angle, c.Flip, c.Tint, clip);

        // Pixels differ by rounding; a few along the edges, by where each falls across them.
        int worst = 0, over = 0, painted = 0;
        for (int y = 0; y < OUT_H; ++y) {
            for (int x = 0; x < OUT_W; ++x) {
                const Uint32 a = sdl.At(x, y), b = ours.At(x, y);
                // Counts a pixel that either side painted, so one missing from our copy still
                // enters the total and shows up as a difference.
                if (a != blank.At(x, y) || b != blank.At(x, y)) ++painted;
                int d = 0;
                for (int shift : {0, 8, 16})
                    d = std::max(d, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
                worst = std::max(worst, d);
                if (d > TOLERANCE) ++over;
                // The right and bottom edges are exclusive: the clip {55, 45, 30, 50} holds
                // columns 55 to 84 and rows 45 to 94.
                const bool outside = x < clip.x || y < clip.y || x >= clip.x + clip.w || y >= clip.y + clip.h;
                if (outside) {
                    // No tolerance here: outside the clip our output must still be the untouched
                    // pattern.
                    ASSERT_EQ(b, blank.At(x, y)) << "painted outside the clip at " << x << "," << y;
                }
            }
        }
        // Without this, two outputs left blank would agree and pass.
        EXPECT_GT(painted, 100);
        // Half a percent of the painted pixels may exceed the tolerance: 4000 painted allow 20.
        EXPECT_LE(over, painted / 200) << "worst difference " << worst;
        // Freed before the iteration ends, when the Output that owns its renderer is destroyed.
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(premultiplied);
        SDL_FreeSurface(picture);
    }
}

// The eight-, four- and one-pixel loops give the same pixels: row ends that are no multiple of the
// vector's, a picture's last column and row, half-covered edges, tints, scaling and flips.
TEST(TurnedCopy, EveryLoopGivesTheSamePixels) {
    // Targets are written out in full here since the last three scale the picture: up to 90x120,
    // down to 20x28, and 2x3 pixels up to 30x40.
    const struct {
        int W, H;
        SDL_FRect Target;
        double Angle;
        int Flip;
        SDL_Color Tint;
    } cases[] = {{57, 81, {40.3f, 20.7f, 57, 81}, -17.5, 0, {255, 255, 255, 255}},
                 {56, 80, {45, 25, 56, 80}, 12, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
                 {57, 81, {40, 30, 57, 81}, 60, 0, {120, 255, 200, 70}},
                 {57, 81, {30.5f, 10.25f, 90, 120}, 3, SDL_FLIP_VERTICAL, {200, 140, 90, 255}},
                 {57, 81, {60, 50, 20, 28}, 200, 0, {255, 255, 255, 128}},
                 {2, 3, {60, 50, 30, 40}, 30, 0, {255, 255, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H << " at " << c.Angle << " degrees");
        SDL_Surface* straight =
            c.W >= 12 ? MakePicture(c.W, c.H)
                      : SDL_CreateRGBSurfaceWithFormat(0, c.W, c.H, 32, SDL_PIXELFORMAT_ARGB8888);
        // The 2x3 picture gets colours 0 1, 1 2 and 2 0 by row, so neighbours always differ. Being
        // opaque, they pass through Premultiplied unchanged.
        if (c.W < 12) {  // too small for rounded corners: a few opaque colours
            Uint32 colours[] = {0xff20c040u, 0xffe01080u, 0xff4070f0u};
            for (int y = 0; y < c.H; ++y)
                for (int x = 0; x < c.W; ++x)
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(straight->pixels) +
                                              y * straight->pitch)[x] = colours[(x + y) % 3];
        }
        SDL_Surface* picture = Premultiplied(straight);
        SDL_FreeSurface(straight);
        const SDL_Rect all{0, 0, OUT_W, OUT_H};
        Output widths[3];
        const int limits[3] = {8, 4, 1};
        for (int k = 0; k < 3; ++k) {
            // The limit is shared state that stays set for later Draw calls, so it is set before
            // each drawing.
            TurnedCopy::LimitWidth(limits[k]);
            TurnedCopy::Draw(*widths[k].Surface, *picture, c.Target, c.Angle, c.Flip, c.Tint, all);
        }
        // Put back before the comparisons, because a failing ASSERT leaves the test at once and
        // later tests would otherwise run with the one-pixel loop.
        TurnedCopy::LimitWidth(8);
        const Output blank;
        int painted = 0;
        for (int y = 0; y < OUT_H; ++y)
            for (int x = 0; x < OUT_W; ++x) {
                painted += widths[0].At(x, y) != blank.At(x, y);
                // All three outputs come from the painter's own arithmetic, so not even a rounding
                // step may differ.
                ASSERT_EQ(widths[0].At(x, y), widths[1].At(x, y)) << "four at " << x << "," << y;
                ASSERT_EQ(widths[0].At(x, y), widths[2].At(x, y)) << "one at " << x << "," << y;
            }
        EXPECT_GT(painted, 50);
        SDL_FreeSurface(picture);
    }
}

// What Inside promises: within its bands a turned copy of an opaque part, untinted or tinted at
// full alpha (the felt's colour), writes the same pixels whatever lies beneath; and they hold most
// of the turned part, with bands starting off the output's rows as the painter's regions do.
TEST(TurnedCopy, InsideAnOpaquePartTheTurnedPixelsHideWhatIsBeneath) {
    SDL_Surface* straight = MakePicture(57, 81);
    SDL_Surface* picture = Premultiplied(straight);
    SDL_FreeSurface(straight);
    SDL_Rect parts[2];
    // The array has room for two parts, as the see-through band divides the picture; the checks
    // below run over those reported.
    const int count = PictureCopy::OpaqueParts(*picture, parts);
    ASSERT_GE(count, 1);
    const struct {
        double Angle;
        int Flip;
        SDL_FRect Target;
    } cases[] = {{7, 0, {50.3f, 30.6f, 57, 81}},
                 {-25, SDL_FLIP_HORIZONTAL, {45, 25, 57, 81}},
                 {80, 0, {40.5f, 30, 57, 81}},
                 {180, SDL_FLIP_VERTICAL, {50, 30, 57, 81}},
                 {-100, 0, {48.8f, 28.1f, 57, 81}}};
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{23, 110, 60, 255}})
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.Angle << " degrees, flip " << c.Flip << ", tint "
                                              << int{tint.r} << "," << int{tint.g} << "," << int{tint.b});
            // Two different backgrounds under the same drawing: wherever something beneath shows
            // through, the results differ.
            Output patterned, black;
            SDL_FillRect(black.Surface, nullptr, 0xff000000u);
            const SDL_Rect all{0, 0, OUT_W, OUT_H};
            // The whole picture is drawn, with its corners and band, though only the pixels within
            // the bands of an opaque part are compared.
            TurnedCopy::Draw(*patterned.Surface, *picture, c.Target, c.Angle, c.Flip, tint, all);
            TurnedCopy::Draw(*black.Surface, *picture, c.Target, c.Angle, c.Flip, tint, all);
            for (int k = 0; k < count; ++k) {
                std::vector<SDL_Rect> bands;
                // The region spans columns 3 to 159 and rows 5 to 139, and bands of at most 8 rows
                // start at rows 5, 13, 21 and so on.
                TurnedCopy::Inside(*picture, c.Target, c.Angle, c.Flip, parts[k],
                                   {3, 5, OUT_W - 3, OUT_H - 5}, 8, bands);
                long long covered = 0;
                for (const SDL_Rect& inside : bands) {
                    ASSERT_TRUE(inside.x >= 3 && inside.y >= 5 && inside.x + inside.w <= OUT_W &&
                                inside.y + inside.h <= OUT_H && (inside.y - 5) % 8 == 0 && inside.h <= 8);
                    covered += static_cast<long long>(inside.w) * inside.h;
                    for (int y = inside.y; y < inside.y + inside.h; ++y)
                        for (int x = inside.x; x < inside.x + inside.w; ++x)
                            ASSERT_EQ(patterned.At(x, y), black.At(x, y))
                                << "part " << k << " at " << x << "," << y;
                }
                // The targets have the picture's own size, so turning keeps a part's area and the
                // two can be compared. For a part of 50x30 pixels the bands must cover at least
                // 751. This keeps an empty answer from passing.
                EXPECT_GT(covered * 2, static_cast<long long>(parts[k].w) * parts[k].h) << "part " << k;
            }
        }
    SDL_FreeSurface(picture);
}

// Upright copies: opaque runs, transparent corners and the see-through band, tinted or not, clipped
// and partly off the output, within a step of rounding of SDL's blended copy.
TEST(PictureCopy, MatchesSdlsBlendedCopy) {
    // Places are whole pixels here. The last case shows only the picture's right 44 columns and
    // top 45 rows.
    const struct {
        const char* Name;
        int X, Y;
        SDL_Color Tint;
        SDL_Rect Clip;  // w 0: the whole output
    } cases[] = {
        {"plain", 30, 20, {255, 255, 255, 255}, {}},
        {"tinted", 30, 20, {200, 140, 90, 255}, {}},
        {"faint", 30, 20, {255, 255, 255, 100}, {}},
        {"clipped", 30, 20, {255, 255, 255, 255}, {41, 33, 27, 40}},
        {"partly off the output", -13, 95, {255, 255, 255, 255}, {}},
    };
    SDL_Surface* picture = MakePicture(57, 81);
    SDL_Surface* premultiplied = Premultiplied(picture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const SDL_Rect clip = c.Clip.w ? c.Clip : SDL_Rect{0, 0, OUT_W, OUT_H};
        const Output blank;
        Output sdl, ours;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.Renderer, picture);
        // No scale mode is needed: the copy is unscaled and at a whole pixel, so each output pixel
        // matches one picture pixel.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.Tint.r, c.Tint.g, c.Tint.b);
        SDL_SetTextureAlphaMod(texture, c.Tint.a);
        SDL_RenderSetClipRect(sdl.Renderer, &clip);
        const SDL_Rect to{c.X, c.Y, picture->w, picture->h};
        SDL_RenderCopy(sdl.Renderer, texture, nullptr, &to);
        SDL_RenderFlush(sdl.Renderer);
        PictureCopy::Draw(*ours.Surface, *premultiplied, c.X, c.Y, c.Tint, clip);

        int worst = 0, painted = 0;
        for (int y = 0; y < OUT_H; ++y) {
            for (int x = 0; x < OUT_W; ++x) {
                const Uint32 a = sdl.At(x, y), b = ours.At(x, y);
                // Counts our side only, so a copy that painted nothing fails below even if SDL's
                // did not.
                if (b != blank.At(x, y)) ++painted;
                for (int shift : {0, 8, 16})
                    worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
            }
        }
        EXPECT_GT(painted, 100);
        // The limit holds for every pixel, with no share of exceptions as in the turned test:
        // upright copies have no slanted edges that could fall differently.
        EXPECT_LE(worst, 3);
        SDL_DestroyTexture(texture);
    }
    // Shared by all the cases, which only read them, and so freed after the loop.
    SDL_FreeSurface(premultiplied);
    SDL_FreeSurface(picture);
}

}  // namespace

// A picture of few colours held as one byte per pixel draws as the same picture in 32 bits does,
// whether all its colours are opaque (the felt: copied without a check) or not, tinted or not,
// clipped to a width that is no multiple of the vectors' or drawn whole in rows of several.
TEST(PictureCopy, OneBytePerPixelDrawsAsThirtyTwoBits) {
    // Neither width is a multiple of eight, so rows end with 5 or 6 pixels left over. Both fit the
    // 160-pixel output from column 5.
    for (const int width : {45, 150})
        for (const Uint8 edge : {Uint8{255}, Uint8{120}}) {
            SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, width, 31, 8, SDL_PIXELFORMAT_INDEX8);
            // Colours premultiplied, as the painter holds them, in both halves of the palette;
            // the last one the edge's.
            constexpr int COLOURS = 200;
            SDL_Color colours[COLOURS];
            // Blue wraps around in a byte: entry 40 gets 280 - 256 = 24. At full alpha a
            // premultiplied colour equals the plain one.
            for (int i = 0; i < COLOURS; ++i)
                colours[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 7),
                              255};
            // No channel exceeds 120, so the colour is validly premultiplied for either edge
            // alpha. With 255 the whole palette is opaque; with 120 this one entry has to be
            // blended.
            colours[COLOURS - 1] = {100, 60, 30, edge};
            SDL_SetPaletteColors(indexed->format->palette, colours, 0, COLOURS);
            SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, width, 31, 32, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < 31; ++y)
                for (int x = 0; x < width; ++x) {
                    // Steps of 7 take each row through both halves of the palette. The edge entry
                    // 199 is reached even in the narrow, clipped picture: x 22, y 15 gives 154 +
                    // 45.
                    const int i = (x * 7 + y * 3) % COLOURS;
                    static_cast<Uint8*>(indexed->pixels)[y * indexed->pitch + x] = static_cast<Uint8>(i);
                    const SDL_Color& c = colours[i];
                    // Written from the same palette entry, so the two pictures hold equal colours
                    // and a difference can only come from the drawing.
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(full->pixels) + y * full->pitch)[x] =
                        Uint32{c.a} << 24 | Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
                }
            for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{60, 200, 90, 255}})
                for (const SDL_Rect clip : {SDL_Rect{7, 3, 37, 100}, SDL_Rect{0, 0, OUT_W, OUT_H}}) {
                    SCOPED_TRACE(::testing::Message() << width << " wide, edge alpha " << int(edge)
                                                      << ", tint " << int(tint.r) << ", clip " << clip.w);
                    // Made anew for each tint and clip, so both drawings blend over the untouched
                    // pattern.
                    Output a, b;
                    PictureCopy::Draw(*a.Surface, *indexed, 5, 9, tint, clip);
                    PictureCopy::Draw(*b.Surface, *full, 5, 9, tint, clip);
                    // Covers the whole output, so pixels painted outside the clip by just one of
                    // the two would be found as well.
                    for (int y = 0; y < OUT_H; ++y)
                        for (int x = 0; x < OUT_W; ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
                }
            SDL_FreeSurface(full);
            SDL_FreeSurface(indexed);
        }
}

}  // namespace engine::test
