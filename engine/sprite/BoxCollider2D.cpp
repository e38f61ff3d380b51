/*
 * Carries the world point into the node's local space, so a turned or scaled node still gets a
 * plain rectangle test.
 */
#include "engine/sprite/BoxCollider2D.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector3 local = GetNode()->InverseTransformPoint(Vector3(world, GetNode()->Position().Z));
    return std::fabs(local.X - Offset.X) <= Size.X / 2 && std::fabs(local.Y - Offset.Y) <= Size.Y / 2;
}

}  // namespace engine
