// Column padding for fixed-width log tables: the text left-aligned in a field of a given width,
// padded with spaces on the right and never cut when it is longer.
#pragma once

#include <string>
#include <string_view>

namespace korbit::util {

inline void AppendPadRight(std::string& out, std::string_view text, size_t width) {
    out += text;
    if (text.size() < width) out.append(width - text.size(), ' ');
}

inline std::string PadRight(std::string_view text, size_t width) {
    std::string out;
    AppendPadRight(out, text, width);
    return out;
}

}  // namespace korbit::util
