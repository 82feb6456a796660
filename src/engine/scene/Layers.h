#pragma once

#include <cstdint>

namespace fc {

/// Every object is on one layer, 0 by default. Cameras, queries and the collision matrix select by layer.
inline constexpr int kLayerCount = 32;

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

constexpr bool InMask(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

} // namespace fc
