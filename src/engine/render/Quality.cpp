#include "engine/render/Quality.h"

#include "engine/core/Global.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace fc {
namespace {

using enum AntiAliasing;

// In software the edge filter costs a sixth of a frame, which Medium spends on shadows and glossy windows instead.
constexpr QualityPreset kPresets[Quality::kLevels] = {
    {0, false, 2, 0.6f, false, false, false, None, None},
    {768, false, 2, 0.8f, false, true, false, None, Multisample},
    {1024, true, 4, 1, false, true, false, Edges, Multisample},
    {2048, true, 4, 1.4f, true, true, true, Edges, Multisample},
};

struct Choices {
    int level = 2;
    float renderScale = 1;
};

} // namespace

void Quality::SetLevel(int level) {
    Global<Choices>().level = Clamp(level, 0, kLevels - 1);
}

int Quality::Level() {
    return Global<Choices>().level;
}

const QualityPreset& Quality::Preset() {
    return kPresets[Level()];
}

void Quality::SetRenderScale(float scale) {
    Global<Choices>().renderScale = Clamp(scale, 0.25f, 1);
}

float Quality::RenderScale() {
    return Global<Choices>().renderScale;
}

int Quality::RenderPixels(int windowPixels) {
    // The product is taken in single precision, so that 1600 x 0.9 is 1440 and not 1439.
    const float scaled = static_cast<float>(windowPixels) * RenderScale();
    return std::max(1, static_cast<int>(scaled));
}

} // namespace fc
