// Object pools: inactive copies of a template made up front and handed out in rotation. A pool
// is a ring: it never grows and never asks whether a copy is still in use, so after PoolSize
// requests the first copy comes round again.
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/templates/Template.h"
#include "korbit/assets/pool/NPoolObject.h"
#include "korbit/assets/pool/NPoolObjectData.h"
#include "korbit/managers/NManager.h"

namespace korbit::managers::poolObject {

class NPoolObjectManager : public NManager {
public:
    // Where the pools' nodes go (a root of the scene when unset).
    engine::Ref<engine::Node> PoolContainer;
    // Scene data may list pools here; creating them is up to the scene.
    std::vector<NPoolObjectData> PoolObjectDataList;

    // Makes poolSize inactive copies under a node named "Pool_<template>_[<poolSize>]". A
    // template that already has a pool keeps it as it is.
    void CreatePool(const engine::Template<NPoolObject>& poolObjectTemplate, int poolSize);
    // The next copy of the template's pool, activated; null without a pool, or when that copy
    // has been destroyed since. The copy's ReuseObject hook is left to the caller.
    NPoolObject* ReuseObject(const engine::Template<NPoolObject>& poolObjectTemplate);

private:
    // Keyed by the template's identity.
    std::unordered_map<int, std::deque<engine::Ref<NPoolObject>>> _poolObjectDic;
};

}  // namespace korbit::managers::poolObject
