// Recycled memory for objects made and dropped in great numbers (nodes, components, routine
// frames, event registrations): a freed block goes on the free list of its size class and the next
// request of that class takes it, so a steady state (a match after a match) asks the heap for
// nothing. Blocks are never handed back: the pool keeps the peak. Free lists are per thread.
// Under AddressSanitizer every request goes to the heap, so a use after free is still caught.
//
//   static void* operator new(size_t size) { return BlockPool::Allocate(size); }
//   static void operator delete(void* block, size_t size) { BlockPool::Free(block, size); }
#pragma once

#include <cstddef>

namespace engine::BlockPool {

// A block of at least size bytes, aligned as operator new aligns; throws std::bad_alloc.
void* Allocate(size_t size);
// Gives back a block from Allocate with the same size.
void Free(void* block, size_t size) noexcept;

}  // namespace engine::BlockPool
