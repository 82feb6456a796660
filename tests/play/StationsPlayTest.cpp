// What a ride costs the car, paid for by clicks alone: a tank run dry on the road, a breakdown, and a wash.

#include "play/PlayTest.h"

namespace fc {
namespace {

class StationsPlayTest : public PlayTest {
protected:
    /// A fresh profile whose taxi starts with these amounts, driving in Miami with the wheel.
    void DriveWith(float fuel, float damage, float dirt) {
        Do(fmt::format(R"(write Cars {{"selectedCar":16,"selectedLimousine":73,"ownedCars":[{{"name":16,)"
                       R"("selectedWheel":6,"damage":{},"fuel":{},"clean":{}}}]}})",
                       damage, fuel, dirt));
        AtTitle();
        EnterCity(GameCities::Miami);
        // The first drive asks for the controls, unless a station's popup has come first.
        if (Try("wait SteerLeft 3"))
            Do("click SteerLeft; wait SteeringWheelUI 10");
    }

    Json Car() { return State()["car"]; }
    static float Distance(const Json& a, const Json& b) {
        const float dx = a["position"][0].get<float>() - b["position"][0].get<float>();
        const float dz = a["position"][2].get<float>() - b["position"][2].get<float>();
        return std::hypot(dx, dz);
    }
};

TEST_F(StationsPlayTest, ATankRunDryOnTheRoadIsRefilledAtTheNearestPump) {
    DriveWith(0.002f, 0, 0);
    const Json stop = Do("autopilot roam 240");
    EXPECT_EQ(stop["popup"], "RefillPopup") << "the tank never ran dry";
    const Json dry = State();
    EXPECT_EQ(dry["car"]["fuel"], 0);
    const int money = dry["money"];
    Do("click BuyButton; step 2");
    const Json towed = State();
    EXPECT_EQ(towed["money"], money - 100);
    EXPECT_NEAR(towed["car"]["fuel"].get<float>(), 1, 1e-3f);
    EXPECT_GT(Distance(dry["car"], towed["car"]), 1) << "paid in money, the car is brought to a pump";
    EXPECT_EQ(towed["popups"], Json::array());

    // It drives on from the pump, which offers nothing to a car that it has just served.
    const Json on = Do("autopilot roam 20");
    EXPECT_GT(on["metres"].get<float>(), 10);
    EXPECT_TRUE(on["popup"].is_null());
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(StationsPlayTest, ABrokenCarIsRepairedAtTheNearestServiceOrTakenHome) {
    DriveWith(1, 1, 0);
    Do("wait BuyButton 5");
    const Json broken = State();
    EXPECT_EQ(broken["popups"], Json::array({"RepairPopup"}));
    const int money = broken["money"];
    Do("click BuyButton; step 2");
    const Json repaired = State();
    EXPECT_EQ(repaired["money"], money - 30);
    EXPECT_EQ(repaired["car"]["damage"], 0);
    EXPECT_NE(repaired["level"]["time_of_day"], broken["level"]["time_of_day"]) << "a repair takes hours";
    // The choice of controls, which the breakdown had kept waiting, comes now.
    Do("click SteerLeft; wait SteeringWheelUI 10");
    EXPECT_GT(Do("autopilot roam 20")["metres"].get<float>(), 10);

    // Turned down with the back key, a breakdown sends the player home with a little mended.
    Restart();
    settings = {dataFolder.Path()};
    DriveWith(1, 1, 0);
    Do("wait BuyButton 5; key Escape down; key Escape up; key Escape down; key Escape up");
    AtTitle();
    const Json car = Do("read Cars")["record"]["ownedCars"][0];
    EXPECT_NEAR(car["damage"].get<float>(), 0.95f, 1e-3f);
    EXPECT_EQ(State()["screen"], "TitleScreenInterface");
}

TEST_F(StationsPlayTest, AWashHoldsTheCarUnderFoamAndLetsItGoClean) {
    DriveWith(1, 0, 0.8f);
    EXPECT_TRUE(Do("autopilot wash 300")["reached"]);
    Do("wait BuyButton 5");
    const Json offered = State();
    EXPECT_EQ(offered["popups"], Json::array({"CleanPopup"}));
    const int money = offered["money"];
    Do("click BuyButton; step 2; key Up down; step 2; key Up up");
    const Json washing = State();
    const int price = std::max(1, static_cast<int>(offered["car"]["dirt"].get<float>() * 20));
    EXPECT_EQ(washing["money"], money - price);
    EXPECT_EQ(washing["car"]["dirt"], 0);
    EXPECT_LT(Distance(offered["car"], washing["car"]), 0.2f) << "the bay holds the car while the foam is up";
    Do("step 3");
    EXPECT_GT(Do("autopilot roam 20")["metres"].get<float>(), 10) << "the foam has gone and the car is free";
}

} // namespace
} // namespace fc
