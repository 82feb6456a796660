// The popups of a drive, in every language and window shape: each opens in the state that brings it, is left by its
// own button and by the back key, and shows no clipped text and no missing letter. The walk opens each over the
// driving HUD as the game does; a first career ride, a stranded car and a repair then bring theirs by themselves.

#include "engine/scene/GameObject.h"
#include "game/career/ClientProfile.h"
#include "game/career/RideResult.h"
#include "game/city/stations/CarService.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"
#include "game/core/GameManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/hud/InGameInterface.h"
#include "game/menus/ClientProfilePopup.h"
#include "game/menus/LevelCompletePopup.h"
#include "play/WalkTest.h"

#include <functional>

namespace fc {
namespace {

/// A ride of some length and a client in a poor mood, so that every figure has a few digits.
constexpr RideResult kSampleRide{
    .money = 1234, .coins = 7, .maxCoins = 10, .xp = 345, .distanceMetres = 5432, .happinessLevel = 2};

class DrivePopupsWalkTest : public WalkTest {
protected:
    // The map scrolls under its pins.
    DrivePopupsWalkTest() { scrolled = {"GasStationPin", "CarWashPin", "ServicePin", "HumanPin"}; }

    static InGameInterface& Hud() {
        InGameInterface* hud = GameObject::FindComponent<InGameInterface>();
        if (!hud)
            throw std::runtime_error("no driving HUD");
        return *hud;
    }

    std::function<void()> OverHud(PopupNames popup, PopupMetadata metaData = {}) {
        return [popup, metaData] { Hud().OpenPopup(popup, metaData); };
    }
    std::function<void()> Clicking(std::string widget) {
        return [this, widget] { Do("click " + widget); };
    }

    /// Opens it, looks (with `look` when given, else once), leaves by its button; opens it again and leaves by the
    /// back key. A popup that is open already is taken as the first opening.
    void Walk(const std::string& name, const std::function<void()>& open, std::string_view leave,
              const std::function<void()>& look = {}) {
        for (const bool byBackKey : {false, true}) {
            if (!IsOpen(name))
                open();
            // Past the opening animations, some of which slide panels in.
            Do(fmt::format("wait {} 30; step 0.3", leave));
            ExpectOpen(name);
            if (byBackKey) {
                PressBack();
            } else {
                look ? look() : ExpectReadableInEveryShape(name);
                Do(fmt::format("click {}", leave));
            }
            // The drive takes input again once the popup has gone.
            Do("wait PauseButton");
            ExpectClosed(name);
        }
        walked.insert(name);
    }

    /// Every kind of client that the card can show.
    void LookAtEveryClient() {
        ClientProfilePopup* card = GameObject::FindComponent<ClientProfilePopup>();
        ASSERT_TRUE(card);
        for (const SocialStatus status : EnumValues<SocialStatus>())
            for (const Personality personality : EnumValues<Personality>()) {
                card->Fill({.clientName = "Maximiliana", .socialStatus = status, .personality = personality});
                ExpectReadableInEveryShape(
                    fmt::format("ClientProfilePopup-{}-{}", EnumName(status), EnumName(personality)));
            }
    }

    /// The result, as a taxi ride and as a ride-hailing ride, which adds the driver's rating.
    void WalkRideResult() {
        GameStatusTracker& status = GameManager::Instance()->GameStatus();
        const GameMode mode = status.GameMode();
        const PopupMetadata ride{{std::string(RideResult::kMetadataName), kSampleRide}};
        for (const GameMode shown : {GameMode::Taxi, GameMode::Uber}) {
            status.SetGameMode(shown);
            Walk("LevelCompletePopup", OverHud(PopupNames::LevelCompletePopup, ride), "ContinueButton",
                 [&] { ExpectReadableInEveryShape("LevelCompletePopup-" + EnumName(shown)); });
        }
        status.SetGameMode(mode);
    }

    /// Framing a picture, taking it, throwing it away and going back to the drive, by the back button and then by
    /// the back key, which is that button's key.
    void WalkScreenshot() {
        for (const bool byBackKey : {false, true}) {
            Do("click PauseButton; click ScreenShotButton; wait TakeScreenshot; step 0.5");
            if (!byBackKey) {
                ExpectReadableInEveryShape("MakeScreenshot");
                Do("click TakeScreenshot; wait DiscardButton 10; step 0.5");
                ExpectReadableInEveryShape("ShareScreenshot");
                Do("click DiscardButton; wait TakeScreenshot; click BackButton");
            } else {
                PressBack();
            }
            Do("wait PauseButton; step 0.5");
            EXPECT_EQ(State()["popups"], Json::array());
            EXPECT_FALSE(Shows("TakeScreenshot"));
        }
        walked.insert("Screenshot");
    }

    /// A free ride in Miami: the HUD and every popup that opens over it.
    void WalkDrive() {
        EnterCity(GameCities::Miami);
        // On the first drive the choice of controls comes by itself.
        Try("wait SteerRight 5");
        Walk("ControlSelectPopup", OverHud(PopupNames::ControlSelectPopup), "CloseButton");
        Do("wait PauseButton 30; step 1");
        ExpectReadableInEveryShape("InGameInterface");
        // While driving the back key is one of the pause button's keys.
        Walk("InGameMenuPopup", Clicking("PauseButton"), "ResumeButton");
        Walk(
            "InGameMenuPopup", [this] { PressBack(); }, "ResumeButton");
        Walk("MapPopup", Clicking("MapBG"), "CloseButton");
        Walk("TutorialTaxiPopup", OverHud(PopupNames::TutorialTaxiPopup), "ClosePopup");
        Walk("TutorialUberPopup", OverHud(PopupNames::TutorialUberPopup), "ClosePopup");
        Walk("ClientProfilePopup", OverHud(PopupNames::ClientProfilePopup), "ClosePopup",
             [this] { LookAtEveryClient(); });
        Walk("RejectCarPopup", OverHud(PopupNames::RejectCarPopup), "ClosePopup");
        WalkRideResult();
        // At a bay, which asks the HUD for its popup.
        Walk("RefillPopup", GasStation::TriggerFuelNeededEvent, "CloseButton");
        Walk("RepairPopup", CarService::TriggerServiceNeededEvent, "CloseButton");
        Walk("CleanPopup", CarWash::TriggerCarWashNeededEvent, "CloseButton");
        WalkScreenshot();
        Do("click PauseButton; click GarageButton");
        AtTitle();
    }
};

TEST_F(DrivePopupsWalkTest, EveryPopupOfADriveReadsInEveryLanguageAndWindowShape) {
    StartInEveryShape();
    AtTitle();
    for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
        SetLanguage(each);
        WalkDrive();
    }
    for (const char* mustWalk : {"InGameMenuPopup", "MapPopup", "ControlSelectPopup", "TutorialTaxiPopup",
                                 "TutorialUberPopup", "ClientProfilePopup", "RejectCarPopup", "LevelCompletePopup",
                                 "RefillPopup", "RepairPopup", "CleanPopup", "Screenshot"})
        EXPECT_TRUE(walked.contains(mustWalk)) << mustWalk;
    EXPECT_EQ(State()["faults"], 0);
    EXPECT_EQ(State()["missing"], Json::array());
}

TEST_F(DrivePopupsWalkTest, AnOnlineDriveReadsInEveryLanguageAndThePauseMenuLeavesItsRoom) {
    UsePrivateRoomServer();
    StartInEveryShape();
    AtTitle();
    Do("click MultiplayerButton");
    AwaitOnline("CreateRoom");
    Do("click CreateRoom");
    AwaitOnline("SteerLeft");
    Do("click SteerLeft; wait PauseButton 30");
    ASSERT_FALSE(State()["room"].is_null());
    Do("click PauseButton; click GarageButton");
    AwaitOnline("CreateRoom");
    EXPECT_TRUE(State()["room"].is_null()) << "still in the room that was left";
    // So another room can be made at once: a private one, whose HUD offers to share it, with the chat open and shut.
    for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
        SetLanguage(each);
        Do("click CreatePrivate");
        AwaitOnline("ShareRoomButton");
        Do("step 0.5");
        EXPECT_FALSE(State()["room"].is_null());
        ExpectReadableInEveryShape("InGameInterface-Online");
        Do("click ChatButton; wait ChatField; step 0.3");
        ExpectReadableInEveryShape("InGameInterface-Chat");
        Do("click ChatButton; step 0.3; click PauseButton; click GarageButton");
        AwaitOnline("CreateRoom");
        EXPECT_TRUE(State()["room"].is_null());
    }
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(DrivePopupsWalkTest, ARepairTurnsTheHourUnderTheLightingPopup) {
    StartInEveryShape();
    Do(R"(write Cars {"selectedCar":16,"selectedLimousine":73,"ownedCars":[{"name":16,"selectedWheel":6,)"
       R"("damage":0.5,"fuel":1,"clean":0}]})");
    AtTitle();
    EnterCity(GameCities::Miami);
    Try("wait SteerLeft 5") && Try("click SteerLeft");
    Do("wait PauseButton 30");
    const Json before = State();
    // At a service bay: the repair takes hours, which the lighting popup covers while the city changes.
    CarService::TriggerServiceNeededEvent();
    Do("wait BuyButton; step 0.3; click BuyButton");
    for (int i = 0; i < 60 && !IsOpen("LightMapSwitchPopup"); ++i)
        Do("step 0.05");
    ExpectOpen("LightMapSwitchPopup");
    ExpectReadableInEveryShape("LightMapSwitchPopup");
    // It goes by itself; the back key meanwhile changes nothing.
    PressBack();
    Do("wait PauseButton 10; step 0.5");
    walked.insert("LightMapSwitchPopup");
    const Json after = State();
    EXPECT_EQ(after["popups"], Json::array());
    EXPECT_NE(after["level"]["time_of_day"], before["level"]["time_of_day"]);
    EXPECT_EQ(after["car"]["damage"], 0);
    EXPECT_EQ(after["faults"], 0);
}

class CareerRideWalkTest : public DrivePopupsWalkTest {
protected:
    std::string RideState() {
        const Json ride = State()["ride"];
        return ride.is_null() ? std::string() : ride.value("state", std::string());
    }

    /// Drives about until a client has sat down and his card is up. A VIP may refuse the taxi first, which the
    /// player reads and puts away with the back key.
    void FetchAClient() {
        for (int tries = 0; tries < 40 && !IsOpen("ClientProfilePopup"); ++tries) {
            if (IsOpen("RejectCarPopup")) {
                Do("wait ClosePopup; step 0.3");
                ExpectReadableInEveryShape("RejectCarPopup-Refused");
                PressBack();
                Do("wait PauseButton");
                walked.insert("RejectCarPopup");
                continue;
            }
            if (!RideState().starts_with("Search")) {
                Do("step 1");
                continue;
            }
            const Json ride = State()["ride"];
            if (ride.value("waiting", 0) == 0 || !driver->Execute("autopilot client 200")["ok"])
                Do("autopilot roam 2");
            else
                Do("key S down; step 2; key S up");
        }
        ASSERT_TRUE(IsOpen("ClientProfilePopup")) << State().dump();
    }
};

TEST_F(CareerRideWalkTest, OpensItsPopupsByItselfAndEachLeavesByTheBackKey) {
    StartInEveryShape();
    EnterCareer(GameCities::Miami, GameMode::Taxi);
    // The first career drive: the choice of controls, then the taxi's tips.
    Do("wait SteerLeft; click SteerLeft; wait ClosePopup 10; step 0.3");
    ExpectOpen("TutorialTaxiPopup");
    PressBack();
    Do("wait PauseButton");
    ExpectClosed("TutorialTaxiPopup");

    FetchAClient();
    Do("wait ClosePopup; step 0.3");
    ExpectReadableInEveryShape("ClientProfilePopup-Boarded");
    PressBack();
    Do("wait PauseButton; step 1");
    EXPECT_EQ(RideState(), "Driving") << "the ride's clock runs once the card has gone";

    // On the way, a station on the map asks before it takes the place of the destination; no keeps the ride.
    for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
        SetLanguage(each);
        Do("click MapBG; wait CloseButton; step 0.3");
        Do("click GasStationPin; wait NoButton; step 0.3");
        ExpectReadableInEveryShape("MapPopup-Question");
        // Each way out of the question keeps the ride: its button, then the back key.
        Do(each == SuportedLanguages::EN ? "click NoButton" : "key Escape down; key Escape up");
        Do("step 0.3; wait CloseButton");
        EXPECT_FALSE(Shows("NoButton"));
        Do("click CloseButton; wait PauseButton");
        EXPECT_EQ(RideState(), "Driving");
    }
    SetLanguage(SuportedLanguages::EN);

    // At the destination the result comes up; it is credited once, however often the back key is pressed.
    for (int tries = 0; tries < 8 && !IsOpen("LevelCompletePopup"); ++tries)
        driver->Execute("autopilot destination 400");
    for (int i = 0; i < 30 && !IsOpen("LevelCompletePopup"); ++i)
        Do("step 1");
    Do("wait ContinueButton; step 0.3");
    ExpectReadableInEveryShape("LevelCompletePopup-Earned");
    const int prize = GameObject::FindComponent<LevelCompletePopup>()->MissionPrize();
    const int money = State()["money"];
    EXPECT_GT(prize, 0);
    PressBack();
    PressBack();
    Do("wait PauseButton; step 1");
    ExpectClosed("LevelCompletePopup");
    EXPECT_EQ(State()["money"].get<int>(), money + prize);
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(CareerRideWalkTest, TheRideHailingTipsComeOnTheFirstSuchDrive) {
    StartInEveryShape();
    EnterCareer(GameCities::Miami, GameMode::Uber);
    Do("wait SteerLeft; click SteerLeft; wait ClosePopup 10; step 0.3");
    ExpectOpen("TutorialUberPopup");
    Do("click ClosePopup; wait PauseButton");
    ExpectClosed("TutorialUberPopup");
    // Once seen, it does not come again.
    Do("click PauseButton; click GarageButton");
    EnterCareer(GameCities::Miami, GameMode::Uber);
    Do("wait PauseButton 30; step 2");
    EXPECT_EQ(State()["popups"], Json::array());
}

/// A car that has run dry or broken down on the road: the watcher asks for the station's popup by itself, which then
/// says so in red and leaves for the garage when it is closed unbought.
struct Stranding {
    const char* popup;
    float fuel, damage;
    const char* kept; ///< The consumable that the garage keeps a little of.
    float keptAmount;
};
constexpr Stranding kStrandings[] = {
    {"RefillPopup", 0, 0, "fuel", 0.05f},
    {"RepairPopup", 1, 1, "damage", 0.95f},
};

class StrandedWalkTest : public DrivePopupsWalkTest, public testing::WithParamInterface<Stranding> {
protected:
    /// A fresh start with the car as it was left, in that language, into Miami, where the watcher asks at once.
    void DriveStranded(SuportedLanguages inLanguage) {
        StartInEveryShape();
        const Stranding& stranding = GetParam();
        Do(fmt::format(R"(write Cars {{"selectedCar":16,"selectedLimousine":73,"ownedCars":[{{"name":16,)"
                       R"("selectedWheel":6,"damage":{},"fuel":{},"clean":0}}]}})",
                       stranding.damage, stranding.fuel));
        AtTitle();
        SetLanguage(inLanguage);
        EnterCity(GameCities::Miami);
        Do("wait CloseButton 10; step 0.3");
        ExpectOpen(stranding.popup);
    }

    float KeptAfterwards() {
        AtTitle();
        return Do("read Cars")["record"]["ownedCars"][0][GetParam().kept].get<float>();
    }
};

TEST_P(StrandedWalkTest, ReadsInEveryLanguageAndLeavesForTheGarage) {
    const Stranding& stranding = GetParam();
    for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
        DriveStranded(each);
        ExpectReadableInEveryShape(std::string(stranding.popup) + "-Stranded");
        // Unbought, the car goes home with a little of what it lacked, by the button or by the back key.
        if (ToInt(each) % 2 == 0)
            Do("click CloseButton");
        else
            PressBack();
        EXPECT_NEAR(KeptAfterwards(), stranding.keptAmount, 1e-3f) << language;
    }
    EXPECT_EQ(State()["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Stations, StrandedWalkTest, testing::ValuesIn(kStrandings),
                         [](const auto& info) { return std::string(info.param.popup); });

} // namespace
} // namespace fc
