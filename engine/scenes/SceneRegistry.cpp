/*
 * Forwards the static scene calls to the loader of the current engine, looked up afresh on each
 * call. Without an engine, a call logs an error and does nothing, or answers false or an empty
 * name.
 */
#include "engine/scenes/SceneRegistry.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/SceneLoader.h"

namespace engine {

namespace {
detail::SceneLoader* Loader() {
    Engine* engine = Engine::Current();
    if (!engine) Log::Error("Scenes used without a running engine");
    return engine ? &engine->SceneLoader() : nullptr;
}
}  // namespace

void Scenes::Register(std::string name, Builder builder) {
    if (auto* loader = Loader()) loader->Register(std::move(name), std::move(builder));
}

bool Scenes::IsRegistered(std::string_view name) {
    auto* loader = Loader();
    return loader && loader->IsRegistered(name);
}

bool Scenes::Load(std::string_view name) {
    auto* loader = Loader();
    return loader && loader->Request(name);
}

const std::string& Scenes::ActiveName() {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string NONE;
    auto* loader = Loader();
    return loader ? loader->ActiveName() : NONE;
}

bool Scenes::LoadPending() {
    auto* loader = Loader();
    return loader && loader->Pending();
}

}  // namespace engine
