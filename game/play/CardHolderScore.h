// The points lying in a holder, split into those of face-up and face-down cards.
#pragma once

#include <cstdint>

// Keeps two running sums and a flag that the holder refills for every reading: Reset first, then
// one increase per card. The flag is set apart from the hidden sum, so a face-down card worth 0
// still counts as hidden.
class CardHolderScore {
public:
    int32_t VisibleScore() const { return _visibleScore; }
    int32_t HiddenScore() const { return _hiddenScore; }
    bool HasHiddenScore() const { return _hasHiddenScore; }
    void SetHasHiddenScore(bool value) { _hasHiddenScore = value; }

    void IncreaseVisibleScore(int value) { _visibleScore += value; }
    void IncreaseHiddenScore(int value) { _hiddenScore += value; }
    int32_t GetTotalScore() const { return _visibleScore + _hiddenScore; }
    void Reset() {
        _visibleScore = 0;
        _hiddenScore = 0;
        _hasHiddenScore = false;
    }

private:
    int32_t _visibleScore = 0;
    int32_t _hiddenScore = 0;
    bool _hasHiddenScore = false;
};
