// A games service that lives in the process: it signs the user in, keeps the best score per
// leaderboard and the highest progress per achievement, and answers each kind of request as its
// ServiceOutcome says (succeed or fail, after which delay). Used by the desktop build, the
// simulator and the tests until a real service is wired in. With a profile (FromConfig gives it
// one) what it keeps is read from and saved to a GamesProfile document of the user's data folder,
// the one of the folder in use at each request; without one it lives in memory only.
//
// Like a real service it answers later: replies are queued and delivered by Update. A request
// records what it asked (Requests) at once; the stored state changes only when a successful
// reply is delivered.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/services/GamesProfile.h"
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
    static constexpr const char* PROFILE_FILE = "games_profile.xml";

    // Every operation succeeds at the next update.
    LocalGamesService() = default;
    // Outcomes from the settings (a malformed one is logged and left at success), with the
    // profile PROFILE_FILE.
    static std::unique_ptr<LocalGamesService> FromConfig(const Config& config);

    // Keeps the scores and progress in that file of the data folder from now on.
    void UseProfile(std::string fileName);

    void SetOutcome(GamesOperation operation, ServiceOutcome outcome);
    const ServiceOutcome& Outcome(GamesOperation operation) const;

    void Authenticate(ResultCallback done) override;
    void ReportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) override;
    void LoadScores(const std::string& leaderboardId, ScoresCallback done) override;
    void ReportProgress(const std::string& achievementId, double percent, ResultCallback done) override;
    void Update(double now) override;
    bool HasPendingReplies() const override { return _replies.Pending() > 0; }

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
    // Reads the profile when the data folder is not the one it was read from.
    void SyncProfile();
    void SaveProfile();
    std::vector<LeaderboardScore> ScoresOf(const std::string& leaderboardId) const;

    std::map<GamesOperation, ServiceOutcome> _outcomes;
    bool _authenticated = false;
    GamesProfile _profile;
    std::map<std::string, std::vector<int64_t>> _otherScores;
    std::optional<std::string> _profileFile;
    std::optional<std::filesystem::path> _profileRoot;
    bool _profileWritable = true;
    std::vector<GamesRequest> _requests;
    ReplyQueue _replies;
};

}  // namespace engine
