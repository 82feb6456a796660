/*
 * Shows in each frame what the physics step left behind: smoke or spray at the tyre, and the pose
 * of rim and caliper. The flags emit and emitTireRain hold the last state, so the emitters are
 * told to play or stop only when it changes. Without cardynamics the wheel stays as it is.
 */
#include "game/vehicle/physics/chassis/Wheel.h"

#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace fc {

void Wheel::Update() {
    if (!cardynamics)
        return;
    if (const bool smoking = !IsWet() && slipVeloSmoke > slipVeloThreshold; smoking != emit)
        SwitchSmoke(smoking);
    if (IsWet() != emitTireRain)
        SwitchSpray(IsWet());
    MoveModel();
}

void Wheel::SwitchSmoke(bool on) {
    emit = on;
    if (skidSmoke)
        on ? skidSmoke->Play() : skidSmoke->Stop();
}

void Wheel::SwitchSpray(bool on) {
    emitTireRain = on;
    if (tireRain)
        for (ParticleSystem* emitter : tireRain->Owner().GetComponentsInChildren<ParticleSystem>(true))
            on ? emitter->Play() : emitter->Stop();
}

void Wheel::MoveModel() {
    rotation += angularVelocity * Time::DeltaTime();
    // A spin that turned infinite or NaN would stay in the sum for good, so the angle restarts at
    // 0.
    rotation = std::isfinite(rotation) ? Repeat(rotation, kTwoPi) : 0;
    // With 0.2 m of travel, a compression of 0.05 puts the hub 0.15 m below the owner, before
    // localScale.
    const Vec3 hub = kUp * (compression - suspension.suspensionTravel) * localScale;
    const float steerAngle = maxSteeringAngle * steering;

    model->SetLocalPosition(hub);
    model->SetLocalEulerAngles({rotation * kRadToDeg, steerAngle, 0});
    const Vec3 mount = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({mount.x, mount.y, camber});
    if (caliperModel) {
        caliperModel->SetLocalPosition(hub);
        caliperModel->SetLocalEulerAngles({0, steerAngle, 0});
    }
}

} // namespace fc
