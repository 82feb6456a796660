/*
 * Gathers an exterior's faces into three meshes that share one list of bones. Between BeginBone
 * and EndBone, new geometry in all three follows the same bone.
 */
#include "content/cars/exterior/Coachwork.h"

#include "engine/scene/GameObject.h"

namespace fc::content::cars {

GameObject& Coachwork::BeginBone(std::string name, Vec3 pivot) {
    // The index is taken before the bone is appended, so it matches the slot the bone is about to
    // get: the first is 1, after the root at 0.
    for (MeshBuilder* mesh : {&solid, &glass, &checkers})
        mesh->SetBone(static_cast<int>(bones.size()));
    return *bones.emplace_back(&root.CreateChild(std::move(name), pivot));
}

void Coachwork::EndBone() {
    // Goes back to the root and not to an enclosing bone, so bones can't be nested.
    for (MeshBuilder* mesh : {&solid, &glass, &checkers})
        mesh->SetBone(0);
}

void Coachwork::Add(Surface surface) {
    constexpr float kGlassOpacity = 0.72f;
    // Glass and checkers are taken out first, and what is left goes to the solid mesh. The opacity
    // is set after Dip, on the brush that Dip has prepared.
    Emit(glass, surface.Take([](const Face& face) { return face.finish == Finish::Glass; }),
         [](MeshBuilder& mesh, Finish finish) { Dip(mesh, finish).brush.color.a = kGlassOpacity; });
    Emit(checkers, surface.Take([](const Face& face) { return face.finish == Finish::Checker; }), Dip);
    Emit(solid, surface);
}

} // namespace fc::content::cars
