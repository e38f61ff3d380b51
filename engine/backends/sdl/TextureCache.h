// The decoded copies of the engine's textures for one SDL renderer. A texture's file is decoded
// with SDL_image the first time it is drawn and kept, keyed by the texture's id.
//
// Pictures are packaged at twice their on-screen size (sharp on HiDPI), which on a small window
// is up to three times more pixels per side than are ever shown. So a picture is kept at the
// smallest of its halvings (box filtered) that still has at least one pixel per drawn pixel at
// the largest scale it has been drawn at; if it is later drawn larger, it is decoded again at a
// finer level. That keeps memory near what the window shows and gives the software renderer,
// which samples its nearest pixel, a properly filtered source.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // at the file's own density); null when it has no file or cannot be decoded (logged once).
    // A coarser copy it replaces stays valid until ReleaseReplaced(), as drawing may still use it.
    SDL_Texture* Get(const Texture& texture, float drawScale);
    void ReleaseReplaced();
    void Clear();

    size_t Count() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    // The halvings applied to a texture's file (0 = full size); -1 when it is not cached.
    int LevelOf(const Texture& texture) const;

    // Halves a BGRA32 surface's size as often as allowed while each side stays at least its
    // minimum; returns the new surface (or the original when no halving applies). Public for tests.
    static SDL_Surface* Reduce(SDL_Surface* surface, int minWidth, int minHeight, int& levels);

private:
    struct Entry {
        SDL_Texture* Handle = nullptr;
        int Level = 0;
        size_t Bytes = 0;
        bool Failed = false;
    };
    static int LevelFor(const Texture& texture, float drawScale);
    Entry Decode(const Texture& texture, int level);

    SDL_Renderer* _renderer;
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<SDL_Texture*> _replaced;
    size_t _bytes = 0;
};

}  // namespace engine
