// A packaged text document (XML catalogues, default user documents) as NAsset hands it out.
#pragma once

#include <string>

namespace korbit::assets {

struct NTextAsset {
    std::string Name;  // the canonical resource name
    std::string Text;
};

}  // namespace korbit::assets
