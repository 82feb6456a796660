/*
 * Sets a car down on and away from a station at the origin and counts the offers it gets. Both
 * kinds of station raise their offers through static events keyed by the car's body, and both feed
 * the same counter, so each test builds one station only.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

class ServiceStationTest : public EngineTest {
protected:
    ServiceStationTest() {
        GameObject& object = GameObject::Create("Car");
        object.SetLayer(GameLayers::carExteriorLayer);
        object.AddComponent<BoxCollider>(Vec3{2, 1, 4});
        car = object.AddComponent<Rigidbody>();
        car->SetUseGravity(false);
        GasStation::onFuelNeeded.Add(car.Get(), [this] { ++offers; });
        CarWash::onCarWashed.Add(car.Get(), [this] { ++offers; });
    }

    // The station's own object serves as the parking area, so the place to stop is the origin.
    template <class Station>
    static Station& Build() {
        Station& station = GameObject::Create("Station").AddComponent<Station>();
        station.parkingArea = station.Owner();
        station.parkingSign = station.Owner().CreateChild("Sign");
        return station;
    }

    void SpendTimeAt(Vec3 position) {
        car->Owner().SetPosition(position);
        RunFor(2.5f);
    }

    Ref<Rigidbody> car;
    int offers = 0;
};

TEST_F(ServiceStationTest, OffersOnceForEachStopButNotToATowedCar) {
    GasStation& station = Build<GasStation>();
    // At 0.2 a second the car creeps only half a metre in 2.5 s: it is still at the station but
    // has not stopped.
    car->SetVelocity({0, 0, 0.2f});
    SpendTimeAt({});
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(station.parkingSign->IsActive());

    car->SetVelocity({});
    SpendTimeAt({});
    EXPECT_EQ(offers, 1);
    SpendTimeAt({50, 0, 0});
    // The sign hides while the car is in the area and shows again once it has left.
    EXPECT_TRUE(station.parkingSign->IsActive());
    SpendTimeAt({});
    EXPECT_EQ(offers, 2);

    SpendTimeAt({50, 0, 0});
    // The stop made through GetParkingArea brings no offer, so the count stays at 2.
    SpendTimeAt(station.GetParkingArea().Position());
    EXPECT_EQ(offers, 2);
}

TEST_F(ServiceStationTest, AWashHoldsTheCarUntilDeclinedOrDone) {
    CarWash& wash = Build<CarWash>();
    wash.washParticles = wash.Owner().AddComponent<ParticleSystem>();
    wash.washParticles->maxParticles = 90;
    SpendTimeAt({});
    EXPECT_TRUE(car->IsKinematic());
    CarWash::TriggerStartWashingEvent(false);
    EXPECT_FALSE(car->IsKinematic());

    SpendTimeAt({50, 0, 0});
    SpendTimeAt({});
    EXPECT_EQ(offers, 2);
    // The particle limit found at the start, 90, is kept as the full amount and is zero until a
    // wash begins.
    EXPECT_EQ(wash.washParticles->maxParticles, 0);
    CarWash::TriggerStartWashingEvent(true);
    RunFor(3);
    EXPECT_NEAR(wash.washParticles->maxParticles, 90, 2);
    EXPECT_TRUE(car->IsKinematic());
    // The wash is over 6.2 s after the start: the water stops and the car is free again.
    RunFor(3.2f);
    EXPECT_EQ(wash.washParticles->maxParticles, 0);
    EXPECT_FALSE(car->IsKinematic());
}

} // namespace
} // namespace fc
