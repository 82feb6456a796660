/*
 * Declares a player profile held in memory as one record and mirrored to disk. Queries answer
 * straight from the record, while sign-in answers through the main thread queue. The two screen
 * requests differ only in the template they pass on.
 */
#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/storage/Record.h"
#include "services/game_services/GameServices.h"

#include <map>
#include <vector>

namespace fc {
class GameObject;
}

namespace fc::services {

/// A profile in the data folder, to which signing in always succeeds. Its screens are the templates
/// "Profile/Achievements" and "Profile/Leaderboards".
class LocalProfile final : public GameServices, public Tracked {
public:
    struct Record {
        // Names in the order they were earned, each at most once as far as SubmitAchievement adds
        // them.
        std::vector<std::string> achievements;
        // The highest score submitted, by leaderboard name; a leaderboard without a score has no
        // entry.
        std::map<std::string, std::int64_t> bestScores;
    };

    LocalProfile();

    void SignIn(std::function<void(bool success)> done) override;
    std::optional<std::string> PlayerId() const override { return playerId; }

    void SubmitAchievement(std::string_view achievement) override;
    bool HasAchievement(std::string_view achievement) const override;
    void SubmitScore(std::string_view leaderboard, std::int64_t score) override;
    std::optional<std::int64_t> BestScore(std::string_view leaderboard) const override;

    void ShowAchievements() override { Show("Profile/Achievements"); }
    void ShowLeaderboards() override { Show("Profile/Leaderboards"); }

private:
    void Show(std::string_view templatePath);
    void Save() const;

    Record record;
    // Not part of the record, so it is empty at the start of each run until a sign-in completes.
    std::optional<std::string> playerId;
    Ref<GameObject> screen;
    MainThreadQueue mainThread;
};
FC_RECORD(LocalProfile::Record, achievements, bestScores)

} // namespace fc::services
