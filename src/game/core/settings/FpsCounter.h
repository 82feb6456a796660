#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Measures the frame rate over a set of test objects, and picks the graphics settings that suit it.
class FpsCounter : public Component {
public:
    /// Places the test objects and starts measuring.
    FpsCounter& Init();
    void StartCalculateFps();
    /// Stops measuring. 0 if no frame was measured.
    float GetFPSAverage();
    /// Stops measuring and, given enough frames, sets quality, resolution and mirror. Does not save.
    void SetQualityLevel();
    void DestroyInstance();

    void Update() override;

private:
    float accum = 0;
    int frames = 0;
    bool run = false;
    Ref<GameObject> testObjects;
};

} // namespace fc
