// The half-size picture packaged beside each generated one ("x.png" beside "x@2x.png"). The
// game decodes it in place of the full picture when it shows that at half its pixels or fewer,
// so it must hold exactly what the game would make of the full file: the written file is decoded
// as the game decodes it (straight alpha, not Cairo's premultiplied pixels) and halved by the
// engine's own halving.
#pragma once

#include <string>

namespace artgen {

class HalfPicture {
public:
    // Reads the PNG `full`, writes it again with the same pixels in a form that decodes quickly
    // (no filtering, light compression), and writes its halving (each side halved, rounded down)
    // to `half` in the same form; false with the reason.
    static bool Write(const std::string& full, const std::string& half, std::string& error);
};

}  // namespace artgen
