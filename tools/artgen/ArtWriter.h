// Renders pictures and writes them under the output folder by resource name, each with its
// half-size picture beside it, keeping the list of what was written (for the contact sheet and
// the checks). Pictures are independent, so they
// are drawn and compressed on several threads; the results are recorded in request order, so
// the outcome does not depend on scheduling.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct ArtJob {
    std::string Name;  // resource name, without "@2x.png"
    int Width = 0;     // logical size
    int Height = 0;
    std::function<void(Canvas&)> Paint;
};

class ArtWriter {
public:
    explicit ArtWriter(std::string root);

    void Add(ArtJob job);
    // Renders and writes every added job, writing <root>/<name>@2x.png and its halving
    // <root>/<name>.png (HalfPicture), creating folders.
    void Run();
    void Fail(const std::string& message);

    const std::vector<std::string>& Written() const { return _written; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    // Empty when written, else what went wrong.
    std::string RunOne(const ArtJob& job) const;

    std::string _root;
    std::vector<ArtJob> _jobs;
    std::vector<std::string> _written;
    std::vector<std::string> _errors;
};

}  // namespace artgen
