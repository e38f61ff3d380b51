// A fresh temporary folder for one test, removed afterwards, and a scope that points the
// persistent folder (and optionally the packaged resources) at such folders.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("pisti-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    void WriteFile(const std::string& name, const std::string& text) const {
        const auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(_path / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(_path / name); }

private:
    std::filesystem::path _path;
};

inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(PISTI_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the persistent folder at a fresh folder for the scope; restores the previous root.
class PersistentScope {
public:
    PersistentScope() : _previous(engine::Storage::Root()) { engine::Storage::SetRoot(_folder.Path()); }
    ~PersistentScope() { engine::Storage::SetRoot(_previous); }
    TempFolder& Folder() { return _folder; }

private:
    TempFolder _folder;
    std::filesystem::path _previous;
};

// Points the packaged resources at a folder of the test's own documents for the scope.
class ResourcesScope {
public:
    ResourcesScope() : _previous(engine::Resources::Root()) { engine::Resources::SetRoot(_folder.Path()); }
    ~ResourcesScope() { engine::Resources::SetRoot(_previous); }
    void Add(const std::string& name, const std::string& text) {
        _folder.WriteFile(name, text);
        engine::Resources::Refresh();
    }

private:
    TempFolder _folder;
    std::filesystem::path _previous;
};

}  // namespace testing_support
