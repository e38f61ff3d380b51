/*
 * Holds creation hooks back by forwarding each batch's start and end to the current engine's
 * lifecycle, if any.
 */
#include "engine/templates/Template.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace engine::detail {

CreationBatch::CreationBatch() {
    if (Engine* engine = Engine::Current()) engine->Lifecycle().BeginBatch();
}

CreationBatch::~CreationBatch() {
    if (Engine* engine = Engine::Current()) engine->Lifecycle().EndBatch();
}

}  // namespace engine::detail
