/*
 * Moves pictures between PNG files and SDL surfaces, handing back the failing library's own
 * message in error. Both directions name one byte order to libpng and SDL alike and pass on the
 * surface's pitch, so rows go across without swapping, padded or not.
 */
#include "engine/backends/sdl/PngFile.h"

#include <SDL.h>
#include <png.h>

namespace engine {

SDL_Surface* PngFile::Read(const std::filesystem::path& file, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = image.message;
        return nullptr;
    }
    // Decoded straight into the surface: BGRA bytes are SDL's BGRA32 on every machine.
    image.format = PNG_FORMAT_BGRA;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_BGRA32);
    if (!surface) {
        error = SDL_GetError();
        // The begun read holds libpng's state until it is finished or freed; a failing finish
        // cleans up after itself, so only this path has to.
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = image.message;
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The caller owns the surface and frees it.
    return surface;
}

bool PngFile::Write(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    const bool alpha = surface.format->Amask != 0;
    // Works on a converted copy, which leaves the caller's surface as it was. BGR24 rows may be
    // padded: three pixels fill 9 bytes of a 12-byte pitch.
    SDL_Surface* packed = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface),
                                                   alpha ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_BGR24, 0);
    if (!packed) {
        error = SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(packed->w);
    image.height = static_cast<png_uint_32>(packed->h);
    image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    // The row stride counts components, which are bytes here.
    const bool written =
        png_image_write_to_file(&image, file.c_str(), 0, packed->pixels, packed->pitch, nullptr);
    if (!written) error = image.message;
    SDL_FreeSurface(packed);
    return written;
}

}  // namespace engine
