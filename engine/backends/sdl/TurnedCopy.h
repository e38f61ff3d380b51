// Draws a turned picture on SDL's software renderer without turning its whole box: only the
// pixels inside the clip rectangle are computed, each mapped back through the inverse turn (and
// scale) into the picture and sampled bilinearly, the tint applied; each row covers only the span
// the picture reaches, so its transparent corners cost nothing. The result goes into a streaming
// texture the size of the covered area, copied with blending. It places the picture as
// SDL_RenderCopyExF does (turned about the target's centre, from its whole-pixel corner, flipped
// before turning), so a card drawn either way looks the same.
#pragma once

#include <SDL.h>

namespace engine {

class TurnedCopy {
public:
    TurnedCopy() = default;
    ~TurnedCopy();
    TurnedCopy(const TurnedCopy&) = delete;
    TurnedCopy& operator=(const TurnedCopy&) = delete;

    // Draws source (ARGB8888, colour premultiplied by alpha) into target, turned clockwise by
    // angle degrees about its centre and flipped by flip (SDL_RendererFlip bits), tinted, within
    // clip. False when the streaming texture cannot be made (nothing drawn).
    bool Draw(SDL_Renderer* renderer, const SDL_Surface& source, const SDL_FRect& target, double angle,
              int flip, SDL_Color tint, const SDL_Rect& clip);

    // Writes the turned picture's pixels of area (output pixels) into out (ARGB8888, straight
    // alpha; pitch in pixels); returns false when none of them is covered. Public for tests.
    static bool Compute(const SDL_Surface& source, const SDL_FRect& target, double angle, int flip,
                        SDL_Color tint, const SDL_Rect& area, Uint32* out, int pitch);
    // The output pixels the turned picture may touch.
    static SDL_Rect Bounds(const SDL_FRect& target, double angle);
    // Drops the streaming texture (the renderer lost its textures or is going away).
    void Release();

private:
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
};

}  // namespace engine
