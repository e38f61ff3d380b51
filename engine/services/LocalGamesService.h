// A games service that lives in the process: it signs the user in, keeps the best score per
// leaderboard and the highest progress per achievement in memory, and answers each kind of
// request as its ServiceOutcome says (succeed or fail, after which delay). Used by the desktop
// build, the simulator and the tests until a real service is wired in.
//
// Like a real service it answers later: replies are queued and delivered by Update. A request
// records what it asked (Requests) at once; the stored state changes only when a successful
// reply is delivered.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/services/GamesService.h"
#include "engine/services/ReplyQueue.h"
#include "engine/services/ServiceOutcome.h"

namespace engine {

class Config;

enum class GamesOperation { Authenticate, ReportScore, LoadScores, ReportProgress };

struct GamesRequest {
    GamesOperation Operation;
    std::string Id;    // leaderboard or achievement id; empty for sign-in
    double Value = 0;  // score or percentage
};

class LocalGamesService final : public GamesService {
public:
    // The settings read by FromConfig, one per operation.
    static constexpr const char* AUTHENTICATE_KEY = "games.authenticate";
    static constexpr const char* REPORT_SCORE_KEY = "games.report_score";
    static constexpr const char* LOAD_SCORES_KEY = "games.load_scores";
    static constexpr const char* REPORT_PROGRESS_KEY = "games.report_progress";

    // Every operation succeeds at the next update.
    LocalGamesService() = default;
    // Outcomes from the settings; a malformed one is logged and left at success.
    static std::unique_ptr<LocalGamesService> FromConfig(const Config& config);

    void SetOutcome(GamesOperation operation, ServiceOutcome outcome);
    const ServiceOutcome& Outcome(GamesOperation operation) const;

    void Authenticate(ResultCallback done) override;
    void ReportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) override;
    void LoadScores(const std::string& leaderboardId, ScoresCallback done) override;
    void ReportProgress(const std::string& achievementId, double percent, ResultCallback done) override;
    void Update(double now) override;

    // Another player's score on a leaderboard, so loads have something beside the user's own.
    void AddScore(const std::string& leaderboardId, int64_t score);

    bool IsAuthenticated() const { return _authenticated; }
    std::optional<int64_t> BestScore(const std::string& leaderboardId) const;
    std::optional<double> Progress(const std::string& achievementId) const;
    // The most recent requests, oldest first: at most REQUEST_JOURNAL_LIMIT, so a long run (the
    // desktop game reports a score after every match) does not grow without end.
    static constexpr size_t REQUEST_JOURNAL_LIMIT = 1024;
    const std::vector<GamesRequest>& Requests() const { return _requests; }
    size_t PendingReplies() const { return _replies.Pending(); }

private:
    void Record(GamesRequest request);
    std::vector<LeaderboardScore> ScoresOf(const std::string& leaderboardId) const;

    std::map<GamesOperation, ServiceOutcome> _outcomes;
    bool _authenticated = false;
    std::map<std::string, int64_t> _bestScores;
    std::map<std::string, std::vector<int64_t>> _otherScores;
    std::map<std::string, double> _progress;
    std::vector<GamesRequest> _requests;
    ReplyQueue _replies;
};

}  // namespace engine
