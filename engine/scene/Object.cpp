#include "engine/scene/Object.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace engine {

namespace detail {

uint32_t ObjectTable::Acquire(Object* object, uint32_t& generation) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[slot].Target = object;
    generation = _slots[slot].Generation;
    return slot;
}

void ObjectTable::Release(uint32_t slot) {
    ObjectSlot& s = _slots[slot];
    s.Target = nullptr;
    // Generation 0 is reserved for empty handles.
    if (++s.Generation == 0) s.Generation = 1;
    _free.push_back(slot);
}

void UsedEmptyHandle() {
    Log::Error("A handle to a destroyed object was used");
    std::abort();
}

}  // namespace detail

int Object::NextInstanceId() {
    static int next = 0;
    return ++next;
}

Object::Object() : _instanceId(NextInstanceId()) {
    _slot = detail::OBJECTS.Acquire(this, _generation);
}

Object::~Object() {
    detail::OBJECTS.Release(_slot);
}

}  // namespace engine
