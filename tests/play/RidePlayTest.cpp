// Career rides played through: clicks on the screens and the autopilot at the wheel.

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/level/LevelManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/Car.h"
#include "play/PlayTest.h"
#include "support/EnvNumber.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <set>

namespace fc {
namespace {

/// How many rides in a row each city is driven: three by default, twenty for the full run.
int RidesPerCity() {
    return std::max(1, static_cast<int>(EnvNumber("FARECREST_RIDES", 3)));
}

class RidePlayTest : public PlayTest {
protected:
    static constexpr float kRefuelBelow = 0.2f;

    void LeaveForTheTitle() {
        Do("step 1; click PauseButton; click GarageButton");
        AtTitle();
    }

    Json Ride() {
        const Json state = State();
        return state["ride"];
    }
    std::string RideState() {
        const Json ride = Ride();
        return ride.is_null() ? std::string() : ride.value("state", std::string());
    }
    bool Searching() { return RideState().starts_with("Search"); }
    int Waiting() {
        const Json ride = Ride();
        return ride.is_null() ? 0 : ride.value("waiting", 0);
    }
    std::vector<std::string> Popups() {
        const Json state = State();
        return state["popups"].get<std::vector<std::string>>();
    }
    bool PopupOpen(std::string_view name) { return std::ranges::count(Popups(), name) > 0; }

    /// As a player does: each has a way out, and at a station he pays.
    void CloseThePopups() {
        for (int tries = 0; tries < 6 && !Popups().empty(); ++tries) {
            for (const char* name : {"BuyButton", "ContinueButton", "CloseButton", "ClosePopup", "SteerLeft"})
                if (Try(fmt::format("click {}", name)))
                    break;
            Do("step 1");
        }
    }

    /// As a driver waits for his client: the autopilot lets go of the pedals at the goal, and a car in drive creeps.
    void HoldTheBrake() { Do("key S down; step 2; key S up"); }

    /// The body is held, as while a client boards or gets out.
    static bool HeldStill() {
        const LevelManager* level = LevelManager::Instance();
        const Rigidbody* body = level ? level->playerCar->GetCarTransform().GetComponent<Rigidbody>() : nullptr;
        return body && body->IsKinematic();
    }

    struct RideFigures {
        bool finished = false;
        int refusals = 0, fetches = 0, drives = 0, calls = 0, refills = 0, recoveries = 0;
        /// As the meter showed it at the end.
        int fare = 0;
        std::vector<std::string> stuckPopups;
        /// What the autopilot said last, for a ride that did not finish.
        Json lastDrive;
    };

    /// An autopilot command whose backing out is counted.
    bool Drive(std::string_view command, RideFigures& figures) {
        const Json answer = driver->Execute(command);
        figures.recoveries += answer.value("recoveries", 0);
        figures.lastDrive = answer;
        return answer["ok"];
    }

    /// Drives to the clients who wait, and stops beside one, until one of them walks to the car.
    void FetchAClient(RideFigures& figures) {
        for (int tries = 0; tries < 60 && Searching(); ++tries) {
            if (PopupOpen("RejectCarPopup")) {
                ++figures.refusals;
                Do("click ClosePopup; step 1");
                continue;
            }
            if (!Popups().empty())
                CloseThePopups();
            // A ride-hailing client calls; the player takes him.
            if (Try("click AcceptClient"))
                ++figures.calls;
            if (Waiting() == 0) {
                Drive("autopilot roam 2", figures);
                continue;
            }
            ++figures.fetches;
            if (!Drive("autopilot client 120", figures))
                Drive("autopilot roam 2", figures);
            else
                HoldTheBrake();
            Do("step 1");
        }
    }

    /// One ride, from looking for a client to the result, as a player with the autopilot does it.
    RideFigures RideOnce() {
        RideFigures figures;
        // Between rides the tank is filled before it runs dry; a client on the way may have him stop short.
        for (int tries = 0; tries < 4 && Searching() && State()["car"]["fuel"].get<float>() < kRefuelBelow; ++tries) {
            Drive("autopilot gas 400", figures);
            Do("step 2");
            figures.refusals += PopupOpen("RejectCarPopup");
            CloseThePopups();
            ++figures.refills;
        }
        // A client who turns the car down, or is lost on his way to it, sends him looking again.
        for (int attempt = 0; attempt < 4 && RideState() != "Driving"; ++attempt) {
            FetchAClient(figures);
            // He walks to the car and gets in; his card opens. A pump's offer or a refused car may come first.
            for (int i = 0; i < 60 && !PopupOpen("ClientProfilePopup") && !Searching(); ++i) {
                if (!Popups().empty())
                    CloseThePopups();
                Do("step 1");
            }
            figures.refusals += PopupOpen("RejectCarPopup");
            CloseThePopups();
        }
        const bool rode = RideState() == "Driving";
        for (int tries = 0; tries < 8 && RideState() == "Driving"; ++tries) {
            ++figures.drives;
            Drive("autopilot destination 400", figures);
            Do("step 1");
            // A pump or a wash on the way offers its service, the hour may change: he answers and drives on.
            if (!Popups().empty())
                CloseThePopups();
        }
        for (int i = 0; i < 30 && !Searching(); ++i)
            Do("step 1");
        figures.finished = rode && Searching();
        figures.fare = Ride().value("fare", 0);
        CloseThePopups();
        figures.stuckPopups = Popups();
        return figures;
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("FARECREST_PICTURES"))
            Do(fmt::format("shot {}/{}.png", folder, name));
    }
};

TEST_F(RidePlayTest, AFirstCareerRideIsPaidAndKept) {
    // A fresh profile: the garage, Miami at midday, then the first drive's choice of controls and the taxi tips.
    EnterCareer(GameCities::Miami, GameMode::Taxi);
    Do("wait SteerLeft; click SteerLeft");
    ASSERT_TRUE(Try("wait ClosePopup 10")) << State()["popups"];
    Shot("ride-0-tips");
    Do("click ClosePopup; step 1");
    EXPECT_TRUE(Popups().empty()) << State()["popups"];
    const Json before = State();

    // Drive about until somebody waves, and look at his marker from the road.
    for (int tries = 0; tries < 30 && Waiting() == 0; ++tries)
        Do("autopilot roam 1");
    ASSERT_GT(Waiting(), 0);
    Shot("ride-1-client-waits");
    for (int tries = 0; tries < 30 && !PopupOpen("ClientProfilePopup"); ++tries) {
        // A VIP will not ride in a taxi: the player reads why and looks for another client.
        if (PopupOpen("RejectCarPopup")) {
            Do("step 1");
            Shot("ride-2-refused");
            Do("click ClosePopup; step 1");
        }
        if (!Searching()) {
            Do("step 1");
            continue;
        }
        // With nobody in reach of the lanes, drive on and look again.
        if (Waiting() == 0 || !driver->Execute("autopilot client 200")["ok"])
            Do("autopilot roam 2");
        else
            HoldTheBrake();
        if (!Searching())
            Shot("ride-2-boarding");
    }
    ASSERT_TRUE(PopupOpen("ClientProfilePopup")) << State().dump();
    Do("step 1");
    Shot("ride-3-card");
    Do("click CloseButton; step 2");
    ASSERT_EQ(RideState(), "Driving");
    const Json ride = Ride();
    Shot("ride-4-driving");
    // The map shows the way and the destination; the player closes it and drives on.
    Do("click MapBG; wait CloseButton; step 1");
    Shot("ride-4-map");
    Do("click CloseButton; step 1");
    EXPECT_TRUE(Popups().empty());
    Try("autopilot destination 25");
    Shot("ride-5-on-the-way");
    int fare = 0, xp = 0;
    for (int tries = 0; tries < 6 && RideState() == "Driving"; ++tries) {
        fare = Ride()["fare"].get<int>();
        xp = Ride()["xp"].get<int>();
        driver->Execute("autopilot destination 400");
        if (PopupOpen("ClientProfilePopup"))
            CloseThePopups();
    }
    Shot("ride-6-arrived");
    // What the ride earned, as the controller counted it when it ended.
    fare = Ride()["fare"].get<int>();
    for (int i = 0; i < 30 && !PopupOpen("LevelCompletePopup"); ++i)
        Do("step 1");
    Do("step 2");
    Shot("ride-7-result");
    CloseThePopups();
    const Json after = State();
    EXPECT_GT(fare, 0);
    EXPECT_GT(xp, 0);
    // The fare is 600 a route unit of the way driven nearer, the experience 1000 a unit of the whole route.
    EXPECT_NEAR(fare / 600.0, xp / 1000.0, xp / 1000.0 * 0.35) << "both follow the route's length";
    EXPECT_GE(after["money"].get<int>() - before["money"].get<int>(), fare - 100) << "paid, less any fines";
    EXPECT_EQ(after["xp"].get<int>() - before["xp"].get<int>(), xp);
    EXPECT_GT(after["coins"].get<int>(), before["coins"].get<int>());
    EXPECT_EQ(after["faults"], 0);
    EXPECT_EQ(after["missing"], Json::array());

    Restart();
    AtTitle();
    const Json again = State();
    EXPECT_EQ(again["money"], after["money"]) << "kept over a restart";
    EXPECT_EQ(again["xp"], after["xp"]);
    EXPECT_EQ(again["coins"], after["coins"]);
}

class RidesInEveryCity : public RidePlayTest, public testing::WithParamInterface<GameCities> {};

// Twenty rides a city (FARECREST_RIDES=20) take some four minutes each; the default of three drives one ride in each
// mode, each at another hour.
TEST_P(RidesInEveryCity, RideAfterRideInEachModeAndAtEachHour) {
    // A car that a VIP will get into, for the limousine rides.
    AtTitle();
    CarDealer::BuyCar(CarName::CadillacCT6V_Limousine);
    CarDealer::SelectLimousine(CarName::CadillacCT6V_Limousine);
    const int total = RidesPerCity();
    const struct {
        GameMode mode;
        TimeOfDay hour;
        int rides;
    } sessions[] = {{GameMode::Taxi, TimeOfDay::Midday, total - 2 * (total / 3)},
                    {GameMode::Uber, TimeOfDay::SunsetSunrise, total / 3},
                    {GameMode::Limousine, TimeOfDay::Night, total / 3}};
    const std::string city = EnumName(GetParam());
    int finished = 0, refusals = 0, calls = 0, recoveries = 0, refills = 0, retries = 0, fares = 0;
    std::vector<std::string> finishedInMode;
    std::set<std::string> hours;
    const std::int64_t firstFrame = Time::FrameCount();
    const Json atStart = State();
    for (const auto& session : sessions) {
        if (session.rides == 0)
            continue;
        EnterCareer(GetParam(), session.mode, session.hour);
        CloseThePopups();
        const int finishedBefore = finished;
        for (int ride = 0; ride < session.rides; ++ride) {
            const Json before = State();
            const std::int64_t frame = Time::FrameCount();
            hours.insert(before["level"]["time_of_day"].get<std::string>());
            const RideFigures figures = RideOnce();
            finished += figures.finished;
            fares += figures.fare;
            refusals += figures.refusals;
            calls += figures.calls;
            recoveries += figures.recoveries;
            refills += figures.refills;
            retries += std::max(0, figures.fetches - 1) + std::max(0, figures.drives - 1);
            const Json state = State();
            hours.insert(state["level"]["time_of_day"].get<std::string>());
            std::cout << fmt::format(
                             "{} {} ride {} at {}: {}, fare {}, money {:+}, xp {:+}, {:.0f} s, fetches {}, drives {}, "
                             "backed out {}, refused {}\n",
                             city, EnumName(session.mode), ride, before["level"]["time_of_day"].get<std::string>(),
                             figures.finished ? "finished" : "NOT finished", figures.fare,
                             state["money"].get<int>() - before["money"].get<int>(),
                             state["xp"].get<int>() - before["xp"].get<int>(), double(Time::FrameCount() - frame) / 60,
                             figures.fetches, figures.drives, figures.recoveries, figures.refusals)
                      << std::flush;
            EXPECT_TRUE(figures.finished)
                << EnumName(session.mode) << " ride " << ride << " " << state["ride"] << " at "
                << state["car"]["position"] << " fetches " << figures.fetches << " drives " << figures.drives
                << " held still " << HeldStill() << " fuel " << state["car"]["fuel"] << " damage "
                << state["car"]["damage"] << " popups " << state["popups"] << " time scale " << Time::Scale()
                << " last drive " << figures.lastDrive;
            EXPECT_TRUE(figures.stuckPopups.empty()) << "a popup that cannot be left: " << figures.stuckPopups[0];
        }
        finishedInMode.push_back(
            fmt::format("{} {}/{}", EnumName(session.mode), finished - finishedBefore, session.rides));
        LeaveForTheTitle();
    }
    const Json atEnd = State();
    std::cout << fmt::format(
        "{}: {} of {} rides finished ({}), hours {}, {:.0f} s of game time, fares {}, money {:+}, xp {:+}, "
        "{} refusals, {} calls taken, {} refills, {} retries, backed out {} times\n",
        city, finished, total, fmt::join(finishedInMode, ", "), fmt::join(hours, ", "),
        double(Time::FrameCount() - firstFrame) / 60, fares, atEnd["money"].get<int>() - atStart["money"].get<int>(),
        atEnd["xp"].get<int>() - atStart["xp"].get<int>(), refusals, calls, refills, retries, recoveries);
    EXPECT_EQ(finished, total);
    EXPECT_EQ(State()["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Cities, RidesInEveryCity, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc
