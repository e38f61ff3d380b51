/*
 * Turns text requests into textures and keeps them for reuse, in a list ordered by last use and an
 * index into it by key. Get moves a hit to the front, or renders and adds a miss and then drops
 * from the back while over a bound; EndFrame drops what has gone unused. Handles given out stay
 * the cache's, so a later Get, EndFrame or Clear may destroy them.
 */
#include "engine/backends/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, size_t maxEntries, size_t maxBytes)
    : _renderer(renderer), _maxEntries(maxEntries), _maxBytes(maxBytes) {}

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& entry : _entries) SDL_DestroyTexture(entry.Texture.Handle);
    _entries.clear();
    _byKey.clear();
    _bytes = 0;
}

TextTexture TextCache::Get(const TextRequest& request) {
    if (request.Text.empty() || request.PixelSize <= 0) return {};
    _key.clear();
    // The literals are split because b is a hex digit and would be read into the escape. Regular
    // "Sans" at size 20, wrap 300 and align 1 gives Sans, separator, r20, separator, 300,
    // separator, 1, separator, text; the text comes last, so whatever it contains cannot blur the
    // other fields.
    _key.append(request.Font)
        .append(request.Bold ? "\x1f"
                               "b"
                             : "\x1f"
                               "r");
    _key.append(std::to_string(request.PixelSize)).push_back('\x1f');
    _key.append(std::to_string(request.WrapWidth)).push_back('\x1f');
    _key.push_back(static_cast<char>('0' + request.Align));
    _key.push_back('\x1f');
    _key.append(request.Text);
    if (auto it = _byKey.find(_key); it != _byKey.end()) {
        // Splicing relinks the node without copying it, so the iterators held in _byKey stay
        // valid.
        _entries.splice(_entries.begin(), _entries, it->second);
        it->second->LastFrame = _frame;
        return it->second->Texture;
    }
    const TextTexture texture = Render(request);
    // A failure is remembered too, so a missing font is not searched for every frame.
    const size_t bytes = static_cast<size_t>(texture.Width) * static_cast<size_t>(texture.Height) * 4;
    _entries.push_front({_key, texture, bytes, _frame});
    _byKey[_key] = _entries.begin();
    _bytes += bytes;
    Trim();
    return texture;
}

// An entry last used in frame 10 is dropped once _frame exceeds 10 + UNUSED_FRAMES.
void TextCache::EndFrame() {
    ++_frame;
    // Most recently used first, so the unused ones are at the end.
    while (!_entries.empty() && _frame - _entries.back().LastFrame > UNUSED_FRAMES) DropLast();
}

void TextCache::Trim() {
    // The entry just added stays even when it alone is over the bound: it is being drawn.
    while (_entries.size() > 1 && (_entries.size() > _maxEntries || _bytes > _maxBytes)) DropLast();
}

void TextCache::DropLast() {
    Entry& last = _entries.back();
    SDL_DestroyTexture(last.Texture.Handle);
    _bytes -= last.Bytes;
    // Must precede pop_back, which destroys the entry that last.Key lives in.
    _byKey.erase(last.Key);
    _entries.pop_back();
}

TextTexture TextCache::Render(const TextRequest& request) {
    const auto file = _fonts.FindFile(request.Font, request.Bold);
    if (!file) return {};
    TTF_Font* font = _fonts.Open(*file, request.PixelSize);
    if (!font) return {};
    // A font named bold that has no bold file was found as the regular one: embolden it.
    const bool synthetic = request.Bold && file->filename().string().find("Bold") == std::string::npos;
    TTF_SetFontStyle(font, synthetic ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(font, request.Align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : request.Align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
    const std::string text(request.Text);
    // The key holds no colour, so the pixels must not depend on one; white can take any tint
    // through SDL's colour modulation.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(request.WrapWidth));
    if (!surface) return {};
    TextTexture result;
    result.Handle = SDL_CreateTextureFromSurface(_renderer, surface);
    result.Width = surface->w;
    result.Height = surface->h;
    SDL_FreeSurface(surface);
    if (!result.Handle) return {};
    SDL_SetTextureBlendMode(result.Handle, SDL_BLENDMODE_BLEND);
    return result;
}

}  // namespace engine
