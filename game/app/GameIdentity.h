// Who the game is to the engine: the window title and icon, the folder of the user's data and of the
// installed resources, and the prefix of the environment variables the engine reads
// (PISTI_DATA_DIR, PISTI_RESOURCES, PISTI_RENDERER, PISTI_CONFIG_<KEY>). Every executable of the
// game hands it in first thing, with its own name for the log lines.
#pragma once

#include <string>

#include "engine/app/AppIdentity.h"

class GameIdentity {
public:
    // The game's proper name, as the window and the desktop launcher show it.
    static constexpr const char* TITLE = "Pişti";
    static constexpr const char* FOLDER_NAME = "pisti";
    static constexpr const char* ENVIRONMENT_PREFIX = "PISTI_";
    // The window's icon: the largest of the packaged application icons.
    static constexpr const char* ICON = "icons/pisti_256";

    // The identity of the executable called program ("pisti", "pisti-sim").
    static engine::AppIdentity For(std::string program);
};
