/*
 * Owns the two process-wide services, creating a local one on first use. Each has an owning slot
 * and a raw pointer for the per-frame path, and the two must change together. Each change ends in
 * Installed, which refreshes the flag that lets callers skip Update.
 */
#include "engine/services/Services.h"

#include "engine/config/Config.h"
#include "engine/services/LocalAdvertising.h"
#include "engine/services/LocalGamesService.h"

namespace engine {

namespace {

std::unique_ptr<GamesService>& GamesSlot() {
    static std::unique_ptr<GamesService> service;
    return service;
}

std::unique_ptr<Advertising>& AdsSlot() {
    static std::unique_ptr<Advertising> service;
    return service;
}

// What the slots hold, for the per-frame update: read without the slots' guards.
GamesService* GAMES = nullptr;
Advertising* ADS = nullptr;

}  // namespace

GamesService& Services::Games() {
    auto& slot = GamesSlot();
    if (!slot) slot = LocalGamesService::FromConfig(Config::Global());
    // True after the slot was filled just above, so the raw pointer and the flag catch up.
    if (GAMES != slot.get()) {
        GAMES = slot.get();
        Installed();
    }
    return *slot;
}

Advertising& Services::Ads() {
    auto& slot = AdsSlot();
    if (!slot) slot = LocalAdvertising::FromConfig(Config::Global());
    if (ADS != slot.get()) {
        ADS = slot.get();
        Installed();
    }
    return *slot;
}

std::unique_ptr<GamesService> Services::SetGames(std::unique_ptr<GamesService> service) {
    // Ownership of the old service passes to the caller, so it is not destroyed here.
    std::unique_ptr<GamesService> previous = std::move(GamesSlot());
    GamesSlot() = std::move(service);
    GAMES = GamesSlot().get();
    Installed();
    return previous;
}

std::unique_ptr<Advertising> Services::SetAds(std::unique_ptr<Advertising> service) {
    std::unique_ptr<Advertising> previous = std::move(AdsSlot());
    AdsSlot() = std::move(service);
    ADS = AdsSlot().get();
    Installed();
    return previous;
}

void Services::Installed() {
    // A cast of null gives null, so the flag stays false until both services exist; MayHaveReplies
    // then lets Update run and create them.
    _bothLocal = dynamic_cast<LocalGamesService*>(GAMES) && dynamic_cast<LocalAdvertising*>(ADS);
}

void Services::Update(double now) {
    // Called every frame, and nearly always with nothing queued.
    GamesService& games = GAMES ? *GAMES : Games();
    if (games.HasPendingReplies()) games.Update(now);
    // Read after the games replies have run, since one of them may have called SetAds.
    Advertising& ads = ADS ? *ADS : Ads();
    if (ads.HasPendingReplies()) ads.Update(now);
}

}  // namespace engine
