// The syntax check every address passes before the application hands it to a browser. Only
// absolute http and https URLs are accepted: a host name (letters, digits, hyphens, dots), an
// IPv4 or a bracketed IPv6 address, an optional port, then a path, query and fragment made only
// of the characters a URL may hold, with well-formed percent escapes. User names before the host
// are refused, since they serve to disguise the real host.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

bool IsWebUrl(std::string_view url, size_t maxLength);

}  // namespace engine
