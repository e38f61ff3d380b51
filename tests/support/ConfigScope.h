// Restores the run's configuration when the scope ends, so a test may change any value of it
// without leaking the change into the tests that run after it.
#pragma once

#include "engine/config/Config.h"

namespace testing_support {

class ConfigScope {
public:
    ConfigScope() : _saved(engine::Config::Global()) {}
    ~ConfigScope() { engine::Config::Global() = _saved; }
    ConfigScope(const ConfigScope&) = delete;
    ConfigScope& operator=(const ConfigScope&) = delete;

private:
    engine::Config _saved;
};

}  // namespace testing_support
