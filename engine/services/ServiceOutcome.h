// How a local stand-in for an outside service answers one kind of request: whether it succeeds,
// how long the reply takes, and the message of a failure. Tests set it directly; a setting reads
// it from text such as "success", "failure", "failure@2.5" or "success@0" (the number is the
// delay in seconds; 0 means the reply comes at the next update).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ServiceOutcome {
    bool Succeeds = true;
    double Delay = 0.0;
    std::string FailureMessage = "request failed";

    // Empty when the text is not of the form above (the caller logs and keeps its default).
    static std::optional<ServiceOutcome> Parse(std::string_view text);
};

}  // namespace engine
