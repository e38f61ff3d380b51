// Writes finished canvases under the output folder by resource name and keeps the list of
// what was written (for the contact sheet and the checks).
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

class ArtWriter {
public:
    explicit ArtWriter(std::string root);

    // Writes <root>/<resourceName>@2x.png, creating folders; false (with a message) on failure.
    bool Write(const std::string& resourceName, const Canvas& canvas);
    void Fail(const std::string& message);

    const std::string& Root() const { return _root; }
    const std::vector<std::string>& Written() const { return _written; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::string _root;
    std::vector<std::string> _written;
    std::vector<std::string> _errors;
};

}  // namespace artgen
