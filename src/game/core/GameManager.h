#pragma once

#include "game/career/NotificationManager.h"
#include "game/core/screens/ScreenNames.h"
#include "game/core/util/Singleton.h"

#include <memory>

namespace fc {

class AllSounds;
class AnalyticsManager;
class AssetsLoaderManager;
class ChallengesManager;
class CompanyManager;
class DailyRewardManager;
class GameStatusTracker;
class SettingsManager;
class SoundLoaderManager;
class TimeManagerWrapper;

/// The root of the running game. It runs the start sequence, survives every scene load, and hands out the long-lived
/// services, each made on first use: `GameManager::Instance()->GameStatus()`.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr std::string_view gameVersion = "1.2.11";

    /// Cleared for a root object in a scene that is opened directly and has its screen already.
    bool showTitleScreen = false;
    /// With `showTitleScreen`: open the title screen rather than `whatToLoad`.
    bool runGameFromStart = true;
    LoadingType typeToLoad = LoadingType::Scene;
    std::string whatToLoad;

    GameManager();
    ~GameManager() override;

    GameStatusTracker& GameStatus();
    AssetsLoaderManager& AssetsLoader();
    SoundLoaderManager& SoundLoader();
    fc::SettingsManager& SettingsManager();
    fc::TimeManagerWrapper& TimeManagerWrapper();
    AnalyticsManager& Analytics();
    fc::ChallengesManager& ChallengesManager();
    fc::DailyRewardManager& DailyRewardManager();
    /// The taxi company, made on first use.
    fc::CompanyManager& CompanyManager();
    /// The reminders to hand to the desktop when the player leaves.
    fc::NotificationManager& NotificationManager();

    /// Supplied by the scene; null if it has none.
    AllSounds* AllGameSounds() const;
    /// The child "AudioListener", which the cameras move about; null if the scene has none.
    GameObject* ListenerHolder() const;

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    /// What losing focus does, for scene content to call: the two are one.
    void SendPendingNotifications() const;
    void ApplicationLostFocus() const { SendPendingNotifications(); }

private:
    /// The service in `slot`, added to the root object if it is not there.
    template <class Service>
    Service& Provide(Ref<Service>& slot);

    void UnlockFreeCities();
    void LoadGraphics();
    void StartFromAnotherScene();
    Routine CountPlayTime();

    Ref<GameStatusTracker> gameStatus;
    Ref<AssetsLoaderManager> assetsLoader;
    Ref<SoundLoaderManager> soundLoader;
    Ref<fc::SettingsManager> settingsManager;
    Ref<fc::TimeManagerWrapper> timeManagerWrapper;
    Ref<AnalyticsManager> analyticsManager;
    Ref<fc::ChallengesManager> challengesManager;
    Ref<fc::DailyRewardManager> dailyRewardManager;
    std::unique_ptr<fc::NotificationManager> notificationManager;
    std::unique_ptr<fc::CompanyManager> companyManager;
    /// Real seconds since the application started, at the last play-time update.
    float sessionTime = 0;
};

} // namespace fc
