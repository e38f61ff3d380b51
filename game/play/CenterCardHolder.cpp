/*
 * Picks a fresh landing point on each call, up to 0.75 sideways and 0.5 up or down from the pile,
 * with its depth unchanged.
 */
#include "game/play/CenterCardHolder.h"

#include "engine/random/Random.h"
#include "engine/scene/Node.h"

engine::Vector3 CenterCardHolder::OnGetNewCardPosition(bool isRadom) {
    (void)isRadom;
    engine::Random& random = engine::Random::Global();
    const engine::Vector3 position = GetNode()->Position();
    const float u = random.Range(-SCATTER_X, SCATTER_X);
    const float v = random.Range(-SCATTER_Y, SCATTER_Y);
    return {position.X + u, position.Y + v, position.Z};
}
