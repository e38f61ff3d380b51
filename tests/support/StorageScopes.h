// Scopes that point the persistent folder or the packaged resources at a test's own temporary
// folder and restore the previous ones afterwards, and the reading of a file of the sources.
#pragma once

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

inline std::string ReadSourceFile(const std::string& relative) {
    return TempFolder::Read(std::string(PISTI_SOURCE_DIR) + "/" + relative);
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
