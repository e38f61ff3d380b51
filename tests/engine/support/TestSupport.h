// Helpers shared by the engine tests: a temporary folder that is removed afterwards, and an
// environment variable set for the length of a test.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace engine::test {

using TempFolder = testing_support::TempFolder;

class ScopedEnv {
public:
    // Sets the variable, or removes it when there is no value.
    ScopedEnv(std::string name, std::optional<std::string> value) : _name(std::move(name)) {
        if (const char* old = std::getenv(_name.c_str())) _previous = old;
        Set(value);
    }
    ~ScopedEnv() { Set(_previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }
    std::string _name;
    std::optional<std::string> _previous;
};

}  // namespace engine::test
