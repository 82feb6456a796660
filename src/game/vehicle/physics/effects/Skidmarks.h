#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fc {

class Material;
class Mesh;
class MeshRenderer;

/// One car's tyre marks: a ring of sections in one mesh, in world space, where the newest overwrites the oldest.
class Skidmarks final : public Component {
public:
    static constexpr int MAX_MARKS = 512;
    // In metres
    static constexpr float MARK_WIDTH = 0.35f;
    static constexpr float GROUND_OFFSET = 0.02f;
    static constexpr float MIN_DISTANCE = 0.25f;

    /// Continues the mark that ends in section `lastIndex`, or starts one for -1. The result is what to pass next
    /// time: -1 if there was nothing to see.
    int AddSkidMark(Vec3 pos, Vec3 normal, float opacity, int lastIndex);
    int AddSkidMark(Vec3 pos, Vec3 normal, Color colour, int lastIndex);

    void OnCreate() override;
    void LateUpdate() override;

    std::shared_ptr<Material> skidmarksMaterial;

private:
    struct MarkSection {
        Vec3 Pos, Normal;
        /// The left and right edges.
        Vec3 Posl, Posr;
        Color Colour;
        int LastIndex = -1;
    };

    void UpdateSkidmarksMesh(int index);

    std::vector<MarkSection> skidmarks{MAX_MARKS};
    int markIndex = 0;
    std::shared_ptr<Mesh> marksMesh;
    Ref<MeshRenderer> mr;
    bool meshUpdated = false;
};

} // namespace fc
