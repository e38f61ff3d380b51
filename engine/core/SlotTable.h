// A table of reusable slots addressed by (slot, generation) handles: the one mechanism behind
// object handles (Ref), tween handles and routine ids. A slot is reused only with a new
// generation, so a handle to a released entry never reaches its successor. Entries live in
// fixed-size chunks: an entry never moves once made, so code running from an entry (a callback
// it stores) may acquire new slots safely, and growing the table allocates one chunk at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class SlotTable {
public:
    // Generation 0 is never given to a slot: a handle with it is empty.
    static constexpr uint32_t NO_GENERATION = 0;

    // A free slot, in use from now on: the most recently released one, else a new one holding a
    // default-made value. A reused slot keeps the value its last user left in it.
    uint32_t Acquire() {
        uint32_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<uint32_t>(_size);
            if (slot % CHUNK == 0) _chunks.push_back(std::make_unique<Entry[]>(CHUNK));
            ++_size;
        }
        At(slot).InUse = true;
        return slot;
    }

    // Ends the slot's use: every handle to it reads as stale from now on.
    void Release(uint32_t slot) {
        Entry& entry = At(slot);
        entry.InUse = false;
        if (++entry.Generation == NO_GENERATION) entry.Generation = 1;
        _free.push_back(slot);
    }

    // The value of a slot in use whose generation matches, else null. A free slot needs no test
    // of its own: its generation moved on when it was released, and no handle has the new one.
    T* Find(uint32_t slot, uint32_t generation) {
        if (slot >= _size) return nullptr;
        Entry& entry = At(slot);
        return entry.Generation == generation ? &entry.Value : nullptr;
    }
    const T* Find(uint32_t slot, uint32_t generation) const {
        return const_cast<SlotTable*>(this)->Find(slot, generation);
    }

    // Direct access by slot number, for the table's owner (which knows the slot is valid).
    T& operator[](uint32_t slot) { return At(slot).Value; }
    const T& operator[](uint32_t slot) const { return const_cast<SlotTable*>(this)->At(slot).Value; }
    uint32_t Generation(uint32_t slot) const { return const_cast<SlotTable*>(this)->At(slot).Generation; }
    bool InUse(uint32_t slot) const { return slot < _size && const_cast<SlotTable*>(this)->At(slot).InUse; }

    // Slots ever made (in use or free), and those in use.
    size_t Size() const { return _size; }
    size_t LiveCount() const { return _size - _free.size(); }

private:
    static constexpr size_t CHUNK = 64;
    struct Entry {
        T Value{};
        uint32_t Generation = 1;
        bool InUse = false;
    };
    Entry& At(uint32_t slot) { return _chunks[slot / CHUNK][slot % CHUNK]; }

    std::vector<std::unique_ptr<Entry[]>> _chunks;
    std::vector<uint32_t> _free;
    size_t _size = 0;
};

}  // namespace engine
