#include "game/play/Extras.h"

#include "engine/app/Application.h"

void Extras::openLink(const std::string& link) {
    // The engine's URL service checks the address: a scheme other than http or https, or text a
    // URL cannot hold, never reaches the browser and is logged.
    engine::Application::OpenUrl(link);
}
