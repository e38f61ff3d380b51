// The half-size pictures the generator packages hold, pixel for pixel, what the game makes of the
// full picture at one halving, so a window that decodes them in its place shows the same pixels;
// the full picture, written again in a form that decodes faster, keeps its pixels.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/TextureCache.h"
#include "tests/support/TempFolder.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/HalfPicture.h"

namespace {

using testing_support::TempFolder;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Decode(const std::filesystem::path& file) {
    std::string error;
    SurfacePtr surface(engine::PngFile::Read(file, error), SDL_FreeSurface);
    EXPECT_TRUE(surface) << file << ": " << error;
    return surface;
}

// The full picture as the texture cache decodes and halves it once.
SurfacePtr GameHalving(const std::filesystem::path& full) {
    SurfacePtr decoded = Decode(full);
    if (!decoded) return {nullptr, SDL_FreeSurface};
    int levels = 0;
    SurfacePtr halved(engine::TextureCache::Reduce(decoded.get(), decoded->w / 2, decoded->h / 2, levels),
                      SDL_FreeSurface);
    EXPECT_EQ(levels, 1);
    decoded.release();  // Reduce freed it when it halved it
    return halved;
}

void ExpectEqual(const SurfacePtr& packaged, const SurfacePtr& expected, const std::filesystem::path& name) {
    ASSERT_TRUE(packaged && expected);
    ASSERT_EQ(packaged->w, expected->w) << name;
    ASSERT_EQ(packaged->h, expected->h) << name;
    for (int y = 0; y < packaged->h; ++y) {
        const auto* a = static_cast<const Uint8*>(packaged->pixels) + y * packaged->pitch;
        const auto* b = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
        for (int x = 0; x < packaged->w; ++x)
            ASSERT_EQ(std::memcmp(a + 4 * x, b + 4 * x, 4), 0) << name << " at " << x << "," << y;
    }
}

void ExpectSamePixels(const std::filesystem::path& half, const std::filesystem::path& full) {
    ExpectEqual(Decode(half), GameHalving(full), half);
}

}  // namespace

TEST(HalfPicture, IsTheGamesHalvingOfAnOddSizedPictureWithClearAndHalfClearPixels) {
    TempFolder out;
    // 7x5: the last column and row are left over; clear pixels carry colour that must not bleed.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_BGRA32), SDL_FreeSurface);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            auto* p = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + 4 * x;
            const Uint8 alphas[] = {0, 1, 128, 255, 77};
            p[0] = static_cast<Uint8>(37 * x + 11 * y);
            p[1] = static_cast<Uint8>(200 - 23 * x);
            p[2] = static_cast<Uint8>(13 * y + 90);
            p[3] = alphas[(x + 2 * y) % 5];
        }
    }
    std::string error;
    ASSERT_TRUE(engine::PngFile::Write(*picture, out / "odd@2x.png", error)) << error;
    const SurfacePtr written = Decode(out / "odd@2x.png");
    ASSERT_TRUE(artgen::HalfPicture::Write((out / "odd@2x.png").string(), (out / "odd.png").string(), error))
        << error;
    ExpectSamePixels(out / "odd.png", out / "odd@2x.png");
    // The full picture, written again to decode faster, holds the same pixels.
    ExpectEqual(Decode(out / "odd@2x.png"), written, "odd@2x.png");

    // Too small to halve: refused with the reason rather than written empty.
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, 9, 1, 32, SDL_PIXELFORMAT_BGRA32), SDL_FreeSurface);
    ASSERT_TRUE(engine::PngFile::Write(*line, out / "line@2x.png", error)) << error;
    error.clear();
    EXPECT_FALSE(
        artgen::HalfPicture::Write((out / "line@2x.png").string(), (out / "line.png").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(out / "line.png"));
}

// Drawn with Cairo as the art set draws, through the writer: anti-aliased edges over clear ground,
// and an opaque picture (written without alpha).
TEST(HalfPicture, TheWriterPackagesEachDrawnPictureWithItsHalving) {
    TempFolder out;
    artgen::ArtWriter writer(out.Str());
    writer.Add({"sprites/disc", 21, 13, [](artgen::Canvas& c) {
                    cairo_arc(c.Cr(), 10.3, 6.6, 5.2, 0, 6.3);
                    cairo_set_source_rgba(c.Cr(), 0.9, 0.3, 0.1, 0.5);
                    cairo_fill_preserve(c.Cr());
                    cairo_set_source_rgba(c.Cr(), 0.1, 0.2, 0.8, 1.0);
                    cairo_set_line_width(c.Cr(), 0.7);
                    cairo_stroke(c.Cr());
                }});
    writer.Add({"felt", 9, 7, [](artgen::Canvas& c) {
                    cairo_set_source_rgb(c.Cr(), 0.2, 0.6, 0.3);
                    cairo_paint(c.Cr());
                    cairo_rectangle(c.Cr(), 1.25, 1.5, 4.3, 2.7);
                    cairo_set_source_rgba(c.Cr(), 1, 1, 0.9, 0.6);
                    cairo_fill(c.Cr());
                }});
    writer.Run();
    ASSERT_TRUE(writer.Errors().empty()) << writer.Errors().front();
    for (const char* name : {"sprites/disc", "felt"})
        ExpectSamePixels(out / (std::string(name) + ".png"), out / (std::string(name) + "@2x.png"));
}
