#pragma once

#include "engine/scene/Component.h"
#include "game/people/CharacterCategory.h"

#include <memory>
#include <string>
#include <vector>

namespace fc {

class ColorHelmet;
class Material;
class SkinnedMeshRenderer;

/// On every body model: dresses it in one of its category's materials and switches its limbs between following the
/// animation and falling as a ragdoll.
class ManScriptRagdoll : public Component {
public:
    /// An empty name picks one of the category's materials at random; else a name as "EuropeanMan_2".
    void PutMaterialOnCharacter(const std::string& materialName);
    /// The animation drives the body again.
    void DeactivateMan();
    /// The body falls as a ragdoll.
    void ActivateMan();
    void ActivateCharacterRagdoll(bool val);

    /// The limbs, each with a rigid body and a collider.
    std::vector<Ref<GameObject>> characterRagdollParts;
    std::vector<Ref<SkinnedMeshRenderer>> characterMeshes;
    /// A rider's; painted when the body is made ready to ride.
    Ref<ColorHelmet> helmet;
    int materialNumber = 1;
    CharacterCategory characterCategory = CharacterCategory::EuropeanMan;
    std::shared_ptr<Material> characterMaterial;
};

} // namespace fc
