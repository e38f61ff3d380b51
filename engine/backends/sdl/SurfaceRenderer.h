// Draw lists painted by SDL's software renderer into a memory surface, with no display and no
// window: the screenshot mode, rendering tests and the frame-cost benchmark.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/backends/sdl/DrawListPainter.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList;

class SurfaceRenderer {
public:
    explicit SurfaceRenderer(Vector2Int size);
    ~SurfaceRenderer();
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    // False when the surface or the renderer could not be made (logged).
    bool IsValid() const { return _renderer != nullptr; }
    Vector2Int Size() const { return _size; }
    void Paint(const DrawList& list);
    SDL_Surface* Surface() const { return _surface; }
    // The colour at a pixel of the last painting (opaque), black outside the surface.
    SDL_Color PixelAt(int x, int y) const;
    // Writes the surface as a PNG; false (logged) on failure.
    bool SavePng(const std::filesystem::path& file) const;
    DrawListPainter& Painter() { return *_painter; }

private:
    Vector2Int _size;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<DrawListPainter> _painter;
};

}  // namespace engine
