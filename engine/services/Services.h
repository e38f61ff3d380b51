// The process-wide games service and advertising SDK. Both start as the local implementations
// (configured from the settings); a test or a backend installs its own with Set and gets the
// previous one back, so it can restore it.
#pragma once

#include <memory>

#include "engine/services/Advertising.h"
#include "engine/services/GamesService.h"
#include "engine/services/ReplyQueue.h"

namespace engine {

class Services {
public:
    static GamesService& Games();
    static Advertising& Ads();

    // Installs a service and returns the previous one; after Set(nullptr) the next use makes a
    // fresh local one.
    static std::unique_ptr<GamesService> SetGames(std::unique_ptr<GamesService> service);
    static std::unique_ptr<Advertising> SetAds(std::unique_ptr<Advertising> service);

    // Delivers due replies of both services; the game's service component calls it each frame.
    static void Update(double now);
    // False only when Update has nothing to deliver: both services are the local ones and no
    // queue holds a reply. Asked each frame, before the time is even read.
    static bool MayHaveReplies() { return !_bothLocal || ReplyQueue::QueuedAnywhere() > 0; }

private:
    static void Installed();
    // Both slots hold the local services, whose replies all wait in reply queues.
    static inline bool _bothLocal = false;
};

}  // namespace engine
