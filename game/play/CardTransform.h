// Where a card of a hand lies for one slot of the fan: a world position and a rotation.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct CardTransform {
    engine::Vector3 Position;
    engine::Quaternion Rotation;

    CardTransform(engine::Vector3 position, engine::Quaternion rotation)
        : Position(position), Rotation(rotation) {}
};
