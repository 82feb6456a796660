/*
 * Keeps achievements and best scores in a record that is loaded once at construction and saved
 * after each change. Submissions that change nothing return before the save, so repeating them
 * costs no write.
 */
#include "services/game_services/LocalProfile.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/storage/RecordJson.h"

namespace fc::services {
namespace {

constexpr char kFileName[] = "Profile";

} // namespace

LocalProfile::LocalProfile() {
    LoadRecord(kFileName, record);
}

void LocalProfile::SignIn(std::function<void(bool)> done) {
    mainThread.Post(WhileAlive(this, [this, done = std::move(done)] {
        // Set before the callback, so that done can already read PlayerId.
        playerId = "local";
        done(true);
    }));
}

void LocalProfile::SubmitAchievement(std::string_view achievement) {
    if (HasAchievement(achievement))
        return;
    record.achievements.emplace_back(achievement);
    Save();
}

bool LocalProfile::HasAchievement(std::string_view achievement) const {
    return std::ranges::find(record.achievements, achievement) != record.achievements.end();
}

void LocalProfile::SubmitScore(std::string_view leaderboard, std::int64_t score) {
    // An empty optional compares less than any score, so a first score is stored even if it is 0
    // or negative. With a best of 50, submitting 50 or 40 changes nothing, and 51 replaces it.
    if (BestScore(leaderboard) >= score)
        return;
    record.bestScores[std::string(leaderboard)] = score;
    Save();
}

std::optional<std::int64_t> LocalProfile::BestScore(std::string_view leaderboard) const {
    const auto best = record.bestScores.find(std::string(leaderboard));
    return best != record.bestScores.end() ? std::optional(best->second) : std::nullopt;
}

void LocalProfile::Show(std::string_view templatePath) {
    // Both screens share this reference, so a request for either is ignored while one is open.
    if (!screen)
        screen = Instantiate(templatePath);
}

void LocalProfile::Save() const {
    // A failed save is only logged; the change stays in memory and goes out with the next save.
    if (const SaveResult result = SaveRecord(kFileName, record); !result)
        Log::Error("{}", result.message);
}

} // namespace fc::services
