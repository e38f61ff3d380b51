/*
 * Computes the world box of the sprite and offers the renderer to the world visit, which happens
 * while it has a sprite and is not being destroyed.
 */
#include "engine/sprite/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Bounds SpriteRenderer::GetBounds() const {
    const Node* node = GetNode();
    if (!_sprite) return Bounds{node->Position(), {}};
    // The box around the four transformed corners.
    const Bounds local = _sprite->GetBounds();
    const Vector3 lo = local.Min(), hi = local.Max();
    const Affine& m = node->LocalToWorld();
    // Starts inside out, so the first corner replaces both limits. Under rotation any corner can
    // be the outermost, hence all four are tried.
    Vector3 min{1e30f, 1e30f, 0}, max{-1e30f, -1e30f, 0};
    for (const Vector3 corner :
         {Vector3{lo.X, lo.Y}, Vector3{hi.X, lo.Y}, Vector3{hi.X, hi.Y}, Vector3{lo.X, hi.Y}}) {
        const Vector3 p = m.Apply(corner);
        min = {std::min(min.X, p.X), std::min(min.Y, p.Y), 0};
        max = {std::max(max.X, p.X), std::max(max.Y, p.Y), 0};
    }
    // The box is flat and takes its depth from the node.
    const float z = node->Position().Z;
    return Bounds{{(min.X + max.X) / 2, (min.Y + max.Y) / 2, z}, {max.X - min.X, max.Y - min.Y, 0}};
}

void SpriteRenderer::VisitWorld(detail::WorldVisit& visit) {
    if (_sprite && !IsDestroying()) visit.AddSprite(this);
}

}  // namespace engine
