/*
 * Changes counters in place. A change looks the record up by type, adds in 64 bits, clamps to the
 * definition's bounds, then runs the subclass hook and raises the events. The record handed to
 * listeners is the one in the user's list, not a copy, so what they write to it stays.
 */
#include "korbit/data/managers/score/NScoreDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"

namespace korbit::data::managers::score {

void NScoreDataManager::IncreaseScore(int type, int value) {
    // The shared pointer is held by value, so the record outlives the events even if a listener
    // replaces the collection. With a maximum of 100, 95 plus 10 becomes 105, is clamped to 100,
    // and listeners see 100.
    const std::shared_ptr<NUserScoreData> userScoreData = GetUserScoreData(type);
    if (!userScoreData) {
        engine::Log::Warning("[NScoreDataManager] IncreaseScore: no counter of type {0}", type);
        return;
    }
    userScoreData->Value = SaturatingAdd(userScoreData->Value, value);
    SetUserScoreData(userScoreData);
    OnIncreaseScore.Raise(userScoreData);
}

void NScoreDataManager::DecreaseScore(int type, int value) {
    const std::shared_ptr<NUserScoreData> userScoreData = GetUserScoreData(type);
    if (!userScoreData) {
        engine::Log::Warning("[NScoreDataManager] DecreaseScore: no counter of type {0}", type);
        return;
    }
    // Widened before the sign is changed: the negative of the lowest 32-bit value does not fit in
    // 32 bits.
    userScoreData->Value = SaturatingAdd(userScoreData->Value, -int64_t{value});
    SetUserScoreData(userScoreData);
    OnDecreaseScore.Raise(userScoreData);
}

int NScoreDataManager::GetScore(int type) const {
    const std::shared_ptr<NUserScoreData> userScoreData = GetUserScoreData(type);
    return userScoreData ? userScoreData->Value : 0;
}

std::shared_ptr<NUserScoreData> NScoreDataManager::GetUserScoreData(int type) const {
    if (!UserDataCollection) return nullptr;
    for (const auto& userScoreData : UserDataCollection->DataList) {
        if (userScoreData && userScoreData->Type == type) return userScoreData;
    }
    return nullptr;
}

void NScoreDataManager::OnSetUserScoreData(const std::shared_ptr<NUserScoreData>&) {}

void NScoreDataManager::SetUserScoreData(const std::shared_ptr<NUserScoreData>& userScoreData) {
    // A counter without a definition has no bounds to keep.
    if (const auto& definition = userScoreData->ScoreData) {
        if (userScoreData->Value < definition->MinValue) {
            userScoreData->Value = definition->MinValue;
        } else if (userScoreData->Value > definition->MaxValue) {
            userScoreData->Value = definition->MaxValue;
        }
    }
    // The hook and the event run after the clamp, and also when the clamp has left the value
    // unchanged.
    OnSetUserScoreData(userScoreData);
    OnSetScore.Raise(userScoreData);
}

// For example, 2147483647 plus 1 gives 2147483647 rather than an overflow.
int NScoreDataManager::SaturatingAdd(int value, int64_t delta) {
    const int64_t sum = int64_t{value} + delta;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace korbit::data::managers::score
