// The game's sound effects, synthesised from sine partials and filtered noise.
// Each recipe renders dry float samples; Master() then evens out loudness and guards the peak,
// so every effect sits at the same level whatever its recipe.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct Sound {
    std::string Name;  // the game's sound name; the file is sounds/<Name>.wav
    std::vector<float> Samples;
};

class SoundBank {
public:
    static constexpr int SAMPLE_RATE = 44100;
    // Loudest 30 ms window of every effect, before its own offset.
    static constexpr float TARGET_RMS_DB = -16.0f;
    // Headroom kept below full scale.
    static constexpr float PEAK_LIMIT_DB = -1.5f;

    // Every effect, mastered, in the order of the game's sound names.
    static std::vector<Sound> MakeAll();

    static std::vector<float> ButtonClick();
    static std::vector<float> GameLost();
    static std::vector<float> GameWon();
    static std::vector<float> ThrowCard();
    static std::vector<float> Collect(bool opponent);
    static std::vector<float> Pisti(bool opponent);

    // Scales to the target loudness shifted by offsetDb, never above the peak limit, and makes
    // the first and last samples silent so neither end clicks.
    static std::vector<float> Master(std::vector<float> samples, float offsetDb);
};

}  // namespace soundgen
