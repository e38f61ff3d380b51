// The half-size pictures the generator packages hold, pixel for pixel, what the game makes of the
// full picture at one halving (the file decoded as the game decodes it, into blue, green, red,
// alpha bytes, and halved by the halving the game's texture cache calls), so a window that decodes
// them in its place shows the same pixels; the full picture, written again in a form that decodes
// faster, keeps its pixels.
#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/BoxHalving.h"
#include "tests/support/TempFolder.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/HalfPicture.h"

namespace {

using testing_support::TempFolder;

struct Picture {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Bytes;  // blue, green, red, alpha
    bool operator==(const Picture&) const = default;
};

Picture Decode(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        ADD_FAILURE() << file << ": " << image.message;
        return picture;
    }
    image.format = PNG_FORMAT_BGRA;
    picture.Width = static_cast<int>(image.width), picture.Height = static_cast<int>(image.height);
    picture.Bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.Bytes.data(), 0, nullptr))
        ADD_FAILURE() << file << ": " << image.message;
    return picture;
}

void Write(const std::filesystem::path& file, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width),
    image.height = static_cast<png_uint_32>(picture.Height);
    image.format = PNG_FORMAT_BGRA;
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, picture.Bytes.data(), 0, nullptr))
        << image.message;
}

// The full picture as the texture cache decodes and halves it once.
Picture GameHalving(const std::filesystem::path& full) {
    const Picture decoded = Decode(full);
    Picture halved{engine::BoxHalving::Half(decoded.Width), engine::BoxHalving::Half(decoded.Height), {}};
    halved.Bytes.resize(static_cast<size_t>(halved.Width) * static_cast<size_t>(halved.Height) * 4);
    engine::BoxHalving::Halve(decoded.Bytes.data(), static_cast<ptrdiff_t>(decoded.Width) * 4, decoded.Width,
                              decoded.Height, halved.Bytes.data(), static_cast<ptrdiff_t>(halved.Width) * 4);
    return halved;
}

void ExpectSamePixels(const std::filesystem::path& half, const std::filesystem::path& full) {
    EXPECT_TRUE(Decode(half) == GameHalving(full)) << half;
}

}  // namespace

TEST(HalfPicture, IsTheGamesHalvingOfAnOddSizedPictureWithClearAndHalfClearPixels) {
    TempFolder out;
    // 7x5: the last column and row are left over; clear pixels carry colour that must not bleed.
    Picture picture{7, 5, std::vector<uint8_t>(7 * 5 * 4)};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            uint8_t* p = picture.Bytes.data() + 4 * (y * 7 + x);
            const uint8_t alphas[] = {0, 1, 128, 255, 77};
            p[0] = static_cast<uint8_t>(37 * x + 11 * y);
            p[1] = static_cast<uint8_t>(200 - 23 * x);
            p[2] = static_cast<uint8_t>(13 * y + 90);
            p[3] = alphas[(x + 2 * y) % 5];
        }
    }
    Write(out / "odd@2x.png", picture);
    const Picture written = Decode(out / "odd@2x.png");
    std::string error;
    ASSERT_TRUE(artgen::HalfPicture::Write((out / "odd@2x.png").string(), (out / "odd.png").string(), error))
        << error;
    ExpectSamePixels(out / "odd.png", out / "odd@2x.png");
    // The full picture, written again to decode faster, holds the same pixels.
    EXPECT_TRUE(Decode(out / "odd@2x.png") == written);

    // Too small to halve: refused with the reason rather than written empty.
    Write(out / "line@2x.png", Picture{9, 1, std::vector<uint8_t>(9 * 4)});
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
