/*
 * Simulates an online games service by turning each request into a journal entry and a queued
 * reply. Success and delay are fixed when the request is made, while scores and progress are read
 * or changed when Update delivers the reply. Before a successful reply uses the profile it calls
 * SyncProfile, so the data belongs to the storage folder in use at that moment. The user's
 * callback runs last in each reply, after the state is updated and saved, so it sees the new
 * values and may even destroy the service.
 */
#include "engine/services/LocalGamesService.h"

#include <algorithm>
#include <cmath>

#include "engine/config/Config.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Outcome returns a reference to this for an operation with no entry, so it must outlive the
// services.
const ServiceOutcome DEFAULT_OUTCOME{};

// Without a valid setting no entry is stored, and Outcome gives the default.
void ReadOutcomeSetting(const Config& config, const char* key, GamesOperation operation,
                        LocalGamesService& service) {
    const std::optional<std::string> text = config.Get(key);
    if (!text) return;
    if (const auto outcome = ServiceOutcome::Parse(*text)) {
        service.SetOutcome(operation, *outcome);
    } else {
        Log::Warning("LocalGamesService: the setting {} = '{}' is not an outcome; using success", key, *text);
    }
}

}  // namespace

std::unique_ptr<LocalGamesService> LocalGamesService::FromConfig(const Config& config) {
    auto service = std::make_unique<LocalGamesService>();
    ReadOutcomeSetting(config, AUTHENTICATE_KEY, GamesOperation::Authenticate, *service);
    ReadOutcomeSetting(config, REPORT_SCORE_KEY, GamesOperation::ReportScore, *service);
    ReadOutcomeSetting(config, LOAD_SCORES_KEY, GamesOperation::LoadScores, *service);
    ReadOutcomeSetting(config, REPORT_PROGRESS_KEY, GamesOperation::ReportProgress, *service);
    // Reads the profile file right away, so BestScore and Progress can answer before the first
    // request.
    service->UseProfile(PROFILE_FILE);
    return service;
}

void LocalGamesService::SetOutcome(GamesOperation operation, ServiceOutcome outcome) {
    _outcomes[operation] = std::move(outcome);
}

const ServiceOutcome& LocalGamesService::Outcome(GamesOperation operation) const {
    const auto it = _outcomes.find(operation);
    return it == _outcomes.end() ? DEFAULT_OUTCOME : it->second;
}

void LocalGamesService::Authenticate(ResultCallback done) {
    Record({GamesOperation::Authenticate, {}, 0});
    const ServiceOutcome& outcome = Outcome(GamesOperation::Authenticate);
    // The reply may capture this because the queue is a member: pending replies are discarded with
    // the service. Success is copied, so a later SetOutcome affects new requests only.
    _replies.Push(outcome.Delay, [this, ok = outcome.Succeeds, done = std::move(done)] {
        // The user is signed in exactly when the last attempt succeeded.
        _authenticated = ok;
        if (done) done(ok);
    });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) {
    // The journal holds the score as a double, exact up to 2^53; the profile stores the original
    // 64-bit integer.
    Record({GamesOperation::ReportScore, leaderboardId, static_cast<double>(score)});
    const ServiceOutcome& outcome = Outcome(GamesOperation::ReportScore);
    // An empty leaderboard id fails the request, but it is still recorded and answered after the
    // usual delay.
    const bool ok = outcome.Succeeds && !leaderboardId.empty();
    _replies.Push(outcome.Delay, [this, ok, score, leaderboardId, done = std::move(done)] {
        if (ok) {
            // Must come before the comparison, or the score would be measured against the best of
            // a previously used folder.
            SyncProfile();
            // A leaderboard keeps a player's best score.
            auto [it, inserted] = _profile.BestScores.try_emplace(leaderboardId, score);
            // A first score has just been inserted, so it is not greater than itself and needs the
            // inserted flag to be saved. With 500 stored, a report of 300 changes nothing yet
            // still answers true.
            if (inserted || score > it->second) {
                it->second = score;
                SaveProfile();
            }
        }
        if (done) done(ok);
    });
}

void LocalGamesService::LoadScores(const std::string& leaderboardId, ScoresCallback done) {
    Record({GamesOperation::LoadScores, leaderboardId, 0});
    const ServiceOutcome& outcome = Outcome(GamesOperation::LoadScores);
    _replies.Push(outcome.Delay, [this, ok = outcome.Succeeds, leaderboardId, done = std::move(done)] {
        // The scores as they stand when the answer comes, like a real query.
        if (ok) SyncProfile();
        // A failed load hands over an empty list, the same as a leaderboard without scores.
        const std::vector<LeaderboardScore> scores =
            ok ? ScoresOf(leaderboardId) : std::vector<LeaderboardScore>{};
        if (done) done(scores);
    });
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent,
                                       ResultCallback done) {
    Record({GamesOperation::ReportProgress, achievementId, percent});
    const ServiceOutcome& outcome = Outcome(GamesOperation::ReportProgress);
    // A percentage outside 0..100 (or not a number) is rejected, as the real service would.
    const bool valid = !achievementId.empty() && std::isfinite(percent) && percent >= 0 && percent <= 100;
    _replies.Push(outcome.Delay,
                  [this, ok = outcome.Succeeds && valid, achievementId, percent, done = std::move(done)] {
                      if (ok) {
                          SyncProfile();
                          // Progress never goes back.
                          auto [it, inserted] = _profile.Progress.try_emplace(achievementId, percent);
                          // The inserted flag gets a first report saved, even one of 0 percent.
                          // After 60, a report of 40 succeeds without changing the stored value.
                          if (inserted || percent > it->second) {
                              it->second = percent;
                              SaveProfile();
                          }
                      }
                      if (done) done(ok);
                  });
}

void LocalGamesService::Record(GamesRequest request) {
    if (_requests.size() >= REQUEST_JOURNAL_LIMIT) {
        // Makes room for the entry about to be added: at 1024 entries it drops 1024 - 1024 + 1 =
        // 1, and the push brings the size back to 1024.
        _requests.erase(_requests.begin(),
                        _requests.begin() + (_requests.size() - REQUEST_JOURNAL_LIMIT + 1));
    }
    _requests.push_back(std::move(request));
}

void LocalGamesService::Update(double now) {
    _replies.Update(now);
}

// Kept in memory only, never in the profile; equal scores are all kept.
void LocalGamesService::AddScore(const std::string& leaderboardId, int64_t score) {
    _otherScores[leaderboardId].push_back(score);
}

void LocalGamesService::UseProfile(std::string fileName) {
    _profileFile = std::move(fileName);
    // Forgetting the folder forces a read; otherwise SyncProfile would see the same folder and
    // keep the data of the previous file.
    _profileRoot.reset();
    SyncProfile();
}

void LocalGamesService::SyncProfile() {
    // Without a file name the profile stays purely in memory. Otherwise one read serves until the
    // storage root changes.
    if (!_profileFile || _profileRoot == Storage::Root()) return;
    GamesProfile::Loaded loaded = GamesProfile::Load(*_profileFile);
    // Replaces what was in memory rather than merging with it.
    _profile = std::move(loaded.Profile);
    // Must be set before the save below, because SaveProfile does nothing for a profile that is
    // not writable.
    _profileWritable = loaded.Writable;
    _profileRoot = Storage::Root();
    // What was salvaged from a damaged profile replaces it at once.
    if (loaded.KeptAs) SaveProfile();
}

void LocalGamesService::SaveProfile() {
    if (!_profileFile || !_profileWritable) return;
    // A failed save is only logged: the value stays in memory, and the next improvement writes the
    // whole profile again.
    if (const WriteResult saved = _profile.Save(*_profileFile); !saved) {
        Log::Warning("LocalGamesService: the profile could not be saved: {}", saved.Error);
    }
}

// Answers from memory without syncing. Nullopt means no score yet, which differs from a stored 0.
std::optional<int64_t> LocalGamesService::BestScore(const std::string& leaderboardId) const {
    const auto it = _profile.BestScores.find(leaderboardId);
    return it == _profile.BestScores.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

std::optional<double> LocalGamesService::Progress(const std::string& achievementId) const {
    const auto it = _profile.Progress.find(achievementId);
    return it == _profile.Progress.end() ? std::nullopt : std::optional<double>(it->second);
}

// Merges the other players' scores with the user's best, highest first: 300 and 700 with a best of
// 500 give 700, 500, 300. It does not sync, so LoadScores does that first.
std::vector<LeaderboardScore> LocalGamesService::ScoresOf(const std::string& leaderboardId) const {
    std::vector<int64_t> values;
    if (const auto it = _otherScores.find(leaderboardId); it != _otherScores.end()) values = it->second;
    if (const auto best = BestScore(leaderboardId)) values.push_back(*best);
    std::sort(values.begin(), values.end(), std::greater<>());
    std::vector<LeaderboardScore> scores;
    scores.reserve(values.size());
    for (const int64_t value : values) scores.push_back({leaderboardId, value});
    return scores;
}

}  // namespace engine
