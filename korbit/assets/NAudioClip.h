// A packaged sound as NAsset hands it out: the resource a sound source plays (its Clip).
#pragma once

#include <filesystem>
#include <string>

namespace korbit::assets {

struct NAudioClip {
    std::string Name;  // the canonical resource name
    std::filesystem::path File;
};

}  // namespace korbit::assets
