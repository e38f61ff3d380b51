// PNG files as the desktop backend reads its pictures and writes its screenshots: the pixels come
// back as written, straight alpha included, and a file that is not a PNG is refused with a reason.
#include "engine/backends/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/engine/backends/sdl/SdlTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

// Writes a small surface to a PNG, reads it back and compares the colours pixel by pixel, then
// tries two files that cannot be read. Both directions go through SDL's format-aware mapping, so
// the comparison is of colour channels and not of raw bytes, whose order may differ between the
// surfaces. Rows are found through the pitch, which may be wider than the pixels, and each pixel
// must be four bytes.
std::vector<SDL_Color> Colours(SDL_Surface* surface) {
    std::vector<SDL_Color> colours;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 4 * x, 4);
            SDL_Color c{};
            SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
            colours.push_back(c);
        }
    }
    return colours;
}

TEST(PngFile, PixelsComeBackAsWrittenAndOtherFilesAreRefused) {
    testing_support::TempFolder folder;
    const std::vector<SDL_Color> written = {{255, 0, 0, 255},  {0, 255, 0, 128},   {0, 0, 255, 0},
                                            {10, 20, 30, 255}, {200, 150, 100, 1}, {255, 255, 255, 77}};
    // Straight alpha, and an opaque surface (its fourth byte unused) written without alpha.
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
        // The list fills three columns by two rows: entry 4 goes to row 4 / 3 = 1, column 4 % 3 =
        // 1, so its bytes start at pitch + 4.
        for (size_t i = 0; i < written.size(); ++i) {
            const SDL_Color& c = written[i];
            const Uint32 pixel = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            SDL_memcpy(static_cast<Uint8*>(surface->pixels) + (i / 3) * surface->pitch + 4 * (i % 3), &pixel,
                       4);
        }
        const auto file = folder.Path() / "picture.png";
        std::string error;
        ASSERT_TRUE(PngFile::Write(*surface, file, error)) << error;
        SDL_Surface* read = PngFile::Read(file, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_BGRA32));
        const std::vector<SDL_Color> back = Colours(read);
        ASSERT_EQ(back.size(), written.size());
        const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
        for (size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(back[i].r, written[i].r) << i;
            EXPECT_EQ(back[i].g, written[i].g) << i;
            EXPECT_EQ(back[i].b, written[i].b) << i;
            // Entry 1 comes back with alpha 128 from the first format and 255 from the second.
            // Entry 2 has alpha 0 yet must keep its blue of 255, which premultiplied colours would
            // lose.
            EXPECT_EQ(back[i].a, alpha ? written[i].a : 255) << i;
        }
        SDL_FreeSurface(read);
        SDL_FreeSurface(surface);
    }

    std::string error;
    EXPECT_FALSE(PngFile::Read(folder.Path() / "missing.png", error));
    EXPECT_FALSE(error.empty());
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // read.
    std::ofstream(folder.Path() / "damaged.png") << "\x89PNG not really";
    // Without this the message left by the missing file would satisfy the last check.
    error.clear();
    EXPECT_FALSE(PngFile::Read(folder.Path() / "damaged.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::test
