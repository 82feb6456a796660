#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fc::services {

/// The player's profile: sign-in, achievements and leaderboards. Both go by the names of the game's enumerations.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// `done` runs on the main thread in a later frame.
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    /// Empty until a sign-in has succeeded.
    virtual std::optional<std::string> PlayerId() const = 0;

    virtual void SubmitAchievement(std::string_view achievement) = 0;
    virtual bool HasAchievement(std::string_view achievement) const = 0;
    /// A leaderboard keeps the highest score submitted to it.
    virtual void SubmitScore(std::string_view leaderboard, std::int64_t score) = 0;
    virtual std::optional<std::int64_t> BestScore(std::string_view leaderboard) const = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

} // namespace fc::services
