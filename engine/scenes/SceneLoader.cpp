#include "engine/scenes/SceneLoader.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace engine::detail {

void SceneLoader::Register(std::string name, Scenes::Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool SceneLoader::IsRegistered(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

bool SceneLoader::Request(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene \"{0}\" is not registered", name);
        return false;
    }
    // Inside a frame (or while a scene is being built) the load waits for the frame's last step,
    // so nothing is torn down under the code that asked for it.
    if (_engine.InFrame() || _applying || _engine.Lifecycle().Flushing()) {
        _pendingName = std::string(name);
        _pending = true;
        return true;
    }
    Apply(std::string(name));
    return true;
}

void SceneLoader::ApplyPending() {
    if (!_pending) return;
    _pending = false;
    const std::string name = std::move(_pendingName);
    Apply(name);
}

void SceneLoader::Apply(const std::string& name) {
    _applying = true;
    Lifecycle& lifecycle = _engine.Lifecycle();
    lifecycle.ReplaceActiveScene(name);
    _activeName = name;
    // All creation hooks of the new scene run after the builder made all of it; its
    // first-frame hooks run in the next frame.
    lifecycle.BeginBatch();
    const auto it = _builders.find(name);
    if (it != _builders.end()) it->second();
    lifecycle.EndBatch();
    _applying = false;
}

}  // namespace engine::detail
