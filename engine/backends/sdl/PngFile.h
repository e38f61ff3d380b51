// PNG pictures read and written through libpng's simplified interface. Every picture the game
// packages is a PNG, so this is all the desktop backend needs of an image library: a general
// one would load decoders for formats never read (TIFF, JPEG, WebP and theirs) at start-up.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

class PngFile {
public:
    // The picture as a BGRA32 surface (straight alpha, as stored), or null with the reason.
    static SDL_Surface* Read(const std::filesystem::path& file, std::string& error);
    // Writes the surface (with its alpha when its format has one); false with the reason.
    static bool Write(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
