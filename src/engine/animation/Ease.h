#pragma once

namespace fc {

/// Apart from Linear, each family comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

/// Exactly 0 up to t = 0 and exactly 1 from t = 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

} // namespace fc
