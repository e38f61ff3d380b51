/*
 * Ties each object's lifetime to a slot in the process-wide table: construction claims one,
 * destruction clears and releases it.
 */
#include "engine/scene/Object.h"

#include "engine/log/Log.h"
#include "engine/scene/Revisions.h"

#include <cstdlib>

namespace engine {

namespace detail {

void UsedEmptyHandle() {
    Log::Error("A handle to a destroyed object was used");
    std::abort();
}

}  // namespace detail

int Object::NextInstanceId() {
    static int next = 0;
    // Incrementing before returning makes the first id 1, so 0 is not handed out.
    return ++next;
}

Object::Object() : _instanceId(NextInstanceId()) {
    _slot = detail::OBJECTS.Acquire();
    detail::OBJECTS[_slot] = this;
    _generation = detail::OBJECTS.Generation(_slot);
}

Object::~Object() {
    detail::Revisions::LivesChanged();
    detail::OBJECTS[_slot] = nullptr;
    detail::OBJECTS.Release(_slot);
}

}  // namespace engine
