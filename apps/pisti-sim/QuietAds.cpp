#include "apps/pisti-sim/QuietAds.h"

#include "engine/config/Config.h"
#include "engine/services/LocalAdvertising.h"
#include "engine/services/Services.h"

namespace sim {

QuietAds::QuietAds() {
    // FromConfig's outcomes and switch, without the drawing it adds.
    auto ads = engine::LocalAdvertising::FromConfig(engine::Config::Global());
    ads->StopDrawing();
    _previous = engine::Services::SetAds(std::move(ads));
}

QuietAds::~QuietAds() {
    engine::Services::SetAds(std::move(_previous));
}

}  // namespace sim
