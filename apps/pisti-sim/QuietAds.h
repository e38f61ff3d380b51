// For as long as it lives, the adverts load, show and fail as the settings say but draw
// nothing: a headless run has no one to look at an interstitial or close it, and one left on the
// screen would take the presses meant for the table. The previous advertising comes back after.
#pragma once

#include <memory>

#include "engine/services/Advertising.h"

namespace sim {

class QuietAds {
public:
    QuietAds();
    ~QuietAds();
    QuietAds(const QuietAds&) = delete;
    QuietAds& operator=(const QuietAds&) = delete;

private:
    std::unique_ptr<engine::Advertising> _previous;
};

}  // namespace sim
