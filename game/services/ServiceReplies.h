// Hands out the answers of the games service and the advertising SDK that are due, once per
// frame, so every notification arrives on the main thread between frames of the game.
#pragma once

#include "engine/scene/Component.h"

class ServiceReplies : public engine::Component {
public:
    void Update() override;
};
