/*
 * Bundles the game's fixed names with the caller's program name.
 */
#include "game/app/GameIdentity.h"

engine::AppIdentity GameIdentity::For(std::string program) {
    return engine::AppIdentity{TITLE, FOLDER_NAME, std::move(program), ENVIRONMENT_PREFIX, ICON};
}
