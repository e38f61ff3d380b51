#include "engine/core/BlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCK_POOL_OFF 1
#endif
#endif

namespace engine::BlockPool {

#ifdef ENGINE_BLOCK_POOL_OFF

void* Allocate(size_t size) {
    return ::operator new(size);
}

void Free(void* block, size_t size) noexcept {
    ::operator delete(block, size);
}

#else

namespace {

// Size classes in steps of the default new alignment, up to LARGEST; larger blocks are plain heap.
constexpr size_t STEP = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t LARGEST = 1024;
constexpr size_t CLASSES = LARGEST / STEP;

// A free block holds the link to the next one.
struct FreeBlock {
    FreeBlock* Next;
};

thread_local FreeBlock* t_free[CLASSES] = {};

constexpr size_t ClassOf(size_t size) {
    return size == 0 ? 0 : (size - 1) / STEP;
}

}  // namespace

void* Allocate(size_t size) {
    if (size > LARGEST) return ::operator new(size);
    const size_t sizeClass = ClassOf(size);
    if (FreeBlock* block = t_free[sizeClass]) {
        t_free[sizeClass] = block->Next;
        return block;
    }
    return ::operator new((sizeClass + 1) * STEP);
}

void Free(void* block, size_t size) noexcept {
    if (!block) return;
    if (size > LARGEST) {
        ::operator delete(block, size);
        return;
    }
    const size_t sizeClass = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->Next = t_free[sizeClass];
    t_free[sizeClass] = freed;
}

#endif

}  // namespace engine::BlockPool
