#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace fc {

class MeshRenderer;

/// A rider's helmet, painted from a 4 x 2 atlas: its material is the renderer's one named "..._HelmetColor", and the
/// helmet's texture coordinates lie in the atlas's first cell.
class ColorHelmet : public Component {
public:
    static constexpr int kAtlasColumns = 4, kAtlasRows = 2;

    /// One of the eight cells at random; the helmet then shows on the people's layer.
    void ColorManHelmet();

    Ref<MeshRenderer> helmetRenderer;
};

} // namespace fc
