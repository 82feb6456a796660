/*
 * Looks up materials on a set of renderers by a piece of their names. Each query first gathers the
 * matching slots, a renderer and a material index, and then reads from them the shared asset, the
 * renderer's own copy or the renderer itself. The search looks at shared materials only, so own
 * copies are requested just for the slots that a query returns.
 */
#include "game/core/util/MaterialSelector.h"

#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace fc::MaterialSelector {
namespace {

struct Slot {
    MeshRenderer* renderer;
    std::size_t index;

    // Reads `sharedMaterials` at each call, so a slot is only good while the renderer lives and
    // its list keeps its length.
    std::shared_ptr<Material> Shared() const { return renderer->sharedMaterials[index]; }
    std::shared_ptr<Material> Own() const { return renderer->Materials()[index]; }
};

std::vector<Slot> FindSlots(Renderers renderers, std::string_view namePiece) {
    std::vector<Slot> slots;
    for (MeshRenderer* renderer : renderers) {
        // Empty material slots are skipped, but still count towards the index.
        for (Slot slot{renderer, 0}; slot.index < renderer->sharedMaterials.size(); ++slot.index)
            if (slot.Shared() && Contains(slot.Shared()->name, namePiece))
                slots.push_back(slot);
    }
    return slots;
}

std::vector<Slot> FindSlots(Renderers renderers, MaterialType type) {
    // The underscore narrows the match, but it is still a substring: `Body` finds "Car_Body" and
    // "Car_BodyRed", not "CarBody".
    return FindSlots(renderers, "_" + EnumName(type));
}

template <class Getter>
auto Collect(const std::vector<Slot>& slots, Getter get) {
    // `std::invoke` lets a getter be a method or a field of `Slot`. Stripping the reference that a
    // field yields makes the result a vector of plain values.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Getter, Slot>>> values;
    for (const Slot& slot : slots)
        values.push_back(std::invoke(get, slot));
    return values;
}

} // namespace

Materials GetMaterials(Renderers renderers, MaterialType type) {
    return Collect(FindSlots(renderers, type), &Slot::Own);
}

Materials GetChromeMaterials(Renderers renderers) {
    // Wider than `MaterialType::Chrome`, which wants "_Chrome": this also finds "DarkChrome".
    return Collect(FindSlots(renderers, "Chrome"), &Slot::Own);
}

std::shared_ptr<Material> GetMaterial(Renderers renderers, MaterialType type) {
    const std::vector<Slot> slots = FindSlots(renderers, type);
    // Only the first slot is asked for its own copy; the other matches are left alone.
    return slots.empty() ? nullptr : slots.front().Own();
}

std::shared_ptr<Material> GetMaterial(const GameObject& root, MaterialType type) {
    return GetMaterial(root.GetComponentsInChildren<MeshRenderer>(true), type);
}

Materials GetSharedMaterials(Renderers renderers, MaterialType type) {
    return Collect(FindSlots(renderers, type), &Slot::Shared);
}

std::shared_ptr<Material> GetSharedMaterial(Renderers renderers, MaterialType type) {
    const std::vector<Slot> slots = FindSlots(renderers, type);
    return slots.empty() ? nullptr : slots.front().Shared();
}

bool CheckIfMaterialExists(Renderers renderers, MaterialType type) {
    return !FindSlots(renderers, type).empty();
}

std::vector<MeshRenderer*> GetAllRenderersWithMaterial(Renderers renderers, MaterialType type) {
    return Collect(FindSlots(renderers, type), &Slot::renderer);
}

} // namespace fc::MaterialSelector
