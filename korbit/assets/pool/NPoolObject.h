// The component of an object an object pool hands out. Subclasses reset themselves in
// OnReuseObject and tidy up in OnDestroyObject; giving a copy back to its pool is
// DestroyObject(false), which only deactivates it.
#pragma once

#include "korbit/core/NBehaviour.h"

namespace korbit::managers::poolObject {

class NPoolObject : public core::NBehaviour {
public:
    void ReuseObject();
    // Deactivates the node, then calls OnDestroyObject; with destroy the node is also destroyed
    // (at the end of the frame).
    void DestroyObject(bool destroy);

    virtual void OnReuseObject() {}
    virtual void OnDestroyObject(bool destroy) { (void)destroy; }
};

}  // namespace korbit::managers::poolObject
