#pragma once

#include "engine/core/Event.h"
#include "game/outreach/FirebaseRemoteConfigsValues.h"
#include "game/outreach/RemoteRecords.h"
#include "game/outreach/analytics/IFirebaseModel.h"

#include <optional>
#include <span>
#include <utility>

namespace fc {

class FirebaseMissionEnd;
class FirebaseMissionStart;
class FirebaseLevelEnteredModel;

/// The game's side of the remote configuration and of the analytics service.
class FirebaseManager {
public:
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    /// Starts the one fetch of this run and returns at once.
    static void Initialize();

    // The defaults, and no remote rows, until the service has answered: read them at each use.
    static const FirebaseRemoteConfigsValues& RemoteConfigsValues();
    static std::span<const RemoteCarData> RemoteCarsData();
    static std::span<const RemoteDailyRewardData> RewardDailyRewardData();
    static std::span<const fc::RemoteDiscountsData> RemoteDiscountsData();
    static std::span<const fc::RemoteInterstitialOdds> RemoteInterstitialOdds();

    // The models are in analytics/: SinkModels.h, SourceModels.h and PlayModels.h.
    static void SendSinkEvent(const IFirebaseModel& model);
    static void SendSourceEvent(const IFirebaseModel& model);
    static void SendMissionStartedEvent(const FirebaseMissionStart& start);
    /// Sends nothing without the ride's start.
    static void SendMissionEndedEvent(const FirebaseMissionStart* start, const FirebaseMissionEnd& end);
    static void SendGameplayStartEvent(const FirebaseLevelEnteredModel& model);
    /// Reports the `FirebaseSessionInformation`.
    static void SendExitEvent();
    static void SendCustomEvent(std::string_view name, const IFirebaseModel& model);
    static void SendCustomEvent(std::string_view name, const TextParameters& parameters = {});

    /// Signs in with the player's profile, as soon as the service is up.
    static void LoginToFirebase();
    static bool IsAuthenticated() { return User().has_value(); }
    static const std::optional<std::string>& User();

    /// Raised once, when the service is up.
    static inline Event<> OnFirebaseInitialized;
};

} // namespace fc
