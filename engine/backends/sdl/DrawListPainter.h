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
//
// With the software renderer, the leading quads that are the same as in the last frame (the
// table's layers and the cards lying still beneath a moving one) are painted once into a cached
// picture of the whole output and copied unblended each frame; only the items after them are
// painted again. The cache is renewed when those items, the output's size or the viewport change.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/math/Color.h"

namespace engine {

class DrawList;
struct DrawItem;

class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Draws the list over the renderer's whole output (without presenting). A list built for
    // another size than the output is stretched to it.
    void Paint(const DrawList& list);

    TextureCache& Textures() { return _textures; }
    TextCache& Texts() { return _texts; }
    // Forgets every decoded picture and the cached layers (the device lost its textures).
    void Reset();
    // How many leading items the last Paint took from the cached picture (0: none).
    size_t CachedItems() const { return _cachedCount; }

private:
    // What decides an item's pixels, to tell whether a leading quad is unchanged.
    struct QuadKey {
        const Texture* Image = nullptr;
        float Tint[4]{};
        bool Clipped = false;
        float Clip[4]{};
        float Vertices[16]{};
        bool operator==(const QuadKey&) const = default;
    };
    static QuadKey KeyOf(const DrawItem& item);
    void BeginOutput(const DrawList& list);
    void PaintItems(const DrawList& list, size_t from, size_t to);
    // Paints the list from the cached picture where it can; false when it could not be used.
    bool PaintWithCache(const DrawList& list);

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

    std::vector<QuadKey> _lastKeys;    // the leading quads of the last frame
    std::vector<QuadKey> _cachedKeys;  // the leading quads in the cached picture
    std::vector<QuadKey> _keys;
    SDL_Texture* _cache = nullptr;
    int _cacheW = 0, _cacheH = 0;
    SDL_Rect _cacheViewport{};
    Color _cacheBackground;
    size_t _cachedCount = 0;
};

}  // namespace engine
