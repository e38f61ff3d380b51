#include "tools/artgen/HalfPicture.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/image/BoxHalving.h"

namespace artgen {

using engine::BoxHalving;

namespace {

// Writes BGRA pixels as a PNG the game decodes quickly: without filtering, less compressed (a
// twentieth larger, decoded in half the time); an opaque picture without its alpha (smaller), which
// decodes to the same pixels.
bool WriteFast(const std::string& file, std::vector<uint8_t> pixels, int width, int height,
               std::string& error) {
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(width);
    out.height = static_cast<png_uint_32>(height);
    out.format = PNG_FORMAT_BGRA;
    out.flags = PNG_IMAGE_FLAG_FAST;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    bool opaque = true;
    for (size_t i = 0; i < count && opaque; ++i) opaque = pixels[4 * i + 3] == 255;
    if (opaque) {
        for (size_t i = 0; i < count; ++i) {
            pixels[3 * i] = pixels[4 * i];
            pixels[3 * i + 1] = pixels[4 * i + 1];
            pixels[3 * i + 2] = pixels[4 * i + 2];
        }
        out.format = PNG_FORMAT_BGR;
    }
    if (!png_image_write_to_file(&out, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        error = out.message;
        return false;
    }
    return true;
}

}  // namespace

bool HalfPicture::Write(const std::string& full, const std::string& half, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, full.c_str())) {
        error = image.message;
        return false;
    }
    // The format the game decodes into: blue, green, red, alpha bytes.
    image.format = PNG_FORMAT_BGRA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    if (width < 2 || height < 2) {
        png_image_free(&image);
        error = full + " is too small to halve";
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    const int halfWidth = BoxHalving::Half(width);
    const int halfHeight = BoxHalving::Half(height);
    const size_t count = static_cast<size_t>(halfWidth) * static_cast<size_t>(halfHeight);
    std::vector<uint8_t> halved(count * 4);
    BoxHalving::Halve(pixels.data(), static_cast<ptrdiff_t>(width) * 4, width, height, halved.data(),
                      static_cast<ptrdiff_t>(halfWidth) * 4);

    // The full picture again, as it decoded, in the form that decodes fastest; then its half.
    return WriteFast(full, std::move(pixels), width, height, error) &&
           WriteFast(half, std::move(halved), halfWidth, halfHeight, error);
}

}  // namespace artgen
