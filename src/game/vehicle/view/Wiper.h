#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/view/NeedleProperties.h"

#include <memory>

namespace fc {

class AudioClip;

/// Sweeps one wiper arm.
class Wiper : public Component {
public:
    /// Sweeps a second, and seconds of rest at the bottom.
    static constexpr float slowSpeed = 1.2f, highSpeed = 2, downStopTimeSlow = 1, downStopTimeHigh = 0.1f;

    /// The clips, which may be empty, are heard only from the cockpit.
    Wiper& Initialize(const NeedleProperties& wiperProperties, std::shared_ptr<AudioClip> up,
                      std::shared_ptr<AudioClip> down);
    /// 0 off, 1 slow, 2 fast. Switched off, it finishes its sweep and parks.
    void UpdateWiperState(int newState, bool interior);

    void Update() override;
    bool MakesSound() const { return wiperUp || wiperDown; }

private:
    void Advance();
    /// Waits at an end of the sweep, then sets off the other way.
    void Turn(float restSeconds, const std::shared_ptr<AudioClip>& clip);
    void Pose();

    NeedleProperties properties;
    std::shared_ptr<AudioClip> wiperUp, wiperDown;
    int state = 0;
    float wiperSpeed = 1, direction = 1, stopTime = 0, currentDownStopTime = 0;
    /// 0 parked, 1 at the top.
    float percent = 0;
    bool isInterior = false;
};

} // namespace fc
