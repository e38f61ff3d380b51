/*
 * Builds a chain in which each link draws on the one before: a pixel surface, a software renderer
 * over it and a painter on that. A step that fails is logged and ends the constructor, leaving the
 * later links null, so check IsValid() before using Painter(). PixelAt and SavePng need only the
 * surface and read what the last Paint left there.
 */
#include "engine/backends/sdl/SurfaceRenderer.h"

#include "engine/backends/sdl/PngFile.h"
#include "engine/log/Log.h"

namespace engine {

SurfaceRenderer::SurfaceRenderer(Vector2Int size) : _size(size) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, size.X, size.Y, 32, SDL_PIXELFORMAT_RGB888);
    if (!_surface) {
        Log::Error("Cannot make a {0}x{1} picture: {2}", size.X, size.Y, SDL_GetError());
        return;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error("Cannot make the software renderer: {0}", SDL_GetError());
        return;
    }
    _painter = std::make_unique<DrawListPainter>(_renderer);
    _painter->SetOutput(_surface);
}

SurfaceRenderer::~SurfaceRenderer() {
    _painter.reset();  // its textures belong to the renderer
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void SurfaceRenderer::Paint(const DrawList& list) {
    if (!_renderer) return;
    _painter->Paint(list);
    SDL_RenderPresent(_renderer);  // the software renderer writes the surface when it presents
}

SDL_Color SurfaceRenderer::PixelAt(int x, int y) const {
    SDL_Color color{0, 0, 0, 255};
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return color;
    SDL_LockSurface(_surface);
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    Uint32 pixel = 0;
    // Pixels take four bytes and rows lie pitch bytes apart, so pixel (3, 2) starts at byte 2 *
    // pitch + 12.
    SDL_memcpy(&pixel, row + 4 * x, sizeof pixel);
    SDL_UnlockSurface(_surface);
    // The format has no alpha, so the 255 set above stays.
    SDL_GetRGB(pixel, _surface->format, &color.r, &color.g, &color.b);
    return color;
}

bool SurfaceRenderer::SavePng(const std::filesystem::path& file) const {
    if (!_surface) return false;
    if (std::string error; !PngFile::Write(*_surface, file, error)) {
        Log::Error("Cannot write {0}: {1}", file.string(), error);
        return false;
    }
    return true;
}

}  // namespace engine
