/*
 * Starts the game and owns its long-lived services. Those that are components are fetched through
 * `Provide`, while the notification and company managers are plain objects held by unique
 * pointers. `Start` fixes the order: saved status first, then settings, sound, cars and
 * challenges, with the first content put off by a second. After that a routine keeps adding to the
 * play time, and the focus and quit handlers pass the pending reminders on to the notification
 * service.
 */
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/career/ChallengesManager.h"
#include "game/career/DailyRewardManager.h"
#include "game/career/NotificationManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameLayers.h"
#include "game/core/input/UserInputManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/sound/AllSounds.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/CityProperties.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/TimeManagerWrapper.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/AnalyticsManager.h"
#include "game/outreach/CrossPromo.h"
#include "game/outreach/FirebaseManager.h"
#include "services/Services.h"

namespace fc {
namespace {

constexpr int kTargetFramesPerSecond = 60;
constexpr float kFirstContentDelaySeconds = 1;
constexpr float kPlayTimeIntervalSeconds = 10;

// Firebase login hangs on the game services' sign-in: after a failure it is not tried here and
// only the log line remains.
void LoginResult(bool success) {
    if (success)
        FirebaseManager::LoginToFirebase();
    Log::Info("Login success: {}", success ? "True" : "False");
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

template <class Service>
Service& GameManager::Provide(Ref<Service>& slot) {
    // `GetOrAddComponent` takes up a component that the scene has already put on the root, so a
    // service is not doubled.
    if (!slot)
        slot = Owner().GetOrAddComponent<Service>();
    return *slot;
}

GameStatusTracker& GameManager::GameStatus() {
    return Provide(gameStatus);
}

AssetsLoaderManager& GameManager::AssetsLoader() {
    return Provide(assetsLoader);
}

SoundLoaderManager& GameManager::SoundLoader() {
    return Provide(soundLoader);
}

SettingsManager& GameManager::SettingsManager() {
    return Provide(settingsManager);
}

TimeManagerWrapper& GameManager::TimeManagerWrapper() {
    return Provide(timeManagerWrapper);
}

AnalyticsManager& GameManager::Analytics() {
    return Provide(analyticsManager);
}

ChallengesManager& GameManager::ChallengesManager() {
    return Provide(challengesManager);
}

DailyRewardManager& GameManager::DailyRewardManager() {
    return Provide(dailyRewardManager);
}

NotificationManager& GameManager::NotificationManager() {
    // The `fc::` is needed because inside the class the bare name means this method, not the type.
    if (!notificationManager)
        notificationManager = std::make_unique<fc::NotificationManager>();
    return *notificationManager;
}

CompanyManager& GameManager::CompanyManager() {
    if (!companyManager)
        companyManager = std::make_unique<fc::CompanyManager>();
    return *companyManager;
}

AllSounds* GameManager::AllGameSounds() const {
    return Owner().GetComponent<AllSounds>();
}

GameObject* GameManager::ListenerHolder() const {
    return Owner().FindChild("AudioListener");
}

void GameManager::Start() {
    FirebaseManager::Initialize();
    DontDestroyOnLoad(Owner());
    Engine::SetTargetFrameRate(kTargetFramesPerSecond);
    GameLayers::ApplyCollisionMatrix();
    Owner().AddComponent<UserInputManager>();

    GameStatusTracker& status = GameStatus();
    // The counters build on saved values, so the load has to come first, and `UnlockFreeCities`
    // writes into the loaded status too.
    status.LoadGameStatus();
    status.SetSessionCount(status.SessionCount() + 1);
    UnlockFreeCities();

    AdsManager::Initialize();
    CrossPromo::Instance()->Initialize();
    services::Get().gameServices->SignIn(LoginResult);

    // Comes before the sound manager, whose starting volume is read from the settings.
    SettingsManager().Init();
    SoundLoader().InitializeSoundManager(SettingsManager().SoundVolume());
    Invoke("LoadGraphics", kFirstContentDelaySeconds, [this] { LoadGraphics(); });
    status.SetNumberOfGameEntries(status.NumberOfGameEntries() + 1);
    CarDealer::InitializecarDealer();
    CarUpgradesManager::Initialize();
    // Its lifetime goals count the owned cars, so it comes after the car dealer.
    ChallengesManager().Initialize();
    StartRoutine(CountPlayTime());
    services::Get().notifications->Initialize();
    notificationManager = std::make_unique<fc::NotificationManager>();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        SendPendingNotifications();
    } else if (notificationManager) {
        services::Get().notifications->Initialize();
        notificationManager->SessionNotification = services::Get().notifications->OpenedFromId();
    }
}

void GameManager::SendPendingNotifications() const {
    if (!notificationManager)
        return;
    // One reading of the clock serves both the test and the delay, so no delay is zero or
    // negative. At 17:30 a reminder for 18:00 is set 30 minutes ahead and one for 17:00 is
    // skipped.
    const DateTime now = WallClock::Now();
    for (const auto& [id, notification] : notificationManager->PendingNotifications()) {
        if (notification.Time <= now)
            continue;
        // The desktop replaces what it holds under the same id, so leaving twice shows each reminder once.
        services::Get().notifications->Schedule({id, notification.Title, notification.Message},
                                                notification.Time - now);
        Log::Info("SEND NOTFICATION {} IN {} time", notification.Title, notification.Time.ToText());
    }
}

void GameManager::OnApplicationQuit() {
    // A window that closes, or a game that the system ends, has not lost the focus first as on a phone: what that
    // would have saved is saved now. Before the start there is nothing to save.
    if (notificationManager) {
        // Goes before the save, so that the time since the routine's last update, about ten
        // seconds at most, is written as well.
        AddPlayTime();
        SendPendingNotifications();
        GameStatus().SaveGameStatus(false);
    }
    FirebaseManager::SendExitEvent();
}

void GameManager::UnlockFreeCities() {
    // Done at every start, so an older save also gets a city whose unlock level is 0.
    for (const GameCities city : EnumValues<GameCities>())
        if (CityProperties::GetCityUnlockLevel(city) == 0)
            GameStatus().UnlockLevel(city);
}

// Runs one second after `Start`. A scene opened directly waits another second, two in all, before
// the loaded event tells its listeners that the screen is there.
void GameManager::LoadGraphics() {
    if (!showTitleScreen) {
        Log::Info("NOT FIRST SCENE");
        Invoke("StartFromAnotherScene", kFirstContentDelaySeconds, [this] { StartFromAnotherScene(); });
    } else if (runGameFromStart) {
        AssetsLoader().Load(EnumName(SceneNames::Garage), EnumName(GUIInterfaceNames::TitleScreenInterface),
                            InterfaceLoadingType::UseLoadingScreen, "IntroBg");
    } else {
        Log::Info("LOADING: {}", whatToLoad);
        // A popup needs its own overload, because the general one returns at once for
        // `LoadingType::Popup`.
        if (typeToLoad == LoadingType::Popup)
            AssetsLoader().Load(whatToLoad, nullptr);
        else
            AssetsLoader().Load(whatToLoad, typeToLoad, InterfaceLoadingType::UseLoadingScreen, false);
    }
}

void GameManager::StartFromAnotherScene() {
    Log::Info("LEVEL MANAGER");
    AssetsLoaderManager::TriggerInterfaceWasLoadedEvent();
}

Routine GameManager::CountPlayTime() {
    while (true) {
        co_await Seconds{kPlayTimeIntervalSeconds};
        AddPlayTime();
    }
}

void GameManager::AddPlayTime() {
    // Adds only the span since the last call, so the routine and the quit handler never count a
    // second twice: with calls at 20, 30 and 34 seconds the last two add 10 and 4. The first call
    // counts from 0, the application's start.
    const auto now = static_cast<float>(Time::UnscaledNow());
    GameStatus().SetPlayTime(GameStatus().PlayTime() + (now - sessionTime));
    sessionTime = now;
}

} // namespace fc
