/*
 * Runs particle systems through engine frames and checks how many particles are alive: under a
 * steady rate, under a limit, and after bursts that replay when their object is switched on again.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using Particles = EngineTest;

TEST_F(Particles, FollowTheirRateAndLimitWithoutTouchingTheGamesDice) {
    // A copy of the game's generator. If the particles drew from the original, the last check
    // would find the two out of step.
    Rng untouched = Random();
    auto& system = GameObject::Create("Smoke").AddComponent<ParticleSystem>();
    system.emissionRate = 40;
    RunFor(2);
    // About one second's worth of emission is alive, so a particle lives for about a second.
    EXPECT_NEAR(system.Particles().size(), 40, 2);

    system.maxParticles = 5;
    // Long enough for the particles from before the new limit to die.
    RunFor(1.1f);
    EXPECT_EQ(system.Particles().size(), 5u);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(Particles, ABurstPlaysOnceEachTimeItsObjectIsShown) {
    GameObject& object = GameObject::Create("Splash");
    auto& system = object.AddComponent<ParticleSystem>();
    system.loop = false;
    system.emissionRate = 0;
    system.burst = 12;
    for (int showing = 0; showing < 2; ++showing) {
        object.SetActive(true);
        RunFor(0.5f);
        EXPECT_EQ(system.Particles().size(), 12u);
        // The burst has now been shown for 1.5 s, which outlasts its particles.
        RunFor(1);
        EXPECT_TRUE(system.Particles().empty());
        EXPECT_FALSE(system.IsPlaying());
        object.SetActive(false);
    }
}

} // namespace
} // namespace fc
