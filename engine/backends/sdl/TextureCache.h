// The decoded copies of the engine's textures for one SDL renderer. A texture's file is decoded
// (PngFile) the first time it is drawn, keyed by the texture's id.
//
// Pictures are packaged at twice their on-screen size (sharp on HiDPI), which on a small window
// is up to three times more pixels per side than are ever shown. So a picture is kept at the
// smallest of its halvings (box filtered) that still has at least one pixel per drawn pixel at
// the largest scale it has been drawn at; if it is later drawn larger, it is decoded again at a
// finer level. That keeps memory near what the window shows and gives the software renderer,
// which samples its nearest pixel, a properly filtered source. At one halving or more, the
// picture's packaged half-size file (Texture::HalfFile, the same halving made when packaging) is
// decoded in place of the full one: a quarter of the pixels to decode.
//
// For the software renderer a picture drawn whole can also be kept scaled once to the exact pixel
// size it is drawn at (Sized): each frame then copies it pixel for pixel instead of resampling
// it. Such copies are made from the filtered halving, so they look as a scaled draw did, and are
// dropped when they have not been drawn for a while (a resized window, a card that grew). Where
// the painter draws into the output's pixels itself, a sized copy is kept as pixels in memory
// instead (SizedPixels): rendered once into a passing texture, read back, and only the pixels
// kept; a picture of few colours (the felt, which the theme tints) is kept with one byte per pixel.
// Each sized copy is held one way, the way it was last asked for.
//
// Each picture is held once: a decoded copy is kept only while something draws it as it is (a
// slice of a framed button, the accelerated renderer) or while it keeps making new sized copies
// (a window being resized, a card growing); otherwise it goes at the end of the frame after its
// last use and is decoded again when a new size is needed. A picture no longer drawn (the
// splash, the start scene's) goes after VARIANT_FRAMES frames, and a sized copy not drawn in a
// frame that drew the whole output (the sizes of a window before its resize) at once.
//
// Cards come back: one lies still, then is captured and turns again, at the sizes it had. So sized
// copies whose time is up are still kept, the last used first, while together they fit in a
// quarter of the window's own pixel bytes (SPARE_SHARE); so are, at once, the sizes of a picture
// that a frame showed at another size (a card on its way passes through a size a frame). The loop
// going idle drops them, and every sized copy the last frame did not show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture, decoded so that it holds at least drawScale pixels per logical pixel (capped
    // at the file's own density), to be drawn as it is; null when it has no file or cannot be
    // decoded (logged once). A coarser copy it replaces stays valid until ReleaseReplaced(), as
    // drawing may still use it.
    SDL_Texture* Get(const Texture& texture, float drawScale);
    // The whole picture scaled to exactly width x height pixels (filtered, blending on); null
    // when it cannot be shown. Sizes not drawn during the last VARIANT_FRAMES frames are dropped.
    // Pixels held for the size (SizedPixels) give way to the texture.
    SDL_Texture* Sized(const Texture& texture, int width, int height);
    // The same sized picture as pixels in memory (ARGB8888, colour premultiplied by alpha), the
    // pixels Sized's texture holds; a texture held for the size gives way to them. With
    // fewColours, a picture of at most 256 colours (the felt) may come as one byte per pixel
    // instead (INDEX8, the same colours in its palette), which PictureCopy draws; once asked for
    // without, the size is held in ARGB8888. Valid until the size is asked for as a texture, in
    // ARGB8888 when held otherwise, or dropped; null when it cannot be shown.
    const SDL_Surface* SizedPixels(const Texture& texture, int width, int height, bool fewColours = false);
    // The sized copy is still on screen though not drawn this frame (the painter repaints only
    // what changed): kept as if drawn. Makes nothing.
    void KeepSized(const Texture& texture, int width, int height);
    // Whether every pixel of the decoded picture is opaque (drawn without blending when untinted).
    bool IsOpaque(const Texture& texture) const;
    // Ends a frame: releases replaced copies, the sized ones no longer drawn and the decoded
    // copies nothing needs any more. After a frame that drew the whole output (the first, a
    // resized window) a sized copy it did not draw is not on screen and goes at once.
    void EndFrame(bool wholeOutput = false);
    // The loop goes idle: decoded copies kept only for sizes that kept changing go, and so do the
    // sized copies the last frame neither drew nor kept (KeepSized).
    void Idle();
    void ReleaseReplaced();
    void Clear();

    static constexpr int VARIANT_FRAMES = 30;
    // The spare copies may hold the window's pixel bytes over this.
    static constexpr size_t SPARE_SHARE = 4;

    // Decoded copies held.
    size_t Count() const;
    size_t VariantCount() const { return _variants.size(); }
    // Pixel bytes held: decoded and sized copies.
    size_t Bytes() const { return _decodedBytes + _sizedBytes; }
    size_t DecodedBytes() const { return _decodedBytes; }
    // Pixel bytes let go of since the cache was made (decoded and sized copies freed).
    size_t ReleasedBytes() const { return _releasedBytes; }
    // The halvings applied to a texture's file (0 = full size); -1 when no decoded copy is held.
    int LevelOf(const Texture& texture) const;

    // Halves a BGRA32 surface's size as often as allowed while each side stays at least its
    // minimum; returns the new surface (or the original when no halving applies). Public for tests.
    static SDL_Surface* Reduce(SDL_Surface* surface, int minWidth, int minHeight, int& levels);

private:
    // What is known of a texture's file; the decoded copy (Handle) comes and goes.
    struct Entry {
        SDL_Texture* Handle = nullptr;
        int Level = 0;
        size_t Bytes = 0;
        bool Failed = false;
        bool HalfFailed = false;  // its half-size picture would not decode: the full file stands in
        bool Opaque = false;
        uint64_t DrawnFrame = 0;   // last drawn as it is (Get)
        uint64_t SourceFrame = 0;  // last scaled into a sized copy
        bool Drawn = false;        // drawn as it is at all
    };
    struct VariantKey {
        uint64_t Id = 0;
        int Width = 0, Height = 0;
        bool operator==(const VariantKey&) const = default;
    };
    struct VariantHash {
        size_t operator()(const VariantKey& key) const {
            return std::hash<uint64_t>{}(
                key.Id * 0x9E3779B97F4A7C15ull ^
                (static_cast<uint64_t>(key.Width) << 32 | static_cast<uint32_t>(key.Height)));
        }
    };
    // A sized copy, held as a texture or as pixels.
    struct Variant {
        SDL_Texture* Handle = nullptr;
        SDL_Surface* Pixels = nullptr;
        uint64_t LastFrame = 0;
        size_t Bytes = 0;
    };
    void Destroy(Variant& variant);  // empties it
    // A new target texture holding the picture scaled to width x height; null when it cannot be
    // shown.
    SDL_Texture* Render(const Texture& texture, int width, int height);
    // The sized texture's pixels, colour premultiplied; null when they cannot be read.
    SDL_Surface* ReadBack(SDL_Texture* sized, int width, int height);
    // The pixels as one byte each and a palette; null when they hold more than 256 colours.
    static SDL_Surface* Paletted(const SDL_Surface& pixels);
    static int LevelFor(const Texture& texture, float drawScale);
    // The entry with a decoded copy fine enough for drawScale; null when it cannot be shown.
    Entry* Decoded(const Texture& texture, float drawScale);
    void Decode(const Texture& texture, int level, Entry& entry);
    bool DrawnLately(const Entry& entry) const;  // drawn as it is within VARIANT_FRAMES frames
    void Release(Entry& entry);
    void LogUsage();

    SDL_Renderer* _renderer;
    std::unordered_map<uint64_t, Entry> _entries;
    std::unordered_map<VariantKey, Variant, VariantHash> _variants;
    std::vector<SDL_Texture*> _replaced;
    // A sized copy whose time is up, kept while it fits the spare bytes.
    struct Spare {
        uint64_t LastUse = 0;
        size_t Bytes = 0;
        Variant* Sized = nullptr;
    };
    std::vector<Spare> _spare;
    std::vector<uint64_t> _shownIds;  // pictures with a sized copy shown in the frame ending
    size_t _decodedBytes = 0, _sizedBytes = 0, _releasedBytes = 0;
    size_t _loggedDecoded = 0;  // decoded bytes at the last usage line
    uint64_t _frame = 0;
};

}  // namespace engine
