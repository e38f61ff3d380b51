// The base of every data manager: four lifecycle steps (init, load, save, reset) that the
// registry runs in a fixed order. The public operations only call the matching step.
// A save reports whether the document reached the disk; the other steps cannot fail.
#pragma once

#include "engine/storage/Storage.h"

namespace korbit::data::managers {

class NDataManager {
public:
    NDataManager() = default;
    virtual ~NDataManager() = default;
    NDataManager(const NDataManager&) = delete;
    NDataManager& operator=(const NDataManager&) = delete;

    void Init() { OnInit(); }
    void Load() { OnLoad(); }
    engine::WriteResult Save() { return OnSave(); }
    void Reset() { OnReset(); }

protected:
    virtual void OnInit() {}
    virtual void OnLoad() {}
    virtual engine::WriteResult OnSave() { return {}; }
    virtual void OnReset() {}
};

}  // namespace korbit::data::managers
