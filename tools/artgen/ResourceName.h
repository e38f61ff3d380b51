// Resource names as the game writes them ("sprites\_themes\cards\" + a catalogue name) turned
// into file names under the output folder. Catalogue text must not steer a write outside that
// folder, so names are checked segment by segment before they are used.
#pragma once

#include <optional>
#include <string>

namespace artgen {

class ResourceName {
public:
    // Joins a folder and a catalogue name with "/" after checking the name: segments of letters,
    // digits, '_', '-' and '.', split by '/' or '\', none empty, "." or "..".
    static std::optional<std::string> Join(const std::string& folder, const std::string& name);
    static bool IsSafeName(const std::string& name);
    // The file a picture resource is written to: the name plus "@2x.png" (pixel density 2).
    static std::string PictureFile(const std::string& resourceName);
    // The file of its half-size picture: the name plus ".png" (pixel density 1).
    static std::string HalfPictureFile(const std::string& resourceName);
};

}  // namespace artgen
