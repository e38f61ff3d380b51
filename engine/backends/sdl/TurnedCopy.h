// Draws a turned picture straight into the pixels of the software renderer's output, without
// turning its whole box: only the pixels inside the clip rectangle are computed, each mapped back
// through the inverse turn (and scale) into the picture (positions in fixed point, stepped from
// pixel to pixel) and sampled bilinearly (weights out of 128), tinted and
// blended over what is there (the picture's colour is premultiplied by alpha, so blending is one
// multiply per channel); each row covers only the span the picture reaches, so its transparent
// corners cost nothing. Eight pixels go at a time with AVX2 where the processor has it (chosen at
// run time), four with SSE2 where the target has it, one at a time in plain C++ elsewhere; all
// three give the same pixels. It places the picture as SDL_RenderCopyExF does (turned about the
// target's centre, from its whole-pixel corner, flipped before turning), so a card drawn either
// way looks the same.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

class TurnedCopy {
public:
    // Whether output's pixels can be written here: 32 bits, blue in the low byte (ARGB8888 or
    // RGB888), no locking needed.
    static bool CanDrawInto(const SDL_Surface& output);
    // Blends source (ARGB8888, colour premultiplied by alpha) into output, turned clockwise by
    // angle degrees about the target's centre and flipped by flip (SDL_RendererFlip bits), tinted,
    // within clip. Anything the renderer has queued for output must be flushed first.
    static void Draw(SDL_Surface& output, const SDL_Surface& source, const SDL_FRect& target, double angle,
                     int flip, SDL_Color tint, const SDL_Rect& clip);
    // The most pixels Draw computes at once: 8 (AVX2, where the processor has it), 4 (SSE2) or 1.
    // The widest there is unless limited; all give the same pixels (tests compare them).
    static void LimitWidth(int pixels);
    // The output pixels the turned picture may touch.
    static SDL_Rect Bounds(const SDL_FRect& target, double angle);
    // Appends to rects the upright rectangles of output pixels that Draw fills from the source's
    // pixels inside part alone (a pixel short of part's edges for filtering): for each band of
    // band rows of area from its top, the run of columns it fills in all of them, within area.
    // Where part is opaque, a Draw whose tint has full alpha writes those pixels whatever lay
    // beneath.
    static void Inside(const SDL_Surface& source, const SDL_FRect& target, double angle, int flip,
                       const SDL_Rect& part, const SDL_Rect& area, int band, std::vector<SDL_Rect>& rects);
};

}  // namespace engine
