/*
 * Turns the text of a setting into an outcome, accepting it only when the whole text fits the
 * form.
 */
#include "engine/services/ServiceOutcome.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<ServiceOutcome> ServiceOutcome::Parse(std::string_view text) {
    text = Trim(text);
    const size_t at = text.find('@');
    // Without an '@', at is npos and substr takes the whole text. " failure @ 2.5 " gives the kind
    // "failure" and the delay "2.5".
    const std::string_view kind = Trim(text.substr(0, at));
    ServiceOutcome outcome;
    if (kind == "success") {
        outcome.Succeeds = true;
    } else if (kind == "failure") {
        outcome.Succeeds = false;
    } else {
        return std::nullopt;
    }
    if (at != std::string_view::npos) {
        const std::string_view delay = Trim(text.substr(at + 1));
        double seconds = 0;
        const auto [end, error] = std::from_chars(delay.data(), delay.data() + delay.size(), seconds);
        // Comparing end rejects trailing characters, as in "2.5s"; isfinite is needed because
        // from_chars accepts "inf" and "nan". An '@' with nothing after it is rejected too.
        if (delay.empty() || error != std::errc() || end != delay.data() + delay.size() ||
            !std::isfinite(seconds) || seconds < 0) {
            return std::nullopt;
        }
        outcome.Delay = seconds;
    }
    return outcome;
}

}  // namespace engine
