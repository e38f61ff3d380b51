// Installs a local games service for a test and restores the previous one afterwards.
#pragma once

#include <memory>

#include "engine/services/LocalGamesService.h"
#include "engine/services/Services.h"

// Installs a local games service for the test and restores the previous one.
class GamesScope {
public:
    GamesScope() {
        auto service = std::make_unique<engine::LocalGamesService>();
        Service = service.get();
        _previous = engine::Services::SetGames(std::move(service));
    }
    ~GamesScope() { engine::Services::SetGames(std::move(_previous)); }
    engine::LocalGamesService* Service;

private:
    std::unique_ptr<engine::GamesService> _previous;
};
