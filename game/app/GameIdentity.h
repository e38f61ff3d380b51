// Who the game is to the engine: the window title, the folder of the user's data and of the
// installed resources, and the prefix of the environment variables the engine reads
// (PISTI_DATA_DIR, PISTI_RESOURCES, PISTI_RENDERER, PISTI_CONFIG_<KEY>). Every executable of the
// game hands it in first thing, with its own name for the log lines.
#pragma once

#include <string>

#include "engine/app/AppIdentity.h"

class GameIdentity {
public:
    static constexpr const char* TITLE = "Pisti";
    static constexpr const char* FOLDER_NAME = "pisti";
    static constexpr const char* ENVIRONMENT_PREFIX = "PISTI_";

    // The identity of the executable called program ("pisti", "pisti-sim").
    static engine::AppIdentity For(std::string program);
};
