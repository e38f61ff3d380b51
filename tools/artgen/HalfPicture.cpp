#include "tools/artgen/HalfPicture.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/BoxHalving.h"

namespace artgen {

using engine::BoxHalving;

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

    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(halfWidth);
    out.height = static_cast<png_uint_32>(halfHeight);
    out.format = PNG_FORMAT_BGRA;
    // An opaque picture is written without its alpha (smaller); it decodes to the same pixels.
    bool opaque = true;
    for (size_t i = 0; i < count && opaque; ++i) opaque = halved[4 * i + 3] == 255;
    if (opaque) {
        for (size_t i = 0; i < count; ++i) {
            halved[3 * i] = halved[4 * i];
            halved[3 * i + 1] = halved[4 * i + 1];
            halved[3 * i + 2] = halved[4 * i + 2];
        }
        out.format = PNG_FORMAT_BGR;
    }
    if (!png_image_write_to_file(&out, half.c_str(), 0, halved.data(), 0, nullptr)) {
        error = out.message;
        return false;
    }
    return true;
}

}  // namespace artgen
