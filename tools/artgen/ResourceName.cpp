/*
 * Checks resource names and builds paths and picture file names from them. Join refuses a name
 * that IsSafeName rejects, while the two picture helpers only append a suffix.
 */
#include "tools/artgen/ResourceName.h"

#include <algorithm>

namespace artgen {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

}  // namespace

bool ResourceName::IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    std::string segment;
    const auto segmentOk = [&segment] {
        // Dots are allowed characters, so "." and ".." need their own tests.
        return !segment.empty() && segment != "." && segment != ".." &&
               std::all_of(segment.begin(), segment.end(), IsNameChar);
    };
    // A separator closes a segment, so "/a", "a//b" and "a/" fail on an empty one; the last
    // segment is tested after the loop.
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!segmentOk()) return false;
            segment.clear();
        } else {
            segment.push_back(c);
        }
    }
    return segmentOk();
}

std::optional<std::string> ResourceName::Join(const std::string& folder, const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    std::string joined = folder + "/" + name;
    // Both separators pass the check, so "a\b" in folder "x" becomes "x/a/b".
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

std::string ResourceName::PictureFile(const std::string& resourceName) {
    return resourceName + "@2x.png";
}

std::string ResourceName::HalfPictureFile(const std::string& resourceName) {
    return resourceName + ".png";
}

}  // namespace artgen
