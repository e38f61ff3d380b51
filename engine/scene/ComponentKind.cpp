/*
 * Hands out distinct kind indices by atomic pre-increment, leaving 0 for unregistered classes.
 */
#include "engine/scene/ComponentKind.h"

#include <atomic>

namespace engine::detail {

uint16_t NewKindIndex() {
    static std::atomic<uint16_t> next{kind::UNREGISTERED};
    return ++next;
}

}  // namespace engine::detail
