// One pool a scene asks for: the template copied and how many copies it holds.
#pragma once

#include <cstdint>

#include "engine/templates/Template.h"
#include "korbit/assets/pool/NPoolObject.h"

namespace korbit::managers::poolObject {

struct NPoolObjectData {
    engine::Template<NPoolObject> PoolObjectTemplate;
    int32_t PoolSize = 0;
};

}  // namespace korbit::managers::poolObject
