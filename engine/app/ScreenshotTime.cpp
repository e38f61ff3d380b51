#include "engine/app/ScreenshotTime.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

std::optional<std::string> ScreenshotTime::Check(double seconds) {
    // NaN fails every comparison, so it is refused with the rest.
    if (!(seconds >= 0 && seconds <= MAX_SECONDS)) {
        return fmt::format("--after expects seconds from 0 to {0}, not {1}", MAX_SECONDS, seconds);
    }
    return std::nullopt;
}

}  // namespace engine
