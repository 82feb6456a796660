/*
 * Watches the revs frame by frame and fires flames and a bang when they fall quickly from a high
 * peak. Update keeps the peak and its time; a deep enough drop soon after it, once the random
 * pause since the last bang is over, calls Bang, which draws the next pause and forgets the peak.
 */
#include "game/vehicle/physics/effects/EngineAntilag.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"

namespace fc {
namespace {

constexpr float MIN_ANTILANG_RPM_PERCENTAGE = 0.85f;
constexpr float ANTILAG_RPM_DROP_PERCENTAGE = 0.06f;
constexpr float SMALL_DELAY_CHANCE_PERCENTAGE = 0.2f;
// In seconds
constexpr float MAX_RPM_DROP_DELAY = 0.25f;
constexpr float MIN_DELAY_LOW = 0.02f, MAX_DELAY_LOW = 0.06f;
constexpr float MIN_DELAY_HIGH = 0.2f, MAX_DELAY_HIGH = 0.5f;

} // namespace

EngineAntilag::EngineAntilag(const CarEngineParameters& engine, GameObject* exhaustFlamesHolder)
    : antilagSound(engine.antilagSound), maxRPM(engine.maxRPM), currentAntilagDelay(MIN_DELAY_LOW) {
    // Returning here leaves antilagSpecialSound empty, which is what Update tests to know that the
    // effect is off.
    if (!engine.hasAntilag || engine.isElectric || !exhaustFlamesHolder)
        return;
    for (GameObject* outlet : exhaustFlamesHolder->Children())
        if (const GameObject* flame = Instantiate(kFlamePath, outlet))
            exhaustParticles.emplace_back(flame->GetComponent<ParticleSystem>());
    antilagSpecialSound.emplace(antilagSound, exhaustFlamesHolder, "AntilagSound", 1.0f, 1.0f);
}

void EngineAntilag::Update(int currentRPM, bool isPaused) {
    if (isPaused || !antilagSpecialSound)
        return;
    const float rpm = static_cast<float>(currentRPM), now = Time::Now();
    if (lastRPM < rpm) {
        lastRPM = rpm;
        lastRPMTime = now;
    } else if (lastRPM < MIN_ANTILANG_RPM_PERCENTAGE * maxRPM) {
        // A low peak needs no reset, because any higher reading replaces it.
        return;
    } else if (now - lastRPMTime > MAX_RPM_DROP_DELAY) {
        // Drops revs that hold or sink slowly. With maxRPM 8000, a peak of 6800 must fall to 6392
        // within 0.25 s to fire.
        ResetLastRPM();
    } else if (now - lastAntilagTime > currentAntilagDelay && rpm <= (1 - ANTILAG_RPM_DROP_PERCENTAGE) * lastRPM) {
        Bang();
    }
}

void EngineAntilag::Bang() {
    for (ParticleSystem* flame : exhaustParticles)
        if (flame)
            flame->Play();
    antilagSpecialSound->SetClip(antilagSound, false);
    lastAntilagTime = Time::Now();
    UpdateAntilagDelay();
    ResetLastRPM();
}

void EngineAntilag::UpdateAntilagDelay() {
    // About one bang in five is followed by a short pause, which allows a quick double.
    const bool soon = Random().Value() <= SMALL_DELAY_CHANCE_PERCENTAGE;
    currentAntilagDelay =
        soon ? Random().Range(MIN_DELAY_LOW, MAX_DELAY_LOW) : Random().Range(MIN_DELAY_HIGH, MAX_DELAY_HIGH);
}

void EngineAntilag::ResetLastRPM() {
    // With 0 here, the next positive reading becomes the new peak, even while the revs are still
    // falling.
    lastRPM = 0;
    lastRPMTime = Time::Now();
}

} // namespace fc
