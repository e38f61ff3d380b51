// Today's scene pictures against the reference pictures of the pinned commit: a pixel counts as
// changed when a channel differs by more than PIXEL_THRESHOLD, and a picture may have at most
// CHANGED_SHARE of its pixels changed (resampling the same art differently moves edges by a
// fraction of a pixel; anything the player would notice changes far more).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "tests/pictures/ScenePictures.h"

namespace pictures {
namespace {

constexpr int PIXEL_THRESHOLD = 48;
constexpr double CHANGED_SHARE = 0.005;

struct Difference {
    double ChangedShare = 0;
    int Largest = 0;
};

Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference difference;
    long changed = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            int largest = 0;
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(rowA[4 * x + c] - rowB[4 * x + c]));
            difference.Largest = std::max(difference.Largest, largest);
            if (largest > PIXEL_THRESHOLD) ++changed;
        }
    }
    difference.ChangedShare = static_cast<double>(changed) / (static_cast<double>(a.w) * a.h);
    return difference;
}

class ScenePicturesTest : public ::testing::TestWithParam<engine::Vector2Int> {};

TEST_P(ScenePicturesTest, LookAsTheReferencePictures) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const std::filesystem::path references = PISTI_SCENE_REFERENCES;
    const std::vector<ScenePicture> pictures = CaptureScenePictures(GetParam());
    ASSERT_EQ(pictures.size(), 4u);
    const char* keep = std::getenv("PISTI_KEEP_PICTURES");  // a folder to look at today's pictures
    for (const ScenePicture& picture : pictures) {
        if (keep)
            IMG_SavePNG(picture.Pixels.get(),
                        (std::filesystem::path(keep) / (picture.Name + ".png")).c_str());
        const auto file = references / (picture.Name + ".png");
        SurfacePtr loaded(IMG_Load(file.c_str()));
        ASSERT_TRUE(loaded) << "no reference " << file;
        SurfacePtr reference(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_EQ(reference->w, picture.Pixels->w);
        ASSERT_EQ(reference->h, picture.Pixels->h);
        const Difference difference = Compare(*reference, *picture.Pixels);
        EXPECT_LE(difference.ChangedShare, CHANGED_SHARE)
            << picture.Name << ": " << difference.ChangedShare * 100
            << " % of the pixels changed (largest by " << difference.Largest << ")";
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScenePicturesTest,
                         ::testing::Values(engine::Vector2Int{450, 800}, engine::Vector2Int{1080, 1920}),
                         [](const ::testing::TestParamInfo<engine::Vector2Int>& size) {
                             return std::to_string(size.param.X) + "x" + std::to_string(size.param.Y);
                         });

}  // namespace
}  // namespace pictures
