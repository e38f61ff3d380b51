// Paints an engine draw list with an SDL renderer: black bars around the letterboxed viewport,
// the viewport's background, then every item in order. Quads go through SDL_RenderGeometry
// (textured, rotated and tinted, or solid fills), runs of quads with the same texture and clip
// in one call; text items are laid out in their boxes from the text cache. Everything is clipped
// to the viewport, and to the item's own clip rectangle when it has one. The same painter serves
// the window and the software surface of screenshots and benchmarks.
//
// Axis-aligned quads are snapped to whole pixels, so neighbours (the slices of a framed button)
// meet without seams. SDL's software renderer samples triangles at their nearest texel, which
// leaves scaled and turned pictures ragged; there, textured rectangles (turned or not) are
// copied with SDL_RenderCopyEx instead, which filters them.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine {

class DrawList;
struct DrawItem;

class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer);
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Draws the list over the renderer's whole output (without presenting). A list built for
    // another size than the output is stretched to it.
    void Paint(const DrawList& list);

    TextureCache& Textures() { return _textures; }
    TextCache& Texts() { return _texts; }

private:
    void AddQuad(const DrawItem& item);
    // Copies a textured rectangle with filtering; false when the quad is not a rectangle.
    bool CopyRectangle(SDL_Texture* texture, const SDL_Vertex (&v)[4]);
    void DrawText(const DrawList& list, const DrawItem& item);
    bool UseClip(const DrawItem& item);  // false when nothing of the item can show
    void Flush();

    SDL_Renderer* _renderer;
    bool _software = false;
    TextureCache _textures;
    TextCache _texts;
    float _scaleX = 1, _scaleY = 1;
    SDL_Rect _viewport{};
    SDL_Rect _clip{};
    bool _clipValid = false;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
