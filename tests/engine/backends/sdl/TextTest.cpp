// Fonts found by name with a fallback, and the bounded cache of rendered text.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/log/Log.h"
#include "tests/engine/backends/sdl/SdlTestSupport.h"

namespace engine::test {
namespace {

// Checks font lookup and the reuse of rendered text with real fonts and a software renderer.
// FontLibrary turns a name and a bold flag into a file name, finds that file or a fallback, and
// opens it at a size; TextCache answers a request of text, font and size with a texture for its
// renderer. Both keep state between calls, so in the last two tests the steps build on one another
// and their order matters.
TEST(FontLibrary, FileNamesOfTheEngineFontNames) {
    struct Case {
        const char* Name;
        bool Bold;
        const char* File;
    };
    const Case cases[] = {
        {"DejaVuSans", false, "DejaVuSans.ttf"},
        {"DejaVuSans", true, "DejaVuSans-Bold.ttf"},
        {"DejaVuSansCondensed", true, "DejaVuSansCondensed-Bold.ttf"},
        {"DejaVuSans-Bold", true, "DejaVuSans-Bold.ttf"},
        {"DejaVuSans.ttf", false, "DejaVuSans.ttf"},
    };
    for (const Case& c : cases) EXPECT_EQ(FontLibrary::FileNameOf(c.Name, c.Bold), c.File) << c.Name;
}

TEST(FontLibrary, FindsDejaVuAndFallsBackToItForUnknownNames) {
    FontLibrary fonts;
    const auto bold = fonts.FindFile("DejaVuSans", true);
    ASSERT_TRUE(bold) << "DejaVu fonts (fonts-dejavu-core) are needed";
    EXPECT_EQ(bold->filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(fonts.FindFile("DejaVuSansCondensed", false)->filename(), "DejaVuSansCondensed.ttf");

    // Capturing starts before the first lookup of the unknown name, so the warning from that
    // lookup is counted; the second lookup must add none.
    LogCapture log;
    const auto fallback = fonts.FindFile("NoSuchFont", false);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->filename(), "DejaVuSans.ttf");
    fonts.FindFile("NoSuchFont", false);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);  // once per name
    EXPECT_NE(fonts.Open(*fallback, 20), nullptr);
    EXPECT_EQ(fonts.Open(*fallback, 20), fonts.Open(*fallback, 20));
    // One font per file, set to each size asked for: text rendered at a size is that size.
    int small = 0, large = 0;
    TTF_SizeUTF8(fonts.Open(*fallback, 20), "Pisti", nullptr, &small);
    TTF_SizeUTF8(fonts.Open(*fallback, 40), "Pisti", nullptr, &large);
    // The same pointer for both sizes means that the size belongs to the latest Open: open again
    // before measuring, as the lines around this do.
    EXPECT_EQ(fonts.Open(*fallback, 40), fonts.Open(*fallback, 20));
    int again = 0;
    TTF_SizeUTF8(fonts.Open(*fallback, 20), "Pisti", nullptr, &again);
    // Twice the size should give nearly twice the height; one and a half times leaves room for
    // rounding.
    EXPECT_GT(large, small * 3 / 2);
    EXPECT_EQ(again, small);
}

TEST(TextCache, ReusesRenderedTextAndDropsTheLeastRecentlyDrawnBeyondItsBound) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The block ends the cache before its renderer is destroyed, since SDL textures do not
        // outlive their renderer.
        TextCache cache(renderer, 2);
        const auto request = [](std::string_view text, int size = 20) {
            TextRequest r;
            r.Text = text;
            r.Font = "DejaVuSans";
            r.PixelSize = size;
            return r;
        };
        const TextTexture a = cache.Get(request("alpha"));
        ASSERT_NE(a.Handle, nullptr);
        EXPECT_GT(a.Width, 0);
        EXPECT_EQ(cache.Get(request("alpha")).Handle, a.Handle);
        // Another size is another picture.
        const TextTexture big = cache.Get(request("alpha", 40));
        EXPECT_GT(big.Height, a.Height);
        EXPECT_EQ(cache.Count(), 2u);

        cache.Get(request("alpha"));  // now the most recent
        cache.Get(request("beta"));   // drops the 40 pixel one
        EXPECT_EQ(cache.Count(), 2u);
        EXPECT_EQ(cache.Get(request("alpha")).Handle, a.Handle);
        EXPECT_EQ(cache.Get(request("")).Handle, nullptr);

        // Texts asked for every frame stay; one no longer asked for goes after UNUSED_FRAMES.
        for (uint64_t frame = 0; frame < TextCache::UNUSED_FRAMES; ++frame) {
            cache.Get(request("alpha"));
            cache.EndFrame();
        }
        // "beta" was last asked for before the loop, and is still held after exactly UNUSED_FRAMES
        // ends of frame; the next one drops it.
        EXPECT_EQ(cache.Count(), 2u);
        cache.Get(request("alpha"));
        cache.EndFrame();
        EXPECT_EQ(cache.Count(), 1u);
        EXPECT_EQ(cache.Get(request("alpha")).Handle, a.Handle);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine::test
