#include "game/services/ServiceReplies.h"

#include "engine/services/Services.h"
#include "engine/time/Time.h"

void ServiceReplies::Update() {
    engine::Services::Update(engine::Time::NowPrecise());
}
