#include "tools/artgen/ArtWriter.h"

#include <filesystem>

#include "tools/artgen/ResourceName.h"

namespace artgen {

ArtWriter::ArtWriter(std::string root) : _root(std::move(root)) {}

bool ArtWriter::Write(const std::string& resourceName, const Canvas& canvas) {
    const std::filesystem::path file = std::filesystem::path(_root) / ResourceName::PictureFile(resourceName);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !canvas.WritePng(file.string())) {
        Fail("cannot write " + file.string());
        return false;
    }
    _written.push_back(resourceName);
    return true;
}

void ArtWriter::Fail(const std::string& message) { _errors.push_back(message); }

}  // namespace artgen
