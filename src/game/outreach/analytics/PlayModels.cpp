/*
 * Builds the parameters for entering a city and for the start and end of a ride. The constructors
 * only store what they are given, and GetFirebaseParameters pairs it with the key names. The
 * start's parameters are used twice, since FirebaseManager puts them in front of the end's.
 */
#include "game/outreach/analytics/PlayModels.h"

#include "game/outreach/analytics/FirebaseParamterNames.h"

#include <cmath>
#include <fmt/format.h>

namespace fc {

using namespace FirebaseParamterNames;

// All six arguments have the same type, so a swapped pair still compiles and is reported under the
// wrong keys.
FirebaseLevelEnteredModel::FirebaseLevelEnteredModel(std::string_view gameMode, std::string_view gameplayMode,
                                                     std::string_view car, std::string_view map,
                                                     std::string_view timeOfDay, std::string_view multiplayerMode)
    : gameMode(gameMode), gameplayMode(gameplayMode), car(car), map(map), timeOfDay(timeOfDay),
      multiplayerMode(multiplayerMode) {}

services::EventParameters FirebaseLevelEnteredModel::GetFirebaseParameters() const {
    services::EventParameters parameters{
        {GAME_MODE, gameMode}, {GAMEPLAY_MODE, gameplayMode}, {CAR_NAME, car}, {MAP, map}, {TIME_OF_DAY, timeOfDay}};
    // Without a multiplayer mode the key is left out altogether, rather than sent with an empty
    // value.
    if (!multiplayerMode.empty())
        parameters.push_back({MULTIPLAYER_MODE, multiplayerMode});
    return parameters;
}

FirebaseMissionStart::FirebaseMissionStart(std::string_view levelName, std::string_view position,
                                           std::string_view carName, std::string_view gameMode)
    : levelName(levelName), position(position), carName(carName), gameMode(gameMode) {}

services::EventParameters FirebaseMissionStart::GetFirebaseParameters() const {
    return {{LEVEL_NAME, levelName}, {POSITION, position}, {CAR_NAME, carName}, {GAME_MODE, gameMode}};
}

// With the default rounding mode, (12.5, -0.4, -3.2) gives "12,0,-3": 12.5 goes to the even 12,
// and -0.4 rounds to -0, which loses its sign in the cast to long.
std::string FirebaseMissionStart::Position(Vec3 point) {
    // Whole numbers, so that a coordinate just below zero reads 0 and not -0.
    const auto whole = [](float coordinate) { return static_cast<long>(std::nearbyint(coordinate)); };
    return fmt::format("{},{},{}", whole(point.x), whole(point.y), whole(point.z));
}

FirebaseMissionEnd::FirebaseMissionEnd(int success, int canceled, float xpEarned)
    : success(success), canceled(canceled), xpEarned(xpEarned) {}

services::EventParameters FirebaseMissionEnd::GetFirebaseParameters() const {
    return {{SUCCESS, success}, {CANCELED, canceled}, {XP_EARNED, xpEarned}};
}

} // namespace fc
