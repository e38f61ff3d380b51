// What the local games service remembers of the player between runs: the best score of each
// leaderboard and the highest progress of each achievement, as a small XML document in the user's
// data folder:
//   <GamesProfile><Score Leaderboard="id" Value="12"/><Achievement Id="id" Progress="100"/></GamesProfile>
//
// It is saved through the folder's atomic write, so an interrupted save keeps the previous one.
// A document that cannot be used (not XML, another root, a value that does not read, larger
// than MAX_BYTES) is kept aside as "<name>.bad" (".bad.1" ... when taken) with the entries that
// did read kept; one this user may not read is left as it is and never saved over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Storage.h"

namespace engine {

struct GamesProfile {
    static constexpr size_t MAX_BYTES = size_t{1} << 20;
    static constexpr int MAX_SET_ASIDE_NAMES = 1000;

    std::map<std::string, int64_t> BestScores;
    std::map<std::string, double> Progress;

    // What loading found: the profile (empty when there was none or nothing of it read), and
    // whether it may be saved over.
    struct Loaded;
    static Loaded Load(std::string_view fileName);
    WriteResult Save(std::string_view fileName) const;

    std::string ToXml() const;
    // The entries that read; Damaged when anything did not (nothing at all: not a profile).
    struct Parsed;
    static Parsed FromXml(std::string_view text);

    bool operator==(const GamesProfile&) const = default;
};

struct GamesProfile::Loaded {
    GamesProfile Profile;
    bool Writable = true;
    std::optional<std::string> KeptAs;  // the name a damaged document was kept under
};

struct GamesProfile::Parsed {
    GamesProfile Profile;
    bool Damaged = false;
    std::string Error;
};

}  // namespace engine
