// The base of every scene object (nodes and components): a unique instance id, a handle slot that
// Ref<T> reads, and the destroy mark. The tree owns objects; everything else refers to them
// through Ref<T>, which reads as empty once the object has left the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {

// One slot per live object. A slot is reused only with a new generation, so a handle to a freed
// object never reaches its successor.
struct ObjectSlot {
    Object* Target = nullptr;
    uint32_t Generation = 1;
};

class ObjectTable {
public:
    uint32_t Acquire(Object* object, uint32_t& generation);
    void Release(uint32_t slot);
    Object* Lookup(uint32_t slot, uint32_t generation) const {
        if (slot >= _slots.size()) return nullptr;
        const ObjectSlot& s = _slots[slot];
        return s.Generation == generation ? s.Target : nullptr;
    }
    size_t LiveCount() const { return _slots.size() - _free.size(); }

private:
    std::vector<ObjectSlot> _slots;
    std::vector<uint32_t> _free;
};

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
