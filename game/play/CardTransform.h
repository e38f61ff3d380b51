// Where a card of a hand lies for one slot of the fan: a world position and a rotation, with the
// rotation's Euler angles worked out once (a hand is re-laid at every card it gains or loses).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct CardTransform {
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    // Rotation.EulerAngles().
    engine::Vector3 Angles;

    CardTransform(engine::Vector3 position, engine::Quaternion rotation)
        : Position(position), Rotation(rotation), Angles(rotation.EulerAngles()) {}
};
