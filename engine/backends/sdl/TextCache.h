// Text drawn as textures: each distinct (text, font file, pixel size, wrap width, alignment) is
// rendered once by SDL_ttf at the drawable's pixel size, so text is sharp on any density, and
// kept while it is in use. Text is rendered white and tinted when drawn, so a colour or alpha
// change (a fade) reuses the same texture. A text not drawn for UNUSED_FRAMES frames (a score
// since changed, the last scene's labels) goes; beyond that the cache is bounded in entries and
// bytes, the least recently drawn entries going first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backends/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct TextTexture {
    SDL_Texture* Handle = nullptr;
    int Width = 0;
    int Height = 0;
};

struct TextRequest {
    std::string_view Text;
    std::string_view Font;
    bool Bold = false;
    int PixelSize = 0;
    int WrapWidth = 0;  // pixels; 0 breaks lines only at newlines
    int Align = 0;      // 0 left, 1 centre, 2 right: how wrapped lines sit against each other
};

class TextCache {
public:
    static constexpr size_t DEFAULT_MAX_ENTRIES = 512;
    static constexpr size_t DEFAULT_MAX_BYTES = size_t{16} << 20;
    static constexpr uint64_t UNUSED_FRAMES = 30;

    explicit TextCache(SDL_Renderer* renderer, size_t maxEntries = DEFAULT_MAX_ENTRIES,
                       size_t maxBytes = DEFAULT_MAX_BYTES);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text; an empty result (no handle) for empty text or a missing font.
    TextTexture Get(const TextRequest& request);
    // Ends a frame: the texts not asked for during the last UNUSED_FRAMES frames go.
    void EndFrame();
    void Clear();

    size_t Count() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    FontLibrary& Fonts() { return _fonts; }

private:
    struct Entry {
        std::string Key;
        TextTexture Texture;
        size_t Bytes = 0;
        uint64_t LastFrame = 0;
    };
    TextTexture Render(const TextRequest& request);
    void Trim();
    void DropLast();

    SDL_Renderer* _renderer;
    size_t _maxEntries;
    size_t _maxBytes;
    size_t _bytes = 0;
    uint64_t _frame = 0;
    FontLibrary _fonts;
    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
    std::string _key;  // reused to build lookup keys without allocating per frame
};

}  // namespace engine
