/*
 * Ends the game by handing the request to the engine's application.
 */
#include "korbit/game/NGame.h"

#include "engine/app/Application.h"

namespace korbit::game {

void NGame::QuitGame() {
    engine::Application::Quit();
}

}  // namespace korbit::game
