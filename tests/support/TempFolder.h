// A fresh temporary folder for one test, removed afterwards, and a scope that points the
// persistent folder (and optionally the packaged resources) at such folders.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "tests/engine/support/TestSupport.h"

namespace testing_support {

// The engine tests' temporary folder, with reading and writing by plain file name.
class TempFolder : public engine::test::TempFolder {
public:
    std::filesystem::path operator/(const std::string& name) const { return Path() / name; }
    void WriteFile(const std::string& name, const std::string& text) const { Write(name, text); }
    std::string ReadFile(const std::string& name) const { return Read(Path() / name); }
    bool Has(const std::string& name) const { return std::filesystem::exists(Path() / name); }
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
