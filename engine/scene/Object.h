// The base of every scene object (nodes and components): a unique instance id, a handle slot that
// Ref<T> reads, and the destroy mark. The tree owns objects; everything else refers to them
// through Ref<T>, which reads as empty once the object has left the tree.
#pragma once

#include "engine/core/SlotTable.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Object;

namespace detail {

// One slot per live object, holding the object; Ref<T> is a (slot, generation) pair into it.
using ObjectTable = SlotTable<Object*>;

// Logs the misuse and aborts.
[[noreturn]] void UsedEmptyHandle();

// Process-wide: handles stay valid across engine instances in tests, and the lookup has no guard.
inline ObjectTable OBJECTS;

}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among all objects and templates of the run; never reused.
    int InstanceId() const { return _instanceId; }
    // True from the moment destruction was requested (of this object or an ancestor) until the
    // object leaves the tree; marked objects are skipped by updates, input, tweens and routines.
    virtual bool IsDestroying() const = 0;

    uint32_t HandleSlot() const { return _slot; }
    uint32_t HandleGeneration() const { return _generation; }

    // The next unique id; templates draw theirs from the same sequence.
    static int NextInstanceId();

protected:
    Object();
    virtual ~Object();

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    int _instanceId = 0;
};

}  // namespace engine
