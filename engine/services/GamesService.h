// The online games service as the game sees it: sign-in, one leaderboard and achievement
// progress. Every answer arrives later through the completion callback, never inside the call,
// and always on the main thread: implementations queue their replies and hand them out from
// Update, which the game's service component calls once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardScore {
    std::string LeaderboardId;
    int64_t Value = 0;
    bool operator==(const LeaderboardScore&) const = default;
};

class GamesService {
public:
    using ResultCallback = std::function<void(bool success)>;
    // A failed load answers with an empty list.
    using ScoresCallback = std::function<void(const std::vector<LeaderboardScore>& scores)>;

    virtual ~GamesService() = default;

    // Signs the local user in.
    virtual void Authenticate(ResultCallback done) = 0;
    // Posts a score to a leaderboard.
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) = 0;
    // Loads the scores of a leaderboard.
    virtual void LoadScores(const std::string& leaderboardId, ScoresCallback done) = 0;
    // Reports an achievement's progress as a percentage from 0 to 100.
    virtual void ReportProgress(const std::string& achievementId, double percent, ResultCallback done) = 0;

    // Delivers the replies that are due at application time `now` (seconds).
    virtual void Update(double now) = 0;
    // Whether Update has anything to deliver; Services::Update skips a service with nothing
    // queued. A service that cannot tell answers true and is updated every frame.
    virtual bool HasPendingReplies() const { return true; }
};

}  // namespace engine
