// Counters kept within the bounds of their definitions. Every change is clamped and announced:
// OnSetScore first (with the stored, clamped value), then OnIncreaseScore or OnDecreaseScore.
// Nothing here saves; the owner of the counters decides when they reach the disk.
#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "korbit/data/NDataCollection.h"
#include "korbit/data/NUserDataCollection.h"
#include "korbit/data/managers/NDataManager.h"
#include "korbit/data/managers/score/NScoreData.h"

namespace korbit::data::managers::score {

using IncreaseScoreEvent = engine::Event<std::shared_ptr<NUserScoreData>>;
using DecreaseScoreEvent = engine::Event<std::shared_ptr<NUserScoreData>>;
using SetScoreEvent = engine::Event<std::shared_ptr<NUserScoreData>>;

class NScoreDataManager : public NDataManager {
public:
    IncreaseScoreEvent OnIncreaseScore;
    DecreaseScoreEvent OnDecreaseScore;
    SetScoreEvent OnSetScore;
    std::shared_ptr<NDataCollection<NScoreData>> DataCollection;
    std::shared_ptr<NUserDataCollection<NUserScoreData>> UserDataCollection;

    // Change a counter by value. A type the user's data does not hold is ignored with a warning.
    void IncreaseScore(int type, int value);
    void DecreaseScore(int type, int value);
    // The counter's value, or 0 when the user's data holds no counter of that type.
    int GetScore(int type) const;
    // The first counter of that type in the user's data, or null.
    std::shared_ptr<NUserScoreData> GetUserScoreData(int type) const;

protected:
    virtual void OnSetUserScoreData(const std::shared_ptr<NUserScoreData>& userScoreData);

private:
    void SetUserScoreData(const std::shared_ptr<NUserScoreData>& userScoreData);
    // value + delta without leaving the 32-bit range (the bounds clamp right after).
    static int SaturatingAdd(int value, int64_t delta);
};

}  // namespace korbit::data::managers::score
