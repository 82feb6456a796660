/*
 * Builds the player's car through the loader and checks it from fuel and upgrades to lamps,
 * cameras, rims and penalties. Most tests set the shared input, let frames run and read the car's
 * state; a small component on the car passes that input to its fixed, frame and late updates, as a
 * level would. What the loader builds depends on the saved record, so purchases, rims and
 * consumables are stored before the car is loaded. Tests that load several cars remove each one
 * before the next, since all start at the same point.
 */
#include "game/vehicle/Car.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "game/career/MissionManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/catalogue/PlayerCars.h"
#include "game/city/signals/IntersectionTriggerColor.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/input/InputProperties.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "game/vehicle/view/CarInteriorGraphics.h"
#include "game/vehicle/view/TaxiSign.h"
#include "game/vehicle/view/Wiper.h"

#include "support/GameTest.h"
#include <set>
#include <tuple>

namespace fc {
namespace {

/// Calls the car as a level does.
struct LevelDriver : Component {
    // Keeps a reference to the test's input, so a change made there is seen at the next step; the
    // input must outlive this component.
    explicit LevelDriver(InputProperties& input) : input(input) {}
    void FixedUpdate() override { Owner().Require<Car>().CarFixedUpdate(input); }
    void Update() override { Owner().Require<Car>().CarUpdate(input, false, interior); }
    void LateUpdate() override { Owner().Require<Car>().CarLateUpdate(); }

    InputProperties& input;
    // The car is told at each frame which view is in use, so a test that switches the view has to
    // set this as well.
    bool interior = false;
};

/// A player's car on a wide flat road, built by the assembly from the owner's record.
class CarTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GameObject& road = GameObject::Create("Road");
        road.SetLayer(GameLayers::roadLayer);
        // The box is 2 m high and centred at -1, which puts the road's surface at height 0. Cars
        // start 0.3 m above it.
        road.SetPosition({0, -1, 0});
        road.AddComponent<BoxCollider>(Vec3{2000, 2, 2000});
    }

    Car& Load(CarName model) {
        GameObject& start = GameObject::Create("Start");
        start.SetPosition({0, 0.3f, 0});
        Car& car = CarLoader::LoadGameplayCar(model, start, GameMode::Taxi, GameType::Career, GameCities::Miami,
                                              TimeOfDay::Midday, true);
        // Each load adds a new driver to the new car, and this reference then follows the latest
        // one.
        driver = car.Owner().AddComponent<LevelDriver>(input);
        return car;
    }

    InputProperties input;
    Ref<LevelDriver> driver;
};

TEST_F(CarTest, TheCarStartsWithWhatItsOwnerLeftInItAndDrives) {
    // Saved before loading, because the car takes these values over while it is built.
    CarDealer::SaveCarConsumables(CarName::CrownVicTaxi, 0.39f, 0.5f, 0.2f);
    Car& car = Load(CarName::CrownVicTaxi);
    EXPECT_FLOAT_EQ(car.GetCurrentFuelPercentage(), 0.39f);
    EXPECT_TRUE(car.LowFuel());
    EXPECT_NEAR(car.GetDamage(), 0.5f, 1e-4f);
    EXPECT_NEAR(car.GetCurrentCleannessPercentage(), 0.2f, 1e-4f);
    for (const WheelPos position : EnumValues<WheelPos>())
        EXPECT_EQ(car.GetWheel(position).wheel->model->ChildCount(), 1) << "a rim on " << EnumName(position);

    // With the engine off the car gets 2 s to settle from its start above the road and must then
    // stand still.
    RunFor(2);
    EXPECT_TRUE(car.IsCarStopped());
    input.engineOn = true;
    input.accelerationPercent = 1;
    RunFor(5);
    EXPECT_GT(car.GetVelocity(), 40);
    EXPECT_GT(car.GetRPM(), 1000);
    EXPECT_LT(car.GetCurrentFuelPercentage(), 0.39f);

    car.Refill(1);
    EXPECT_FLOAT_EQ(car.GetCurrentFuelPercentage(), 1);
    EXPECT_FALSE(car.LowFuel());
    car.Repair(1);
    EXPECT_EQ(car.GetDamage(), 0);
    car.CarWashed();
    // A washed car reads 0, so the figure grows with the dirt: the 0.2 at the start means slightly
    // dirty.
    EXPECT_EQ(car.GetCurrentCleannessPercentage(), 0);
}

TEST_F(CarTest, BoughtUpgradesRaiseThePowerOnceHoweverOftenTheCarIsBuilt) {
    const auto build = [&] {
        Car& car = Load(CarName::CrownVicTaxi);
        // The figures are copied out before the car is destroyed, as both are read from parts of
        // it.
        const std::pair figures{car.engine->maxPower, car.Owner().Require<Rigidbody>().Mass()};
        DestroyImmediate(&car.Owner());
        return figures;
    };
    const auto [stockPower, stockMass] = build();
    for (const CarUpgradesTypes type : {CarUpgradesTypes::Turbo, CarUpgradesTypes::ECU})
        CarUpgradesManager::BuyUpgrade(CarName::CrownVicTaxi, false, type);
    const auto [power, mass] = build();
    EXPECT_GT(power, stockPower);
    EXPECT_LE(mass, stockMass);
    // The comparison is exact. If building added the gain to a stored value, this third car would
    // be stronger than the second.
    EXPECT_EQ(build(), std::pair(power, mass)) << "a second level gets the same car";
}

TEST_F(CarTest, PopUpLampsNeverFlash) {
    for (const auto& [model, flashes] : {std::pair{CarName::ChevroletC3, false}, {CarName::CrownVicTaxi, true}}) {
        Car& car = Load(model);
        // The reference points into the car and must not be used after the car is destroyed at the
        // end of the round.
        const GameObject& highBeams = *car.GetExterior().longLightsHolder;
        input.flash = true;
        RunFrames(3);
        EXPECT_EQ(highBeams.IsActive(), flashes) << EnumName(model);
        EXPECT_EQ(car.GetFlash(), flashes);
        input.flash = false;
        // Releasing the switch has to put the lamps out for the car that flashes too, so the check
        // is the same for both.
        RunFrames(3);
        EXPECT_FALSE(highBeams.IsActive());
        DestroyImmediate(&car.Owner());
    }
}

TEST_F(CarTest, SwitchingToTheCockpitSilencesTheHornAndShowsTheSwitchesThere) {
    Car& car = Load(CarName::CrownVicTaxi);
    input.horn = input.hazardLights = true;
    input.wipersState = 2;
    RunFrames(2);
    EXPECT_TRUE(car.GetHorn());
    // No frame runs between this switch and the next question about the horn, so the answer comes
    // from a cockpit that has had no update yet.
    car.ActivateInterior(true);
    driver->interior = true;
    EXPECT_FALSE(car.GetHorn()) << "the cockpit has not heard the horn yet";
    // The horn is released before the cockpit's first update, while the hazard lights and wipers
    // stay on and must show up there from the input.
    input.horn = false;
    RunFrames(2);
    EXPECT_TRUE(car.GetHazardLights());
    EXPECT_EQ(car.GetWipersState(), 2);
    car.ActivateInterior(false);
    driver->interior = false;
    // The outside view last had the horn sounding, so this fails if it brings that old state back.
    EXPECT_FALSE(car.GetHorn());
}

TEST_F(CarTest, WipersSoundByTheCarsOwnModelWhateverTheDealerHasSelected) {
    for (const auto& [model, selected, sounds] : {std::tuple{CarName::Cybertruck, CarName::CrownVicTaxi, false},
                                                  {CarName::CrownVicTaxi, CarName::Cybertruck, true}}) {
        // The selected car is in both rounds the one with the opposite answer, so a wiper that
        // asked the dealer would fail each time.
        CarDealer::SetSelectedCar(selected);
        Car& car = Load(model);
        // The cockpit's: the outside ones are never heard.
        const auto* cockpit = car.Owner().GetComponentsInChildren<CarInteriorGraphics>(true).front();
        const auto wipers = cockpit->Owner().GetComponentsInChildren<Wiper>(true);
        ASSERT_EQ(wipers.size(), 2u) << EnumName(model);
        for (const Wiper* wiper : wipers)
            EXPECT_EQ(wiper->MakesSound(), sounds) << EnumName(model);
        DestroyImmediate(&car.Owner());
    }
}

TEST_F(CarTest, ACarWithoutCameraHoldersStillHasItsThreeCamerasInTurn) {
    GameObject& follow = GameObject::Create("Follow");
    GameObject& rig = GameObject::Create("Rig");
    CameraManager& cameras = rig.AddComponent<CameraManager>();
    // The list of camera holders is empty, so the manager must provide its cameras without them.
    cameras.InitializeCameraManager({}, &follow, &follow, 0, nullptr, CameraProperties{}, false);
    std::set<const GenericCameraScript*> seen;
    for (int press = 0; press < 3; ++press) {
        // The camera is noted before the switch, so the one active at the start counts. Three
        // different addresses in the set prove that none came twice.
        seen.insert(&cameras.GetActiveCameraScript());
        EXPECT_TRUE(cameras.GetActiveCamera().IsActiveAndEnabled());
        cameras.NextCamera();
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(cameras.GetCameraNumber(), 0) << "the fourth press comes back to the first";
    cameras.UpdateCamera(50, true);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(CarTest, ARespawnedCarIsHeldForASecondOfRealTimeEvenWhileTheGameIsPaused) {
    Car& car = Load(CarName::CrownVicTaxi);
    RunFor(1);
    car.Respawn({20, 0.3f, 0}, {});
    const Rigidbody& body = car.Owner().Require<Rigidbody>();
    EXPECT_TRUE(body.IsKinematic());
    Time::SetScale(0);
    // The clock of the game stands still here, so a hold measured in game time would never end. It
    // must last through 0.9 s and be over after 1.2 s.
    car.StartResumingCar();
    RunFor(0.9f);
    EXPECT_TRUE(body.IsKinematic());
    RunFor(0.3f);
    EXPECT_FALSE(body.IsKinematic());
    // The scale belongs to the engine and not to this car, so it is put back to normal.
    Time::SetScale(1);
}

TEST_F(CarTest, RunningARedLightFromTheSignalsSideIsReportedAndNothingElseIs) {
    // Stop lines across the road ahead: a red one passed from its signal's side, a red one that the car meets from
    // beyond the junction, and a green one.
    struct Line {
        // The second number is the offset of the marker from the line. The car comes from z = 0,
        // so -3 lies on its side of the line and 3 beyond it.
        float z, upstream;
        bool red;
    };
    for (const Line& line : {Line{25, -3, true}, Line{50, 3, true}, Line{75, -3, false}}) {
        GameObject& stop = GameObject::Create("StopTrigger");
        stop.SetLayer(GameLayers::trafficLights);
        stop.SetPosition({0, 0, line.z});
        // The trigger is 20 m wide and 3 m high, raised by half its height so that it stands on
        // the road and the car has to pass through it.
        stop.AddComponent<BoxCollider>(Vec3{20, 3, 1}, Vec3{0, 1.5f, 0}).SetTrigger(true);
        stop.AddComponent<IntersectionTriggerColor>().isRed = line.red;
        stop.CreateChild("Upstream", Vec3{0, 0, line.upstream});
    }
    std::vector<PenaltyReason> penalties;
    GameObject& listener = GameObject::Create("Rides");
    MissionManager::OnPenalty().Add(&listener, [&](PenaltyReason reason) { penalties.push_back(reason); });

    Car& car = Load(CarName::CrownVicTaxi);
    input.engineOn = true;
    input.accelerationPercent = 1;
    // The last line is at 75, so at 85 the car has met all three. A single penalty then means that
    // the other two stayed silent.
    ASSERT_TRUE(RunUntil([&] { return car.GetCarPosition().z > 85; }, 30));
    EXPECT_EQ(penalties, std::vector{PenaltyReason::TrafficLights});
}

TEST_F(CarTest, ADirectionalRimIsMirroredOnOneSideOnlyAndTheNextRimIsNot) {
    // The showroom turns the corner objects, the street car its rims: both by the same rule.
    CarExteriorGraphics& showroom = *CarLoader::LoadGarageCar(CarName::AudiA8, nullptr, GameMode::Uber);
    const auto mirrored = [&] {
        std::string corners;
        // In the showroom the mark is a negative z scale on the parent of each rim holder; in the
        // street it is on the rim itself, the first child under the wheel's model.
        for (const Ref<GameObject>& holder : showroom.wheelsHolder)
            if (holder->Parent()->LocalScale().z < 0)
                corners += holder->Parent()->Name() + " ";
        return corners;
    };
    const auto mirroredInTheStreet = [&](const Car& car) {
        std::string corners;
        for (const WheelPos corner : EnumValues<WheelPos>())
            if (car.GetWheel(corner).wheel->model->Children().front()->LocalScale().z < 0)
                corners += EnumName(corner) + " ";
        return corners;
    };
    for (const auto& [rim, expected, inTheStreet] :
         {std::tuple{WheelName::AvantGrand, "FrontLeft RearLeft ", "FRONT_LEFT REAR_LEFT "},
          {WheelName::AvantGrand, "FrontLeft RearLeft ", "FRONT_LEFT REAR_LEFT "},
          {WheelName::VossenForgedCG206T, "FrontLeft RearLeft ", "FRONT_LEFT REAR_LEFT "},
          {WheelName::Wheels2, "FrontRight RearRight ", "FRONT_RIGHT REAR_RIGHT "},
          {WheelName::Agera, "", ""}}) {
        CarLoader::LoadWheels(showroom, CarName::AudiA8, rim, kWhite, kWhite);
        EXPECT_EQ(mirrored(), expected) << EnumName(rim);
        // Stored before the load, because the street car is built with the rim its owner has
        // selected.
        CarDealer::SelectWheel(CarName::CrownVicTaxi, rim); // the one car that a fresh profile owns
        Car& car = Load(CarName::CrownVicTaxi);
        EXPECT_EQ(mirroredInTheStreet(car), inTheStreet) << EnumName(rim);
        Destroy(&car.Owner());
    }
}

TEST_F(CarTest, AnotherPlayersCarWearsWhatHePublished) {
    MyCar rival = MyCar::Fresh(CarName::AudiA8);
    rival.selectedWheel = WheelName::Wheels2;
    rival.upgradeVisual.text = "RIVAL";
    // Colour parts are stored in thousandths: 1000 becomes 1.0, the full red compared below.
    rival.upgradeVisual.bodyColor = {{1000, 0, 0}};
    auto& exterior = Instantiate("CarExteriors/AudiA8-Exterior")->Require<CarExteriorGraphics>();
    const CarLoader::Rims rims = CarLoader::SetOpponentProperties(exterior, rival);
    // Each corner must have received a rim; an empty reference would mean a wheel left bare.
    for (const Ref<GameObject>& rim : rims)
        EXPECT_TRUE(rim);
    EXPECT_EQ(exterior.textMeshPro->text, "RIVAL");
    EXPECT_FALSE(exterior.taxiSign->Owner().IsActiveInHierarchy()) << "online cars carry no taxi sign";
    // Comparing the hex form leaves out rounding differences too small to show in it.
    EXPECT_EQ(exterior.GetBodyMaterials(0).front()->GetColor().ToHex(), Color(1, 0, 0).ToHex());
}

} // namespace
} // namespace fc
