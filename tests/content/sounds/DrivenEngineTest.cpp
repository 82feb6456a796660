/*
 * Drives a taxi in the proving ground and checks that what is heard follows the drivetrain's rpm.
 * Listen returns one second of sound together with the mean rpm of that same second, so each
 * spectrum is judged against the revs that made it. The test listens once idling and once pulling,
 * then compares both the strongest tone and the firing partial.
 */
#include "content/cars/tuning/ProvingGround.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "support/Sound.h"

namespace fc {
namespace {

class DrivenEngineTest : public ProvingGround {
protected:
    /// A second of what the car sounds like with the pedal held there, and the mean rpm meanwhile.
    std::pair<Recording, float> Listen(float throttle) {
        input.accelerationPercent = throttle;
        float rpmSum = 0;
        int frames = 0;
        struct Counter final : Component {
            std::function<void()> each;
            void Update() override { each(); }
        };
        Counter& counter = Body().AddComponent<Counter>();
        counter.each = [&] {
            rpmSum += car->drivetrain->rpm;
            ++frames;
        };
        Recording heard = Recording::Of(*engine, 1);
        // The counter's callback holds references to this function's locals, so it has to be gone
        // before they are.
        DestroyImmediate(&counter);
        return {std::move(heard), rpmSum / static_cast<float>(std::max(frames, 1))};
    }
};

TEST_F(DrivenEngineTest, TheTaxiSoundsItsRevsAsItPullsAway) {
    Build(CarName::CrownVicTaxi);
    input.engineOn = true;
    DriveFor(3);
    const auto [idling, idleRpm] = Listen(0);
    AccelerateTo(40);
    const auto [pulling, pullingRpm] = Listen(0.6f);
    RecordProperty("rpm", std::to_string(idleRpm) + " then " + std::to_string(pullingRpm));
    ASSERT_GT(pullingRpm, 1.8f * idleRpm);

    // A V8 fires four times a turn.
    const auto firing = [](float rpm) { return rpm * 8 / 120; };
    const float idleHertz = idling.Strongest(20, 3000).hertz, pullingHertz = pulling.Strongest(20, 3000).hertz;
    RecordProperty("dominant_hz", std::to_string(idleHertz) + " then " + std::to_string(pullingHertz));
    EXPECT_GT(pullingHertz, 1.5f * idleHertz);
    // The window is 10% either side of the firing rate: at 900 rpm that rate is 60 Hz, searched
    // from 54 to 66.
    const auto near = [&](const Recording& heard, float rpm) {
        return heard.Strongest(firing(rpm) * 0.9f, firing(rpm) * 1.1f).level;
    };
    EXPECT_GT(near(pulling, pullingRpm), 2 * near(idling, pullingRpm));
    EXPECT_GT(near(idling, idleRpm), 2 * near(pulling, idleRpm));
}

} // namespace
} // namespace fc
