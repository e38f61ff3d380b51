// Decoded copies of textures: kept at the coarsest halving that still covers the drawn size,
// decoded finer when drawn larger, reduced with alpha-weighted box filtering, and held only while
// something needs them.
#include "engine/backends/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/PictureCopy.h"
#include "tests/engine/backends/sdl/SdlTestSupport.h"

namespace engine::test {
namespace {

TEST(TextureCache, KeepsTheCoarsestHalvingThatCoversTheLargestDrawnScale) {
    TempResources resources;
    // A 64x64 pixel picture at twice the density: 32x32 logical pixels.
    WritePng(resources.Path(), "dense@2x", 64, 64, [](int, int) { return SDL_Color{200, 100, 50, 255}; });
    resources.Refresh();
    const auto texture = Texture::Load("dense");
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->Density(), 2);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache cache(renderer);
        const auto pixelWidth = [&](SDL_Texture* t) {
            int w = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
            return w;
        };
        // Half its logical size on screen: 16 drawn pixels need 16 pixels, two halvings.
        EXPECT_EQ(pixelWidth(cache.Get(*texture, 0.5f)), 16);
        EXPECT_EQ(cache.LevelOf(*texture), 2);
        // Drawn at its logical size: decoded again at one halving.
        EXPECT_EQ(pixelWidth(cache.Get(*texture, 1.0f)), 32);
        // Smaller again: the finer copy stays (no decoding back and forth).
        cache.Get(*texture, 0.25f);
        EXPECT_EQ(cache.LevelOf(*texture), 1);
        // Larger than the file holds: the full file, and no more.
        EXPECT_EQ(pixelWidth(cache.Get(*texture, 3.0f)), 64);
        EXPECT_EQ(cache.Count(), 1u);
        EXPECT_EQ(cache.Bytes(), 64u * 64u * 4u);
        cache.ReleaseReplaced();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Shown at one halving or more, a picture is decoded from its half-size file (painted another
// colour here, to see which file is drawn) and halved further from there; the full file is
// decoded to show it larger, and in place of a half-size file that is damaged or of the wrong
// size.
TEST(TextureCache, DecodesTheHalfSizePictureWhenShownAtOneHalvingOrMore) {
    const SDL_Color full{200, 40, 40, 255}, half{40, 200, 40, 255};
    struct Case {
        const char* Name;
        int HalfSide;  // of the plain file beside the 64x64 one
        bool Damaged;
        bool HalfShown;
    } cases[] = {{"good", 32, false, true}, {"damaged", 32, true, false}, {"wrong", 30, false, false}};
    TempResources resources;
    for (const Case& c : cases) {
        WritePng(resources.Path(), std::string(c.Name) + "@2x", 64, 64, [&](int, int) { return full; });
        const auto plain =
            WritePng(resources.Path(), c.Name, c.HalfSide, c.HalfSide, [&](int, int) { return half; });
        if (c.Damaged) std::filesystem::resize_file(plain, 60);  // the header is whole, the pixels are not
    }
    resources.Refresh();

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    for (const Case& c : cases) {
        const auto texture = Texture::Load(c.Name);
        ASSERT_TRUE(texture) << c.Name;
        EXPECT_EQ(texture->HalfFile().empty(), c.HalfSide != 32) << c.Name;
        TextureCache cache(renderer);
        const auto shown = [&](int side) {
            const SDL_Surface* pixels = cache.SizedPixels(*texture, side, side);
            return pixels ? *static_cast<const Uint32*>(pixels->pixels) : 0u;
        };
        const Uint32 fullPixel = 0xff000000u | full.r << 16 | full.g << 8 | full.b;
        const Uint32 halfPixel = 0xff000000u | half.r << 16 | half.g << 8 | half.b;
        // Two halvings: the half-size file halved once more, counted as two.
        ASSERT_TRUE(cache.Get(*texture, 0.5f)) << c.Name;
        EXPECT_EQ(cache.LevelOf(*texture), 2) << c.Name;
        EXPECT_EQ(shown(8), c.HalfShown ? halfPixel : fullPixel) << c.Name;
        // Larger than half the file's pixels: the full file.
        ASSERT_TRUE(cache.Get(*texture, 3.0f)) << c.Name;
        EXPECT_EQ(cache.LevelOf(*texture), 0) << c.Name;
        EXPECT_EQ(shown(9), fullPixel) << c.Name;
        cache.ReleaseReplaced();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A picture shown only through its sized copies loses its decoded copy, and is decoded again for
// a new size (a resized window); one drawn as it is keeps it while it is drawn; a sized copy is
// held as a texture or as its pixels, never both.
TEST(TextureCache, EachPictureIsHeldOnce) {
    TempResources resources;
    WritePng(resources.Path(), "felt@2x", 64, 64, [](int, int) { return SDL_Color{20, 160, 80, 255}; });
    WritePng(resources.Path(), "slice@2x", 64, 64, [](int, int) { return SDL_Color{200, 100, 50, 128}; });
    resources.Refresh();
    const auto felt = Texture::Load("felt");
    const auto slice = Texture::Load("slice");
    ASSERT_TRUE(felt && slice);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache cache(renderer);
        SDL_Texture* sized = cache.Sized(*felt, 20, 20);
        ASSERT_TRUE(sized);
        EXPECT_EQ(cache.Count(), 1u);
        cache.EndFrame();
        EXPECT_EQ(cache.Count(), 1u);  // kept over one more frame, for a size that keeps changing
        cache.EndFrame();
        EXPECT_EQ(cache.Count(), 0u);
        EXPECT_EQ(cache.DecodedBytes(), 0u);
        EXPECT_EQ(cache.Bytes(), 20u * 20u * 4u);
        EXPECT_TRUE(cache.IsOpaque(*felt));  // known without the decoded copy
        // The same size needs no decoding; a new one decodes again, at the level it needs.
        EXPECT_EQ(cache.Sized(*felt, 20, 20), sized);
        EXPECT_EQ(cache.Count(), 0u);
        ASSERT_TRUE(cache.Sized(*felt, 40, 40));
        EXPECT_EQ(cache.LevelOf(*felt), 0);
        EXPECT_EQ(cache.VariantCount(), 2u);

        // A size is held one way: asked for as pixels its texture goes, and the pixels stay as
        // long as the size is drawn; asked for as a texture again, the pixels go. (Both sizes stay
        // on screen meanwhile.)
        const SDL_Surface* pixels = cache.SizedPixels(*felt, 20, 20);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(cache.Bytes(), cache.DecodedBytes() + (20u * 20u + 40u * 40u) * 4u);
        const auto endFrame = [&] {
            cache.KeepSized(*felt, 20, 20);
            cache.KeepSized(*felt, 40, 40);
            cache.EndFrame();
        };
        for (int frame = 0; frame < 3; ++frame) {
            endFrame();
            EXPECT_EQ(cache.SizedPixels(*felt, 20, 20), pixels);
        }
        EXPECT_TRUE(cache.Sized(*felt, 20, 20));
        EXPECT_EQ(cache.Bytes(), cache.DecodedBytes() + (20u * 20u + 40u * 40u) * 4u);
        endFrame();
        endFrame();
        EXPECT_EQ(cache.Bytes(), (20u * 20u + 40u * 40u) * 4u);

        // A frame that drew the whole output shows every sized copy on screen; the loop going
        // idle ends the decoded copy kept for a size that kept changing.
        ASSERT_TRUE(cache.Sized(*felt, 30, 30));
        EXPECT_EQ(cache.Count(), 1u);
        cache.EndFrame(true);
        EXPECT_EQ(cache.VariantCount(), 1u);
        cache.Idle();
        EXPECT_EQ(cache.Count(), 0u);
        EXPECT_EQ(cache.Bytes(), 30u * 30u * 4u);
        EXPECT_TRUE(cache.Sized(*felt, 20, 20));  // made again when needed

        // Drawn as it is: kept while drawn within VARIANT_FRAMES frames.
        ASSERT_TRUE(cache.Get(*slice, 1.0f));
        for (int frame = 0; frame < TextureCache::VARIANT_FRAMES; ++frame) cache.EndFrame();
        EXPECT_EQ(cache.LevelOf(*slice), 1);
        cache.EndFrame();
        EXPECT_EQ(cache.LevelOf(*slice), -1);
        EXPECT_EQ(cache.Count(), 0u);
        EXPECT_EQ(cache.VariantCount(), 0u);  // neither size drawn for as long
        EXPECT_EQ(cache.Bytes(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The painter repaints only what changed: a sized copy still on screen but not drawn again is
// kept (KeepSized), so it is not decoded and scaled anew when something next passes over it.
TEST(TextureCache, ASizedCopyKeptOnScreenOutlivesFramesThatDoNotDrawIt) {
    TempResources resources;
    WritePng(resources.Path(), "card@2x", 64, 64, [](int, int) { return SDL_Color{200, 100, 50, 255}; });
    resources.Refresh();
    const auto card = Texture::Load("card");
    ASSERT_TRUE(card);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache cache(renderer);
        const SDL_Surface* shown = cache.SizedPixels(*card, 20, 20);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(cache.SizedPixels(*card, 30, 30));
        for (int frame = 0; frame < 2 * TextureCache::VARIANT_FRAMES; ++frame) {
            cache.KeepSized(*card, 20, 20);
            cache.KeepSized(*card, 40, 40);  // never made: makes nothing
            cache.EndFrame();
        }
        EXPECT_EQ(cache.VariantCount(), 1u);  // the 30x30 copy, not kept, went
        EXPECT_EQ(cache.Count(), 0u);
        EXPECT_EQ(cache.SizedPixels(*card, 20, 20), shown);
        EXPECT_EQ(cache.Count(), 0u);  // not decoded again
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A picture of few colours (a felt of grey levels with soft, see-through edges) is held with one
// byte per pixel where it is asked for so, and draws exactly as its 32-bit pixels do, tinted or
// not; asked for in 32 bits it is held so from then on. One of many colours stays in 32 bits.
TEST(TextureCache, APictureOfFewColoursIsHeldAsOneBytePerPixelAndDrawsTheSame) {
    TempResources resources;
    WritePng(resources.Path(), "felt@2x", 64, 64, [](int x, int y) {
        const auto level = static_cast<Uint8>(100 + 10 * ((x / 8 + y / 8) % 8));
        const Uint8 alpha = x < 4 ? 0 : x < 8 ? 120 : 255;
        return SDL_Color{level, level, level, alpha};
    });
    WritePng(resources.Path(), "many@2x", 64, 64, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(4 * x), static_cast<Uint8>(4 * y), 90, 255};
    });
    resources.Refresh();
    const auto felt = Texture::Load("felt");
    const auto many = Texture::Load("many");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache cache(renderer);
        const SDL_Surface* few = cache.SizedPixels(*felt, 32, 32, true);
        ASSERT_TRUE(few);
        ASSERT_EQ(few->format->format, SDL_PIXELFORMAT_INDEX8);
        EXPECT_LT(cache.Bytes() - cache.DecodedBytes(), 32u * 32u * 4u);
        EXPECT_EQ(cache.SizedPixels(*felt, 32, 32, true), few);
        SDL_Surface* indexed = SDL_DuplicateSurface(const_cast<SDL_Surface*>(few));
        const SDL_Surface* full = cache.SizedPixels(*felt, 32, 32);
        ASSERT_TRUE(full);
        ASSERT_EQ(full->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(cache.SizedPixels(*felt, 32, 32, true), full);  // held in 32 bits from now on

        for (const SDL_Color tint :
             {SDL_Color{255, 255, 255, 255}, SDL_Color{60, 200, 90, 255}, SDL_Color{255, 255, 255, 100}}) {
            SCOPED_TRACE(::testing::Message() << "tint " << int(tint.r) << "," << int(tint.a));
            SDL_Surface* outputs[2];
            for (SDL_Surface*& output : outputs) {
                output = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x)
                        static_cast<Uint32*>(output->pixels)[y * 40 + x] =
                            0xff000000u | (x * 6) << 16 | y * 6;
            }
            const SDL_Rect clip{3, 2, 30, 35};
            PictureCopy::Draw(*outputs[0], *indexed, 1, 4, tint, clip);
            PictureCopy::Draw(*outputs[1], *full, 1, 4, tint, clip);
            EXPECT_EQ(0, memcmp(outputs[0]->pixels, outputs[1]->pixels, 40 * 40 * 4));
            for (SDL_Surface* output : outputs) SDL_FreeSurface(output);
        }
        SDL_Rect fewParts[2], fullParts[2];
        EXPECT_EQ(PictureCopy::OpaqueParts(*indexed, fewParts), PictureCopy::OpaqueParts(*full, fullParts));
        EXPECT_EQ(fewParts[0].x, fullParts[0].x);
        EXPECT_EQ(fewParts[0].w, fullParts[0].w);
        SDL_FreeSurface(indexed);

        const SDL_Surface* rich = cache.SizedPixels(*many, 32, 32, true);
        ASSERT_TRUE(rich);
        EXPECT_EQ(rich->format->format, SDL_PIXELFORMAT_ARGB8888);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A card comes back at the sizes it had, or a pixel off them: copies whose time is up stay while
// they fit in the spare bytes (a quarter of the output's), the last used first, until idle.
TEST(TextureCache, CopiesPastTheirTimeAreKeptWithinTheSpareBytes) {
    TempResources resources;
    WritePng(resources.Path(), "card@2x", 64, 64, [](int, int) { return SDL_Color{200, 100, 50, 255}; });
    resources.Refresh();
    const auto card = Texture::Load("card");
    ASSERT_TRUE(card);

    // An 80x80 output: 6400 spare bytes, one sized copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache cache(renderer);
        ASSERT_TRUE(cache.SizedPixels(*card, 30, 30));
        ASSERT_TRUE(cache.SizedPixels(*card, 32, 32));
        // The decoded picture goes once no frame scales it (it would hold more than a card's
        // copies; a size asked for later decodes it again)...
        for (int frame = 0; frame < 5; ++frame) cache.EndFrame();
        EXPECT_EQ(cache.Count(), 0u);
        const SDL_Surface* last = cache.SizedPixels(*card, 31, 31);
        ASSERT_TRUE(last);
        // ...and the copies used last stay past their time while they fit.
        for (int frame = 0; frame < 2 * TextureCache::VARIANT_FRAMES; ++frame) cache.EndFrame();
        EXPECT_EQ(cache.Count(), 0u);
        EXPECT_EQ(cache.VariantCount(), 1u);
        EXPECT_EQ(cache.SizedPixels(*card, 31, 31), last);
        EXPECT_EQ(cache.Count(), 0u);  // not decoded again
        EXPECT_LE(cache.Bytes(), 80u * 80u * 4u / TextureCache::SPARE_SHARE);
        // Idle, only what the last frame showed stays: a size drawn a few frames before (a card
        // on its way) goes though its time is not up, one kept on screen stays.
        ASSERT_TRUE(cache.SizedPixels(*card, 30, 30));
        for (int frame = 0; frame < 3; ++frame) {
            cache.KeepSized(*card, 31, 31);
            cache.EndFrame();
        }
        cache.Idle();
        EXPECT_EQ(cache.VariantCount(), 1u);
        EXPECT_EQ(cache.SizedPixels(*card, 31, 31), last);
        cache.EndFrame();
        cache.EndFrame();
        cache.Idle();
        EXPECT_EQ(cache.VariantCount(), 0u);
        EXPECT_EQ(cache.Bytes(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A card on its way passes through a size a frame: the sizes it left are spare at once, within
// the spare bytes, instead of piling up for VARIANT_FRAMES frames; another picture's stay.
TEST(TextureCache, SizesAPictureLeftAreSpareAtOnce) {
    TempResources resources;
    WritePng(resources.Path(), "card@2x", 64, 64, [](int, int) { return SDL_Color{200, 100, 50, 255}; });
    WritePng(resources.Path(), "other@2x", 64, 64, [](int, int) { return SDL_Color{10, 100, 50, 255}; });
    resources.Refresh();
    const auto card = Texture::Load("card");
    const auto other = Texture::Load("other");
    ASSERT_TRUE(card && other);

    // A 48x48 output: 2304 spare bytes, one 24x24 copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        TextureCache cache(renderer);
        ASSERT_TRUE(cache.SizedPixels(*other, 20, 20));
        for (int size = 20; size < 26; ++size) {
            ASSERT_TRUE(cache.SizedPixels(*card, size, size));
            cache.EndFrame();
        }
        // The other picture, not drawn lately but not left for another size, stays; of the card
        // only the size shown last and the one before it (fits the spare bytes) do.
        EXPECT_EQ(cache.VariantCount(), 3u);
        const SDL_Surface* before = cache.SizedPixels(*card, 24, 24);
        ASSERT_TRUE(before);
        EXPECT_EQ(before->w, 24);
        EXPECT_EQ(cache.VariantCount(), 3u);  // kept, not made again
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(TextureCache, ReductionAveragesColourByAlphaSoEdgesDoNotDarken) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_BGRA32);
    auto* px = static_cast<Uint8*>(surface->pixels);
    const auto set = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
        Uint8* p = px + y * surface->pitch + 4 * x;
        p[0] = b, p[1] = g, p[2] = r, p[3] = a;
    };
    // Left block: one opaque red pixel among transparent black ones. Right block: a checker of
    // opaque white and black.
    set(0, 0, 255, 0, 0, 255), set(1, 0, 0, 0, 0, 0), set(0, 1, 0, 0, 0, 0), set(1, 1, 0, 0, 0, 0);
    set(2, 0, 255, 255, 255, 255), set(3, 0, 0, 0, 0, 255), set(2, 1, 0, 0, 0, 255),
        set(3, 1, 255, 255, 255, 255);

    int levels = 0;
    SDL_Surface* half = TextureCache::Reduce(surface, 1, 1, levels);
    ASSERT_NE(half, surface);
    EXPECT_EQ(levels, 1);
    ASSERT_EQ(half->w, 2);
    ASSERT_EQ(half->h, 1);
    const Uint8* out = static_cast<const Uint8*>(half->pixels);
    EXPECT_EQ((std::vector<int>{out[2], out[1], out[0], out[3]}), (std::vector<int>{255, 0, 0, 64}));
    EXPECT_EQ((std::vector<int>{out[6], out[5], out[4], out[7]}), (std::vector<int>{128, 128, 128, 255}));

    // A minimum it cannot halve below leaves the surface as it is.
    EXPECT_EQ(TextureCache::Reduce(surface, 3, 1, levels), surface);
    EXPECT_EQ(levels, 0);
    SDL_FreeSurface(half);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine::test
