/*
 * Checks how a pool hands out inactive copies of templates and grows on demand. The pool does not
 * mark a copy as taken when it returns it: activity alone decides what is free, so the tests
 * switch objects on and off between requests.
 */
#include "game/city/pooling/PoolingManager.h"

#include "game/city/pooling/CityAvailability.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

struct Vehicle : Component, CityAvailability {};

class PoolingManagerTest : public EngineTest {
protected:
    PoolingManagerTest() {
        RegisterTemplate("Pooled/Crate", [](GameObject&) {});
        RegisterTemplate("Pooled/Scooter", [](GameObject& root) {
            root.AddComponent<Vehicle>().botAvailabilityInCity = {GameCities::Rome};
        });
    }

    static PoolingManager& MakePool(int copies, GameCities city, bool vehicles) {
        return GameObject::Create("Spawner").AddComponent<PoolingManager>().Initialize("Pooled", copies, city,
                                                                                       vehicles);
    }
};

TEST_F(PoolingManagerTest, HandsOutTheOldestFreeCopyAndGrowsWhenThereIsNone) {
    // Starting with no copies, every first request has to make one. The number in the name runs
    // across the whole pool, not per template: after one crate come Scooter_1 and then Crate_2.
    PoolingManager& pool = MakePool(0, GameCities::Miami, false);
    GameObject* crate = pool.GetObject("Crate");
    EXPECT_FALSE(crate->IsActive());
    EXPECT_EQ(pool.GetObject("Scooter")->Name(), "Scooter_1");
    EXPECT_EQ(pool.GetObject(), crate);

    crate->SetActive(true);
    EXPECT_EQ(pool.GetObject()->Name(), "Scooter_1");
    EXPECT_EQ(pool.GetObject("Crate")->Name(), "Crate_2");
    EXPECT_EQ(pool.GetObject("Barrel"), nullptr);

    crate->SetActive(false);
    // Once destroyed, the crate must be out of the pool, so the next request finds Crate_2
    // although the older one had been free.
    pool.DestroyObject(crate);
    EXPECT_EQ(pool.GetObject("Crate")->Name(), "Crate_2");
}

TEST_F(PoolingManagerTest, AVehiclePoolHoldsOnlyTheCitysVehicles) {
    const PoolingManager& rome = MakePool(5, GameCities::Rome, true);
    EXPECT_EQ(rome.Owner().GetComponentsInChildren<Vehicle>(true).size(), 5u);
    // The crate has no city list and the scooter lists only Rome, so Miami has nothing to offer
    // and the result is null.
    EXPECT_EQ(MakePool(5, GameCities::Miami, true).GetObject(), nullptr);
}

} // namespace
} // namespace fc
