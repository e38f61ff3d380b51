// Marks the framework's and the game's managers (pool, scene, screen and sound managers, the
// theme, settings, games-service and advert managers). It adds nothing to NBehaviour.
#pragma once

#include "korbit/core/NBehaviour.h"

namespace korbit::managers {

class NManager : public core::NBehaviour {};

}  // namespace korbit::managers
