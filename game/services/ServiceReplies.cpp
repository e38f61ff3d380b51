/*
 * Skips the update, clock read included, while no reply can be waiting.
 */
#include "game/services/ServiceReplies.h"

#include "engine/services/Services.h"
#include "engine/time/Time.h"

void ServiceReplies::Update() {
    if (engine::Services::MayHaveReplies()) engine::Services::Update(engine::Time::NowPrecise());
}
