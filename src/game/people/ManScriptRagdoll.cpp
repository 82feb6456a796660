/*
 * Dresses a body model and switches its limbs between animation and physics.
 * PutMaterialOnCharacter can repeat the look of a given material name, while ActivateMan and
 * DeactivateMan pair the animator's state with that of the limbs, so that the two do not drive the
 * same bones.
 */
#include "game/people/ManScriptRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"
#include "game/people/ColorHelmet.h"

namespace fc {

void ManScriptRagdoll::PutMaterialOnCharacter(const std::string& materialName) {
    const std::string category = EnumName(characterCategory);
    const std::string folder = "PeopleMaterials/" + category + "/";
    std::string n;
    std::string path;
    if (materialName.empty()) {
        n = std::to_string(LooksRandom().Range(0, std::max(materialNumber, 1)));
        path = folder + category + "_" + n;
    } else {
        // The number after the last underscore also picks the hair: "EuropeanWoman_2" would give
        // "Hair_2". A name without an underscore is used whole, as npos + 1 wraps to 0.
        n = materialName.substr(materialName.rfind('_') + 1);
        path = folder + materialName;
    }
    // If nothing loads, the material from an earlier call stays in use.
    if (const auto body = Resources::Load<Material>(path))
        characterMaterial = std::make_shared<Material>(*body);
    std::shared_ptr<Material> hair;
    if (IsFemale(characterCategory))
        if (const auto loaded = Resources::Load<Material>(folder + "Hair_" + n))
            hair = std::make_shared<Material>(*loaded);
    for (SkinnedMeshRenderer* mesh : characterMeshes) {
        if (!mesh)
            continue;
        mesh->sharedMaterials.resize(std::max<std::size_t>(mesh->sharedMaterials.size(), hair ? 2 : 1));
        if (characterMaterial)
            mesh->sharedMaterials[0] = characterMaterial;
        if (hair)
            mesh->sharedMaterials[1] = hair;
    }
}

void ManScriptRagdoll::DeactivateMan() {
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->SetEnabled(true);
    ActivateCharacterRagdoll(false);
}

void ManScriptRagdoll::ActivateMan() {
    // The animator goes off first, or it would go on posing the limbs that physics is about to
    // move.
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->SetEnabled(false);
    Owner().SetActive(true);
    ActivateCharacterRagdoll(true);
}

void ManScriptRagdoll::ActivateCharacterRagdoll(bool val) {
    if (val)
        Log::Error("Activate ragdoll");
    for (GameObject* part : characterRagdollParts) {
        if (!part)
            continue;
        part->SetLayerRecursively(val ? GameLayers::peopleLayer : GameLayers::defaultLayer);
        if (auto* body = part->GetComponent<Rigidbody>()) {
            // Kinematic bodies follow the animation, and their trigger colliders push nothing; a
            // ragdoll needs both the other way round.
            body->SetKinematic(!val);
            body->interpolate = true;
        }
        if (auto* collider = part->GetComponent<Collider>())
            collider->SetTrigger(!val);
    }
    // Comes after the loop, because painting also sets the helmet's layer: a helmet hung under a
    // limb would otherwise be put back on the default layer. Each call draws a new colour.
    if (!val && helmet)
        helmet->ColorManHelmet();
}

} // namespace fc
