/*
 * Wraps the subclass hooks in the steps common to pooled objects.
 */
#include "korbit/assets/pool/NPoolObject.h"

#include "engine/scene/Node.h"

namespace korbit::managers::poolObject {

void NPoolObject::ReuseObject() {
    OnReuseObject();
}

void NPoolObject::DestroyObject(bool destroy) {
    GetNode()->SetActive(false);
    OnDestroyObject(destroy);
    // Comes after the hook, so OnDestroyObject still works on a node not yet marked for
    // destruction by this call.
    if (destroy) GetNode()->Destroy();
}

}  // namespace korbit::managers::poolObject
