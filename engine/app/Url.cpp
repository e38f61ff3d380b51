/*
 * Decides by syntax alone whether a string is an acceptable web address, without resolving or
 * decoding it. IsWebUrl strips the scheme and cuts the remainder at the first '/', '?' or '#'. The
 * front goes to IsAuthority, which hands host and port to their own checks, and the tail goes to
 * IsPathQueryFragment. The helpers work on views into the caller's text, and the first failure
 * refuses the whole address.
 */
#include "engine/app/Url.h"

#include <cctype>

namespace engine {

namespace {

// Explicit ASCII ranges keep the answer independent of the locale and refuse accented letters.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsHex(char c) {
    // The cast matters: passing a negative char to isxdigit is undefined.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Labels of 1 to 63 letters, digits and inner hyphens, separated by single dots.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    while (true) {
        size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view label = host.substr(start, end - start);
        // A doubled or trailing dot yields an empty label: after "a." start equals the size, and
        // substr returns nothing.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!IsAlnum(c) && c != '-') return false;
        }
        if (end == host.size()) return true;
        start = end + 1;
    }
}

bool IsIpv6Literal(std::string_view inner) {
    if (inner.size() < 2) return false;
    for (char c : inner) {
        if (!IsHex(c) && c != ':' && c != '.') return false;
    }
    return inner.find(':') != std::string_view::npos;
}

bool IsPort(std::string_view port) {
    // Five digits reach at most 99999, so value cannot overflow below.
    if (port.empty() || port.size() > 5) return false;
    unsigned value = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value >= 1 && value <= 65535;
}

bool IsAuthority(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1))) return false;
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            hasPort = true;
            port = after.substr(1);
        }
        return !hasPort || IsPort(port);
    }
    // Whatever follows the first colon must be a port, so user:pw@host fails there, and user@host
    // fails as a host name.
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        hasPort = true;
    }
    return IsHostName(host) && (!hasPort || IsPort(port));
}

// Path, query and fragment: unreserved and reserved characters (no brackets outside the host),
// percent escapes with two hex digits, and at most one '#'.
bool IsPathQueryFragment(std::string_view rest) {
    static constexpr std::string_view ALLOWED = "-._~:/?@!$&'()*+,;=";
    bool inFragment = false;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (IsAlnum(c) || ALLOWED.find(c) != std::string_view::npos) continue;
        if (c == '%') {
            // Both digits must lie inside the text: for "%4" i + 2 equals the size 2, so the
            // escape is refused before reading past the end.
            if (i + 2 >= rest.size() || !IsHex(rest[i + 1]) || !IsHex(rest[i + 2])) return false;
            i += 2;
            continue;
        }
        if (c == '#' && !inFragment) {
            inFragment = true;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

bool IsWebUrl(std::string_view url, size_t maxLength) {
    if (url.empty() || url.size() > maxLength) return false;
    size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeEnd = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeEnd = 7;
    } else {
        return false;
    }
    const std::string_view afterScheme = url.substr(schemeEnd);
    const size_t authorityEnd = afterScheme.find_first_of("/?#");
    const std::string_view authority = afterScheme.substr(0, authorityEnd);
    if (!IsAuthority(authority)) return false;
    return authorityEnd == std::string_view::npos || IsPathQueryFragment(afterScheme.substr(authorityEnd));
}

}  // namespace engine
