/*
 * Averages the frame rate while a set of test objects is in the scene, then turns the result into
 * graphics settings. Init places the objects and resets the sums, Update adds one sample per frame
 * while run is set, and both GetFPSAverage and SetQualityLevel end the sampling. The chosen levels
 * go through the SettingsManager setters, which act at once.
 */
#include "game/core/settings/FpsCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/garage/GarageManager.h"

namespace fc {
namespace {

constexpr Vec3 kTestObjectsPosition{3, 0, 10};
constexpr int kMinimumFrames = 5;
constexpr float kSmoothFps = 45;
constexpr float kSlowFps = 30;

} // namespace

FpsCounter& FpsCounter::Init() {
    testObjects = Instantiate("PerformanceTest/ObjectsForPerformanceTest", kTestObjectsPosition, Quat{});
    StartCalculateFps();
    return *this;
}

void FpsCounter::StartCalculateFps() {
    accum = 0;
    frames = 0;
    run = true;
}

void FpsCounter::Update() {
    if (!run || Time::DeltaTime() <= 0)
        return;
    // The result is a mean of per-frame rates, not frames over time: samples of 60 and 20 average
    // to 40, though two such frames span a time that amounts to 30.
    accum += Time::Scale() / Time::DeltaTime();
    ++frames;
}

float FpsCounter::GetFPSAverage() {
    run = false;
    const float average = frames > 0 ? accum / static_cast<float>(frames) : 0;
    Log::Info("FRAMES Accum: {} Frames:{} Rate:{}", accum, frames, average);
    return average;
}

void FpsCounter::SetQualityLevel() {
    run = false;
    // Too few frames leave all settings and autoSet as they were.
    if (frames < kMinimumFrames)
        return;
    const float average = GetFPSAverage();
    // An average of 45 gives High quality, 40 gives Medium, and exactly 30 gives Low.
    const bool smooth = average >= kSmoothFps;
    const QualityLevel belowSmooth = average > kSlowFps ? QualityLevel::Medium : QualityLevel::Low;

    SettingsManager& settings = GameManager::Instance()->SettingsManager();
    settings.autoSet = false;
    settings.SetMirror(smooth);
    settings.SetResolutionLevel(smooth ? QualityLevel::Medium : QualityLevel::Low);
    settings.SetQualityLevel(smooth ? QualityLevel::High : belowSmooth);
    if (GarageManager* garage = GarageManager::Instance())
        garage->ChangeQualitySettings(settings.QualityLevel(), false);
}

void FpsCounter::DestroyInstance() {
    Destroy(testObjects);
    Destroy(this);
}

} // namespace fc
