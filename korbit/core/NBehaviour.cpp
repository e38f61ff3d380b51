/*
 * Passes the engine's private hooks on to the overridable ones, adding nothing.
 */
#include "korbit/core/NBehaviour.h"

namespace korbit::core {

void NBehaviour::Awake() {
    OnAwake();
}

void NBehaviour::Start() {
    OnStart();
}

}  // namespace korbit::core
