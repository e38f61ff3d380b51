// The pictures a player sees, painted by the desktop backend's painter without a display: the
// start scene, the table in the middle of a match with a card in flight, and both end-of-match
// popups. The reference pictures are made by the same code built from a pinned commit
// (make_references.sh); the picture test compares today's against them.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace pictures {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct ScenePicture {
    std::string Name;   // "table-450x800" and the like, the reference's file name without ".png"
    SurfacePtr Pixels;  // RGBA32
};

// Every picture at the given window size; a picture that could not be made is left out (logged).
std::vector<ScenePicture> CaptureScenePictures(engine::Vector2Int size);

}  // namespace pictures
