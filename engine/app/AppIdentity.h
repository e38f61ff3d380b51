// Who the running application is. The engine knows no game name: the application hands its
// identity in before it starts the engine, and the engine takes from it the window title and
// icon, the folder name of the user's data and of the installed resources, the start of its log lines and
// the prefix of the environment variables it reads (with the prefix "GAME_", Storage reads
// GAME_DATA_DIR). Without an identity nothing is read from the environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AppIdentity {
    // The window title.
    std::string Title;
    // The per-user data folder ($XDG_DATA_HOME/<name>) and the installed resources
    // (../share/<name>/resources beside the executable).
    std::string FolderName;
    // Written at the start of every log line on stderr (the program's name); empty for none.
    std::string LogPrefix;
    // Starts the name of every environment variable the engine reads.
    std::string EnvironmentPrefix;
    // The resource name of the window's icon picture; empty for the system's default icon.
    std::string IconResource = {};

    static void Set(AppIdentity identity);
    static const AppIdentity& Current();

    // The variable's full name for the engine's name of it ("DATA_DIR"); empty without a prefix.
    static std::string EnvironmentName(std::string_view name);
    // The variable's value; nothing when there is no prefix or the variable is unset or empty.
    static std::optional<std::string> Environment(std::string_view name);
};

}  // namespace engine
