/*
 * Turns picture files into SDL textures, reduced by repeated halving to suit the scale they are
 * drawn at, and makes copies at an exact pixel size from those. Get hands out a decoded texture
 * directly. Sized and SizedPixels look for a held copy first and otherwise go through Render,
 * which asks Decoded for its source. Uses are stamped with the running frame number, and EndFrame,
 * called once the frame's drawing is done, advances that number and frees what the stamps show to
 * be out of use. Idle does a stricter sweep between frames. The byte totals are kept by hand, so
 * code that gains or loses a copy must adjust them too.
 */
#include "engine/backends/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/backends/sdl/PngFile.h"
#include "engine/image/BoxHalving.h"
#include "engine/log/Log.h"
#include "engine/sprite/Texture.h"

namespace engine {

// The renderer is borrowed: nothing here destroys it, and it must outlive the cache, whose
// destructor still frees textures made with it.
TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

TextureCache::~TextureCache() {
    Clear();
}

// Frees only the handles. Their bytes left the decoded total when Decoded put them on this list.
void TextureCache::ReleaseReplaced() {
    for (SDL_Texture* texture : _replaced) SDL_DestroyTexture(texture);
    _replaced.clear();
}

// Sized copies are sorted out first, then decoded ones, and the spare budget is applied last, once
// the list of candidates is complete.
void TextureCache::EndFrame(bool wholeOutput) {
    ReleaseReplaced();
    // From here on, something used in the frame just ended has an age of 1, not 0. A sized copy
    // last used in frame 10 is still in time at the end of frame 39 (40 - 10 = 30) and becomes
    // spare at the end of frame 40 (41 - 10 = 31).
    const uint64_t drawnFrame = _frame++;
    // Copies whose time is up are kept while they fit the spare bytes, the last used first. So
    // are, at once, the sizes of a picture that this frame showed at another size: the sizes a
    // card passed through on its way, which would otherwise pile up for VARIANT_FRAMES frames.
    _spare.clear();
    _shownIds.clear();
    // An id is listed once per size shown, so it can repeat; the binary search below does not mind
    // duplicates, but it does need the sort.
    for (const auto& [key, variant] : _variants) {
        if (variant.LastFrame == drawnFrame) _shownIds.push_back(key.Id);
    }
    std::sort(_shownIds.begin(), _shownIds.end());
    for (auto it = _variants.begin(); it != _variants.end();) {
        const bool shown = it->second.LastFrame == drawnFrame;
        if (wholeOutput && !shown) {
            Destroy(it->second);
            it = _variants.erase(it);
            continue;
        }
        const bool passed = !shown && std::binary_search(_shownIds.begin(), _shownIds.end(), it->first.Id);
        // Being listed does not yet free a copy, it only makes it compete for the budget. The
        // stored pointer stays good because erasing other elements of an unordered_map does not
        // move this one.
        if (passed || _frame - it->second.LastFrame > VARIANT_FRAMES)
            _spare.push_back({it->second.LastFrame, it->second.Bytes, &it->second});
        ++it;
    }
    for (auto& [id, entry] : _entries) {
        // Kept over one more frame, so a picture sized anew every frame is decoded once; then it
        // goes (a card is shown at one size, and its decoded picture holds more than its copy).
        const bool scaling = _frame - entry.SourceFrame <= 1;
        // Only the texture goes. The entry stays, so a failed file is not tried again and IsOpaque
        // can still answer for sized copies made from it.
        if (!entry.Handle || DrawnLately(entry) || scaling) continue;
        Release(entry);
    }
    if (!_spare.empty()) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(_renderer, &outW, &outH);
        // Four bytes per window pixel, divided by the share: a 1280 x 800 output allows 1280 * 800
        // * 4 / 4 = 1,024,000 bytes. An output size of zero leaves no budget, and all the spare
        // copies go.
        const size_t budget =
            static_cast<size_t>(std::max(outW, 0)) * static_cast<size_t>(std::max(outH, 0)) * 4 / SPARE_SHARE;
        std::sort(_spare.begin(), _spare.end(),
                  [](const Spare& a, const Spare& b) { return a.LastUse > b.LastUse; });
        size_t kept = 0;
        bool dropped = false;
        // A copy that does not fit is passed over without ending the search, so an older but
        // smaller one may still be kept. With a budget of 100 and sizes 60, 50, 30 from newest to
        // oldest, 60 and 30 stay.
        for (const Spare& spare : _spare) {
            if (kept + spare.Bytes <= budget) {
                kept += spare.Bytes;
            } else {
                Destroy(*spare.Sized);
                dropped = true;
            }
        }
        if (dropped) {
            // Destroy emptied the dropped variants in place, so those holding neither a texture
            // nor pixels are the ones to erase. Erasing waits until the pointers in the spare list
            // are no longer needed.
            for (auto it = _variants.begin(); it != _variants.end();)
                it = it->second.Handle || it->second.Pixels ? std::next(it) : _variants.erase(it);
        }
    }
    if (_decodedBytes != _loggedDecoded) LogUsage();
}

// Unlike EndFrame, this gives no extra frame to a decoded copy that was only a source for scaling,
// and no budget to spare sizes.
void TextureCache::Idle() {
    for (auto& [id, entry] : _entries) {
        if (entry.Handle && !DrawnLately(entry)) Release(entry);
    }
    // The sized copies the last painted frame neither drew nor kept on screen go too (the spare
    // ones, the sizes a card passed through on its way): the table at rest holds only what it
    // shows.
    for (auto it = _variants.begin(); it != _variants.end();) {
        // EndFrame has already moved the frame number on, so an age of 1 means used or kept in the
        // last frame.
        if (_frame - it->second.LastFrame > 1) {
            Destroy(it->second);
            it = _variants.erase(it);
        } else {
            ++it;
        }
    }
    if (_decodedBytes != _loggedDecoded) LogUsage();
}

// Callers compare the decoded bytes with the last logged figure first, so a change in sized copies
// alone writes no line.
void TextureCache::LogUsage() {
    _loggedDecoded = _decodedBytes;
    Log::Debug("Textures: {0} decoded ({1} KiB), {2} sized ({3} KiB)", Count(), _decodedBytes / 1024,
               _variants.size(), _sizedBytes / 1024);
}

// The flag is needed because DrawnFrame starts at 0: without it, a picture never drawn directly
// would pass as recently drawn during the first frames.
bool TextureCache::DrawnLately(const Entry& entry) const {
    return entry.Drawn && _frame - entry.DrawnFrame <= VARIANT_FRAMES;
}

// The entry must hold a texture. Its bytes are reset as well, so they cannot be subtracted twice.
void TextureCache::Release(Entry& entry) {
    SDL_DestroyTexture(entry.Handle);
    entry.Handle = nullptr;
    _decodedBytes -= entry.Bytes;
    _releasedBytes += entry.Bytes;
    entry.Bytes = 0;
}

// Erasing the entries also forgets failures, so a file that could not be decoded is tried again
// after this.
void TextureCache::Clear() {
    ReleaseReplaced();
    for (auto& [key, variant] : _variants) Destroy(variant);
    _variants.clear();
    for (auto& [id, entry] : _entries) {
        if (entry.Handle) SDL_DestroyTexture(entry.Handle);
    }
    _entries.clear();
    _decodedBytes = _sizedBytes = 0;
}

size_t TextureCache::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [](const auto& e) { return e.second.Handle != nullptr; }));
}

int TextureCache::LevelOf(const Texture& texture) const {
    const auto it = _entries.find(texture.Id());
    return it == _entries.end() || !it->second.Handle ? -1 : it->second.Level;
}

// Picks the level whose halvings still leave at least one pixel per drawn pixel. With density 2
// and scale 0.5 there are 4 file pixels per drawn one: 4 >= 2 gives level 1, 4 >= 4 gives level 2,
// and 4 < 8 stops there. The floor on the scale avoids dividing by zero, and the level ends at 8.
int TextureCache::LevelFor(const Texture& texture, float drawScale) {
    // Pixels of the file per drawn pixel; each halving divides it by two.
    const float spare = static_cast<float>(texture.Density()) / std::max(drawScale, 1e-3f);
    int level = 0;
    while (level < 8 && spare >= static_cast<float>(2 << level)) ++level;
    return level;
}

// A held copy that is finer than wanted is used as it is, so drawing a picture smaller does not
// decode it again. A failure is remembered in the entry and answered with null from then on.
TextureCache::Entry* TextureCache::Decoded(const Texture& texture, float drawScale) {
    if (texture.File().empty()) return nullptr;
    const int wanted = LevelFor(texture, drawScale);
    Entry& entry = _entries[texture.Id()];
    if (entry.Failed) return nullptr;
    if (entry.Handle && entry.Level <= wanted) return &entry;
    if (entry.Handle) {
        // Drawn larger than the copy allows: decode a finer one.
        _replaced.push_back(entry.Handle);
        // Taken off now although the texture lives on in the replaced list; the new copy's bytes
        // are added below once decoding has worked.
        _decodedBytes -= entry.Bytes;
        entry.Handle = nullptr;
    }
    Decode(texture, wanted, entry);
    if (!entry.Handle) return nullptr;
    _decodedBytes += entry.Bytes;
    return &entry;
}

// Only this path marks the copy as drawn. Render calls Decoded directly, so serving as a source
// for sized copies does not hold the decoded picture for VARIANT_FRAMES frames.
SDL_Texture* TextureCache::Get(const Texture& texture, float drawScale) {
    Entry* entry = Decoded(texture, drawScale);
    if (!entry) return nullptr;
    entry->Drawn = true;
    entry->DrawnFrame = _frame;
    return entry->Handle;
}

// Reports the result of the last decode, even after that texture was released; false for a picture
// not decoded yet.
bool TextureCache::IsOpaque(const Texture& texture) const {
    const auto it = _entries.find(texture.Id());
    return it != _entries.end() && it->second.Opaque;
}

SDL_Texture* TextureCache::Sized(const Texture& texture, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const VariantKey key{texture.Id(), width, height};
    const auto it = _variants.find(key);
    if (it != _variants.end()) {
        it->second.LastFrame = _frame;
        if (it->second.Handle) return it->second.Handle;
    }
    // Made before the held variant is touched, so a failure leaves any pixels held for this size
    // intact. Render changes the entries but not the variants, so the iterator found above is
    // still valid.
    SDL_Texture* sized = Render(texture, width, height);
    if (!sized) return nullptr;
    SDL_SetTextureBlendMode(sized, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sized, SDL_ScaleModeLinear);  // turned copies are filtered
    // Wanted as a texture from now on (the output's pixels are no longer at hand): its pixels go.
    Variant& variant = it != _variants.end() ? it->second : _variants[key];
    // Frees the pixel form and takes its bytes off the total before the new ones are added. On a
    // fresh variant it does nothing.
    Destroy(variant);
    variant = Variant{.Handle = sized,
                      .LastFrame = _frame,
                      .Bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4};
    _sizedBytes += variant.Bytes;
    return sized;
}

void TextureCache::KeepSized(const Texture& texture, int width, int height) {
    const auto it = _variants.find(VariantKey{texture.Id(), width, height});
    if (it != _variants.end()) it->second.LastFrame = _frame;
}

const SDL_Surface* TextureCache::SizedPixels(const Texture& texture, int width, int height, bool fewColours) {
    if (width <= 0 || height <= 0) return nullptr;
    const VariantKey key{texture.Id(), width, height};
    const auto it = _variants.find(key);
    if (it != _variants.end()) {
        it->second.LastFrame = _frame;
        SDL_Surface* held = it->second.Pixels;
        // A 32-bit surface serves both kinds of request, a paletted one only callers that accept
        // few colours. Otherwise the picture is rendered again below.
        if (held && (fewColours || held->format->BytesPerPixel == 4)) return held;
    }
    // Read back from the sized texture when one is held, or from one made for the purpose; in
    // either case only the pixels are kept.
    SDL_Texture* sized = it != _variants.end() ? it->second.Handle : nullptr;
    if (!sized) sized = Render(texture, width, height);
    if (!sized) return nullptr;
    SDL_Surface* pixels = ReadBack(sized, width, height);
    // Only a texture made for this call is freed here. One that belongs to the variant stays until
    // Destroy below, so it survives a failed read.
    if (it == _variants.end() || sized != it->second.Handle) SDL_DestroyTexture(sized);
    if (!pixels) return nullptr;
    // When there are too many colours the 32-bit pixels are kept, and later requests return them
    // without trying a palette again.
    if (fewColours) {
        if (SDL_Surface* paletted = Paletted(*pixels)) {
            SDL_FreeSurface(pixels);
            pixels = paletted;
        }
    }
    Variant& variant = it != _variants.end() ? it->second : _variants[key];
    Destroy(variant);
    // The row pitch already includes the pixel size. A 100 x 50 copy takes 400 * 50 = 20,000 bytes
    // in ARGB8888, or 100 * 50 + 1,024 for the palette = 6,024 when paletted.
    variant = Variant{.Pixels = pixels,
                      .LastFrame = _frame,
                      .Bytes = static_cast<size_t>(pixels->pitch) * static_cast<size_t>(height) +
                               (pixels->format->palette ? sizeof(SDL_Color) * 256 : 0)};
    _sizedBytes += variant.Bytes;
    return pixels;
}

// Expects 32-bit ARGB8888 pixels. Whole pixels are compared, so the same colour with two alphas
// takes two palette entries. The caller keeps the input and owns the result.
SDL_Surface* TextureCache::Paletted(const SDL_Surface& pixels) {
    // The colours met so far, in an open-addressed table twice the palette's size; stops at the
    // 257th.
    constexpr int SLOTS = 512;
    Uint32 colours[SLOTS];
    Uint8 index[SLOTS];
    bool used[SLOTS]{};
    int count = 0;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 8, SDL_PIXELFORMAT_INDEX8);
    if (!out) return nullptr;
    SDL_Color palette[256]{};
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
        Uint8* to = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        // Remembers the previous pixel of the row, so runs of one colour skip the table lookup.
        Uint32 last = 0;
        Uint8 lastIndex = 0;
        bool haveLast = false;
        for (int x = 0; x < pixels.w; ++x) {
            const Uint32 p = row[x];
            if (haveLast && p == last) {
                to[x] = lastIndex;
                continue;
            }
            // The product wraps at 32 bits and its top 9 bits give a slot from 0 to 511; a pixel
            // value of 1 lands in slot 316. Probing always ends, since at most 256 of the 512
            // slots are filled.
            size_t slot = (p * 0x9E3779B1u) >> 23;  // 9 bits
            while (used[slot] && colours[slot] != p) slot = (slot + 1) % SLOTS;
            if (!used[slot]) {
                // Checked before a new colour is added, so the index stored below never exceeds
                // 255 and fits its byte.
                if (count == 256) {
                    SDL_FreeSurface(out);
                    return nullptr;
                }
                used[slot] = true;
                colours[slot] = p;
                index[slot] = static_cast<Uint8>(count);
                // Alpha is the top byte of the pixel but the last field of SDL_Color: 0x80402010
                // becomes red 64, green 32, blue 16, alpha 128.
                palette[count] = {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8),
                                  static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
                ++count;
            }
            lastIndex = to[x] = index[slot];
            last = p;
            haveLast = true;
        }
    }
    // Entries no pixel uses repeat a used one, so the palette is all opaque when the picture is.
    for (int i = count; i < 256; ++i) palette[i] = palette[0];
    SDL_SetPaletteColors(out->format->palette, palette, 0, 256);
    return out;
}

SDL_Texture* TextureCache::Render(const Texture& texture, int width, int height) {
    // The larger ratio decides, so neither side is short of source pixels. A 100 x 150 picture
    // drawn at 50 x 90 gives 0.5 and 0.6, and is decoded for 0.6.
    const float scale = std::max(static_cast<float>(width) / std::max(texture.Width(), 1e-3f),
                                 static_cast<float>(height) / std::max(texture.Height(), 1e-3f));
    Entry* entry = Decoded(texture, scale);
    if (!entry) return nullptr;
    // Lets EndFrame keep the source one frame longer, in case the next frame wants yet another
    // size.
    entry->SourceFrame = _frame;
    SDL_Texture* source = entry->Handle;
    SDL_Texture* sized =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sized) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, sized) != 0) {
        SDL_DestroyTexture(sized);
        return nullptr;
    }
    // The picture's own pixels, alpha included, resampled once.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, source, nullptr, nullptr);
    // Blending goes back on because this same texture may be handed out by Get, which expects it.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, previous);
    return sized;
}

SDL_Surface* TextureCache::ReadBack(SDL_Texture* sized, int width, int height) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    bool read = SDL_SetRenderTarget(_renderer, sized) == 0;
    // Reading takes the current render target, so it has to happen before the previous target is
    // restored.
    read = read && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                        pixels->pitch) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    if (!read) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < width; ++x) {
            // Each colour channel is multiplied by alpha and rounded: 200 at alpha 128 gives
            // (25600 + 127) / 255 = 100. Opaque pixels are unchanged and skipped. Fully
            // transparent ones all become 0, and so count as a single colour in Paletted.
            const Uint32 p = row[x], a = p >> 24;
            if (a == 255) continue;
            const auto channel = [&](int shift) { return (((p >> shift) & 0xff) * a + 127) / 255 << shift; };
            row[x] = a << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    return pixels;
}

void TextureCache::Destroy(Variant& variant) {
    if (variant.Handle) SDL_DestroyTexture(variant.Handle);
    if (variant.Pixels) SDL_FreeSurface(variant.Pixels);
    _sizedBytes -= variant.Bytes;
    _releasedBytes += variant.Bytes;
    variant = Variant{};
}

// Fills in the entry's texture, level, bytes and opacity, but leaves the cache's total to Decoded.
// If the file cannot be read or uploaded, the entry is marked failed and its handle stays null.
void TextureCache::Decode(const Texture& texture, int level, Entry& entry) {
    std::string error;
    SDL_Surface* surface = nullptr;
    // Shown at half the file's pixels or fewer: the packaged half-size picture is the file's first
    // halving, already made, and a quarter of the pixels to decode.
    int halved = 0;
    if (level >= 1 && !texture.HalfFile().empty() && !entry.HalfFailed) {
        surface = PngFile::Read(texture.HalfFile(), error);
        if (surface) {
            halved = 1;
        } else {
            Log::Warning("Cannot decode the half-size picture of texture {0} ({1}): {2}; decoding {3}",
                         texture.Name(), texture.HalfFile().string(), error, texture.File().string());
            // Remembered, so later decodes go straight to the full file and the warning is not
            // repeated.
            entry.HalfFailed = true;
        }
    }
    if (!surface) surface = PngFile::Read(texture.File(), error);
    if (!surface) {
        Log::Error("Cannot decode texture {0} ({1}): {2}", texture.Name(), texture.File().string(), error);
        entry.Failed = true;
        return;
    }
    // Halved down to the size of the full file's level-th halving, whichever file was decoded.
    const int minWidth = std::max(1, (halved ? texture.PixelWidth() : surface->w) >> level);
    // The minimum comes from the full file's size even when the half-size one was read. For a 400
    // x 600 file at level 2 it is 100 x 150: the full file is halved twice, the 200 x 300 half
    // once, and both end at the same size.
    const int minHeight = std::max(1, (halved ? texture.PixelHeight() : surface->h) >> level);
    SDL_Surface* reduced = Reduce(surface, minWidth, minHeight, entry.Level);
    // Reduce counts from zero, so the halving already made in the packaged file is added
    // afterwards. LevelOf and the comparison in Decoded then mean the same for both files.
    entry.Level += halved;
    if (reduced != surface) SDL_FreeSurface(surface);
    entry.Opaque = true;
    // Looks at the fourth byte of each pixel, the alpha in BGRA32, and stops at the first one that
    // is not fully opaque. The reduced picture is tested because that is what gets drawn.
    for (int y = 0; y < reduced->h && entry.Opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(reduced->pixels) + y * reduced->pitch;
        for (int x = 0; x < reduced->w; ++x) {
            if (row[4 * x + 3] != 255) {
                entry.Opaque = false;
                break;
            }
        }
    }
    entry.Handle = SDL_CreateTextureFromSurface(_renderer, reduced);
    entry.Bytes = static_cast<size_t>(reduced->w) * static_cast<size_t>(reduced->h) * 4;
    SDL_FreeSurface(reduced);
    if (!entry.Handle) {
        Log::Error("Cannot upload texture {0}: {1}", texture.Name(), SDL_GetError());
        entry.Failed = true;
        entry.Bytes = 0;
        return;
    }
    SDL_SetTextureBlendMode(entry.Handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.Handle, SDL_ScaleModeLinear);
}

// The caller keeps ownership of the surface passed in, which is never freed here; the result may
// be that same surface, so compare the two before freeing.
SDL_Surface* TextureCache::Reduce(SDL_Surface* surface, int minWidth, int minHeight, int& levels) {
    levels = 0;
    SDL_Surface* current = surface;
    // Both sides must stay at or above their minimum, so the tighter one ends the loop. The last
    // two tests stop at a side of one pixel even when the minimum is 0.
    while (current->w / 2 >= minWidth && current->h / 2 >= minHeight && current->w >= 2 && current->h >= 2) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(
            0, BoxHalving::Half(current->w), BoxHalving::Half(current->h), 32, current->format->format);
        // Without memory for the next halving the picture reached so far is returned, larger than
        // asked for but with a matching level count.
        if (!half) break;
        // BGRA32 (bytes blue, green, red, alpha on every machine), as the halving reads them.
        SDL_LockSurface(current);
        SDL_LockSurface(half);
        BoxHalving::Halve(static_cast<const Uint8*>(current->pixels), current->pitch, current->w, current->h,
                          static_cast<Uint8*>(half->pixels), half->pitch);
        SDL_UnlockSurface(half);
        SDL_UnlockSurface(current);
        // Frees the intermediate steps but spares the caller's surface.
        if (current != surface) SDL_FreeSurface(current);
        current = half;
        ++levels;
    }
    return current;
}

}  // namespace engine
