// Paints an engine draw list with an SDL renderer: the background over the world area (black
// bars outside it), then every item in order. Quads go through SDL_RenderGeometry
// (textured, rotated and tinted, or solid fills), runs of quads with the same texture and clip
// in one call; text items are laid out in their boxes from the text cache. World items are clipped
// to the world area and the UI to the viewport, and each to its own clip rectangle when it has one. The same
// painter serves the window and the software surface of screenshots and benchmarks.
//
// Axis-aligned quads are snapped to whole pixels, so neighbours (the slices of a framed button)
// meet without seams. SDL's software renderer samples triangles at their nearest texel, which
// leaves scaled and turned pictures ragged; there, textured rectangles (turned or not) are
// copied with SDL_RenderCopyEx instead, which filters them; a picture shown whole and turned is
// turned by TurnedCopy, which computes only the pixels the region needs, written straight into
// the output's pixels when the painter has them (SetOutput).
//
// With the software renderer the output keeps the last frame, and only what changed is painted
// again: the items of the new list are matched in order against the last one, and the pixels of
// those that appeared, went or changed (their old and new places) are repainted, each region with
// everything that touches it. A picture drawn whole is copied from a copy scaled to its exact
// drawn size; one drawn stretched in part (a slice of a framed button) is repainted whole when a
// region touches it, as a clipped stretch would not meet the rest of it exactly. Opaque pictures
// are copied without blending. A change of the output, its viewport or background, or
// Invalidate() repaints everything.
//
// Within a region, what lies beneath an untinted upright picture's opaque pixels (the felt, the
// face of a card on top) is not painted: the items are walked from the last to the first, each
// gets the parts of the region no later one covers (CoverGrid), and those the painter's own loops
// draw are drawn only there; an item covered wholly is left out, and so is the background there.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/CoverGrid.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/backends/sdl/TurnedCopy.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Draws the list over the renderer's whole output (without presenting). A list built for
    // another size than the output is stretched to it.
    void Paint(const DrawList& list);

    // The pixels the software renderer draws into, for the painter's own loops to write (turned
    // pictures); null, or a format they do not write, leaves everything to SDL. Set again when
    // the output is replaced (a resized window).
    void SetOutput(SDL_Surface* output);

    TextureCache& Textures() { return _textures; }
    TextCache& Texts() { return _texts; }
    // Forgets every decoded picture and the kept frame (the device lost its textures).
    void Reset();
    // The next Paint repaints the whole output (its pixels were lost or replaced).
    void Invalidate() { _full = true; }
    // The regions the last Paint repainted, in output pixels (everything without the software
    // renderer); empty when nothing changed.
    const std::vector<SDL_Rect>& Repainted() const { return _regions; }
    // Pixels the last Paint repainted.
    long long RepaintedPixels() const;

private:
    // What decides an item's pixels, to tell whether it is unchanged since the last frame.
    struct ItemKey {
        DrawItemKind Kind = DrawItemKind::Quad;
        const Texture* Image = nullptr;
        float Tint[4]{};
        bool Clipped = false;
        float Clip[4]{};
        // Quad: positions and texture coordinates, or for a picture shown whole the whole pixels
        // it is drawn at (Snapped); text: box and size.
        float Geometry[16]{};
        bool Snapped = false;
        double Angle = 0;  // a snapped picture's turn and flip
        int Flip = 0;
        uint64_t Text = 0;  // text: hash of text and font
        int Style = 0;      // text: alignment, bold, wrap
        bool operator==(const ItemKey&) const = default;
    };
    struct Placed {
        ItemKey Key;
        SDL_Rect Bounds{};   // output pixels it may touch (empty: shows nothing)
        bool Whole = false;  // cannot be repainted in part
    };
    ItemKey KeyOf(const DrawList& list, const DrawItem& item) const;
    void BeginOutput(const DrawList& list);
    void Describe(const DrawList& list);
    void FindDamage();
    // Adds rect to the regions to repaint; whole: it lies within one region.
    void AddRegion(SDL_Rect rect, bool whole = false);
    void PaintRegion(const DrawList& list, const SDL_Rect& region, bool filter);
    // Finds, from the last item to the first, the parts of each that no later opaque upright
    // picture covers in the region being painted.
    void FindShown(const DrawList& list);
    // Appends the output pixels the item paints opaque, within its clip and the region: the
    // opaque parts of a picture copied or turned whole, untinted or tinted at full alpha.
    void OpaqueRects(const DrawItem& item, std::vector<SDL_Rect>& rects);
    // Draws into the output's pixels by the painter's own loops: first brings SDL's target up to
    // date (what is queued lies beneath; reading or making pixels may have moved its clip), then
    // calls draw(clip) for each clip the item being drawn is drawn in: its shown parts within
    // the current clip, or that clip when it shows whole.
    template <class DrawFunction>
    void DrawIntoOutput(const DrawFunction& draw);

    // The quad's corners in output pixels, snapped to whole pixels when upright.
    void VerticesOf(const DrawItem& item, SDL_Vertex (&v)[4]) const;
    void AddQuad(const DrawItem& item);
    // Copies a textured rectangle with filtering; false when the quad is not a rectangle. Without
    // a texture the picture is decoded only when no sized copy can serve.
    bool CopyRectangle(const DrawItem& item, SDL_Texture* texture, const SDL_Vertex (&v)[4]);
    // Copies a turned picture SDL turns (a part of a picture, or one without the output's pixels
    // at hand) from its kept turned copy, made when it showed the same in two frames (a card
    // lying still, or moving without turning); false when there is none yet. A picture shown
    // whole with the output's pixels at hand is turned by TurnedCopy from its sized copy instead,
    // within the region, and keeps no turned copy.
    struct Turned;
    bool CopyTurned(const DrawItem& item, SDL_Texture* source, const SDL_Rect& sourceRect,
                    const SDL_FRect& target, double angle, int flip, SDL_Color tint);
    bool MakeTurned(Turned& turned, SDL_Texture* source, const SDL_Rect& sourceRect, const SDL_FRect& target,
                    double angle, int flip);
    void ForgetTurned();  // ends a frame: drops the turned copies no longer drawn
    // The text's texture and where it goes; no handle when it shows nothing.
    TextTexture PlaceText(const DrawList& list, const DrawItem& item, SDL_Rect& target);
    void DrawText(const DrawList& list, const DrawItem& item);
    bool UseClip(const DrawItem& item);  // false when nothing of the item can show
    SDL_Rect ClipOf(const DrawItem& item) const;
    void Flush();

    SDL_Renderer* _renderer;
    bool _software = false;
    SDL_Surface* _output = nullptr;
    TextureCache _textures;
    TextCache _texts;
    float _scaleX = 1, _scaleY = 1;
    int _outW = 0, _outH = 0;
    SDL_Rect _viewport{};
    SDL_Rect _world{};                    // the world area
    const DrawItem* _worldEnd = nullptr;  // items before it are the world's
    SDL_Rect _region{};                   // the region being painted
    SDL_Rect _clip{};
    bool _clipValid = false;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;

    // The kept frame and the one being painted.
    std::vector<Placed> _last, _current;
    bool _full = true;
    int _lastW = 0, _lastH = 0;
    SDL_Rect _lastViewport{}, _lastWorld{};
    Color _lastBackground;
    std::vector<SDL_Rect> _regions;
    std::vector<SDL_Rect> _pieces;  // AddRegion's work list
    std::vector<SDL_Rect> _clips;   // the clips an upright picture is copied within

    // What shows of each item in the region being painted.
    struct Shown {
        size_t First = 0, Count = 0;  // its parts in _parts
        bool Hidden = false;          // wholly covered
        bool Partly = false;          // drawn only in its parts
    };
    CoverGrid _cover;
    std::vector<Shown> _shown;
    std::vector<SDL_Rect> _parts;
    std::vector<SDL_Rect> _opaqueRects;  // what the item being walked covers
    std::vector<SDL_Rect> _fills;        // the background's uncovered parts in the region
    const Shown* _drawing = nullptr;     // the item being drawn, when it shows only in parts
    // The opaque parts of sized pictures, by picture and size.
    struct SizeKey {
        uint64_t Id = 0;
        int Width = 0, Height = 0;
        bool operator==(const SizeKey&) const = default;
    };
    struct SizeHash {
        size_t operator()(const SizeKey& k) const {
            return std::hash<uint64_t>{}(
                k.Id * 0x9E3779B97F4A7C15ull ^
                (static_cast<uint64_t>(k.Width) << 32 | static_cast<uint32_t>(k.Height)));
        }
    };
    struct OpaqueParts {
        const SDL_Surface* Pixels = nullptr;  // what they were found in
        SDL_Rect Parts[2]{};
        int Count = 0;
        uint64_t LastFrame = 0;
    };
    std::unordered_map<SizeKey, OpaqueParts, SizeHash> _opaque;

    // Turned copies of pictures, by what decides their pixels.
    struct TurnedKey {
        uint64_t Id = 0;
        int Width = 0, Height = 0;
        int SourceX = 0, SourceY = 0, SourceW = 0, SourceH = 0;
        double Angle = 0;
        int Flip = 0;
        Uint32 Tint = 0;
        bool operator==(const TurnedKey&) const = default;
    };
    struct TurnedHash {
        size_t operator()(const TurnedKey& k) const {
            size_t h = std::hash<uint64_t>{}(k.Id);
            for (long long v : {static_cast<long long>(k.Width), static_cast<long long>(k.Height),
                                static_cast<long long>(k.SourceX), static_cast<long long>(k.SourceY),
                                static_cast<long long>(k.SourceW), static_cast<long long>(k.SourceH),
                                static_cast<long long>(k.Flip), static_cast<long long>(k.Tint)})
                h = h * 1000003u ^ std::hash<long long>{}(v);
            return h * 1000003u ^ std::hash<double>{}(k.Angle);
        }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    struct Turned {
        // Owned: the copy goes with its entry, so dropping entries frees their textures. With the
        // output's pixels at hand it is kept as pixels (colour premultiplied) and copied by the
        // painter's own loop; otherwise as a texture SDL copies.
        std::unique_ptr<SDL_Texture, TextureDeleter> Handle;
        std::unique_ptr<SDL_Surface, SurfaceDeleter> Pixels;
        int OffsetX = 0, OffsetY = 0, Width = 0, Height = 0;
        uint64_t LastFrame = 0;
    };
    std::unordered_map<TurnedKey, Turned, TurnedHash> _turned;
    static TurnedKey TurnedKeyOf(const DrawItem& item, const SDL_Rect& sourceRect, const SDL_FRect& target,
                                 double angle, int flip, SDL_Color tint);
    uint64_t _frame = 0;
};

}  // namespace engine
