// Engine internals: the registered scene builders and the load step.
#pragma once

#include "engine/scenes/SceneRegistry.h"

#include <map>
#include <string>

namespace engine {

class Engine;

namespace detail {

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : _engine(engine) {}

    void Register(std::string name, Scenes::Builder builder);
    bool IsRegistered(std::string_view name) const;
    bool Request(std::string_view name);
    void ApplyPending();  // the load step
    bool Pending() const { return _pending; }
    const std::string& ActiveName() const { return _activeName; }

private:
    void Apply(const std::string& name);

    Engine& _engine;
    std::map<std::string, Scenes::Builder, std::less<>> _builders;
    std::string _activeName;
    std::string _pendingName;
    bool _pending = false;
    bool _applying = false;
};

}  // namespace detail
}  // namespace engine
