// The four directions of a swipe, and None.
#pragma once

#include <cstdint>

namespace korbit::interaction {

enum class NSwipeDirection : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace korbit::interaction
