/*
 * Declares the models for play events, which keep their own copies of the texts they are given, so
 * they can outlive the caller's strings. That matters most for the start of a ride, which is
 * needed again when the ride ends.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/outreach/analytics/IFirebaseModel.h"

// Entering a city, and the start and end of a ride.

namespace fc {

class FirebaseLevelEnteredModel final : public IFirebaseModel {
public:
    FirebaseLevelEnteredModel(std::string_view gameMode, std::string_view gameplayMode, std::string_view car,
                              std::string_view map, std::string_view timeOfDay, std::string_view multiplayerMode);
    services::EventParameters GetFirebaseParameters() const override;

private:
    std::string gameMode;
    std::string gameplayMode;
    std::string car;
    std::string map;
    std::string timeOfDay;
    // Empty means that there is none, and the event then has no such parameter.
    std::string multiplayerMode;
};

class FirebaseMissionStart final : public IFirebaseModel {
public:
    FirebaseMissionStart(std::string_view levelName, std::string_view position, std::string_view carName,
                         std::string_view gameMode);
    services::EventParameters GetFirebaseParameters() const override;

    /// The point as whole numbers, halves to even, such as "12,0,-3".
    static std::string Position(Vec3 point);

private:
    std::string levelName;
    // Sent as it is given; Position makes the text from a point.
    std::string position;
    std::string carName;
    std::string gameMode;
};

// Holds only the result. FirebaseManager::SendMissionEndedEvent adds the level, position, car and
// mode from the matching start.
class FirebaseMissionEnd final : public IFirebaseModel {
public:
    FirebaseMissionEnd(int success, int canceled, float xpEarned);
    services::EventParameters GetFirebaseParameters() const override;

private:
    int success;
    int canceled;
    float xpEarned;
};

} // namespace fc
