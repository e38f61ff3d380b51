// The range of the virtual time a screenshot run may take before its picture: whole or
// fractional seconds from 0 up to an hour. Beyond that a run would take as long for nothing
// (and the virtual clock stops advancing once a frame is smaller than its resolution).
#pragma once

#include <optional>
#include <string>

namespace engine {

class ScreenshotTime {
public:
    static constexpr double MAX_SECONDS = 3600;

    // Nothing when seconds is a time a screenshot may wait, else the error for the user.
    static std::optional<std::string> Check(double seconds);
};

}  // namespace engine
