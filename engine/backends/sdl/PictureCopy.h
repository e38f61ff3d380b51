// Copies an upright picture pixel for pixel straight into the pixels of the software renderer's
// output, within a clip rectangle: where its pixels are opaque (a card's middle, the felt) they
// are copied as they are, where they are transparent nothing is done, and only the rest (rounded
// corners, soft edges) is blended; a tinted picture is tinted and blended throughout. The picture's
// colour is premultiplied by alpha. Four pixels go at a time with SSE2 where the target has it,
// one at a time in plain C++ elsewhere. A picture of at most 256 colours may be held as one byte
// per pixel (INDEX8, its palette's colours premultiplied): each colour is tinted once and the
// pixels are copied or blended as the same picture in ARGB8888 would be. SDL's own copy of such a picture
// checks or blends every pixel one by one.
#pragma once

#include <SDL.h>

#include <span>

namespace engine {

class PictureCopy {
public:
    // Whether source is in a format Draw reads: 32 bits (ARGB8888), or INDEX8 with its palette.
    static bool Holds(const SDL_Surface& source);
    // Draws source (ARGB8888 or INDEX8, premultiplied) with its top-left corner at (x, y) of output
    // (TurnedCopy::CanDrawInto), tinted, within clip, or within each of clips (which must not
    // overlap; a palette is tinted once for them all). Anything the renderer has queued for output
    // must be flushed first.
    static void Draw(SDL_Surface& output, const SDL_Surface& source, int x, int y, SDL_Color tint,
                     const SDL_Rect& clip);
    static void Draw(SDL_Surface& output, const SDL_Surface& source, int x, int y, SDL_Color tint,
                     std::span<const SDL_Rect> clips);
    // Rectangles of source (a format Draw reads) whose pixels are all opaque, so that an untinted copy hides
    // what is beneath them: the widest band across its middle and the tallest one down it (all of
    // a card but its rounded corners). Returns how many (0 when its middle is not opaque).
    static int OpaqueParts(const SDL_Surface& source, SDL_Rect (&parts)[2]);
};

}  // namespace engine
