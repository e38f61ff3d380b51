/*
 * Answers from the current engine; without one, times and counts are zero and a frame request is
 * ignored.
 */
#include "engine/time/Time.h"

#include "engine/loop/Engine.h"

namespace engine {

float Time::DeltaTime() {
    const Engine* engine = Engine::Current();
    return engine ? engine->DeltaTime() : 0.0f;
}

float Time::Now() {
    // Float resolution coarsens as the time grows; NowPrecise keeps the double.
    return static_cast<float>(NowPrecise());
}

double Time::NowPrecise() {
    const Engine* engine = Engine::Current();
    return engine ? engine->Now() : 0.0;
}

uint64_t Time::FrameCount() {
    const Engine* engine = Engine::Current();
    return engine ? engine->FrameCount() : 0;
}

void Time::RequestFrame() {
    if (Engine* engine = Engine::Current()) engine->RequestFrame();
}

}  // namespace engine
