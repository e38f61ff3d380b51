// A fixture for the data managers: the packaged documents copied into a fresh resources folder
// (so a test may replace one), an empty persistent folder, and a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/data/DataManagers.h"
#include "tests/support/StorageScopes.h"

class DataFixture : public ::testing::Test {
protected:
    DataFixture() : _previousResources(engine::Resources::Root()), _previousStorage(engine::Storage::Root()) {
        std::filesystem::copy(std::string(PISTI_SOURCE_DIR) + "/resources/data", _resources.Path() / "data",
                              std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(_resources.Path());
        engine::Storage::SetRoot(_persistent.Path());
        engine::Random::Global().Seed(20240601);
    }
    ~DataFixture() override {
        engine::Resources::SetRoot(_previousResources);
        engine::Storage::SetRoot(_previousStorage);
    }

    // Replaces a packaged document, e.g. Package("data/xml/init/init_theme", "<DataCollection>...").
    void Package(const std::string& name, const std::string& text) {
        _resources.WriteFile(name + ".xml", text);
        engine::Resources::Refresh();
    }
    // Writes a persisted user document, e.g. Persist("user_score", "...").
    void Persist(const std::string& name, const std::string& text) {
        _persistent.WriteFile(name + ".xml", text);
    }
    std::string Persisted(const std::string& name) const { return _persistent.ReadFile(name + ".xml"); }
    bool HasPersisted(const std::string& name) const { return _persistent.Has(name); }
    std::string Golden(const std::string& name) const {
        return testing_support::ReadSourceFile("tests/game/data/golden/" + name + ".xml");
    }
    const testing_support::TempFolder& PersistentFolder() const { return _persistent; }

    // Create, Init, Load: the start of the application.
    DataManagers& Start() {
        DataManagers& managers = DataManagers::Instance();
        managers.Create();
        managers.Init();
        managers.Load();
        return managers;
    }

private:
    testing_support::TempFolder _resources;
    testing_support::TempFolder _persistent;
    std::filesystem::path _previousResources;
    std::filesystem::path _previousStorage;
};
