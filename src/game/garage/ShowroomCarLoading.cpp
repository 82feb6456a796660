// The showroom's share of the car loader: the body on its stand and its rims, dressed as the owner keeps them.

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/catalogue/CarDealer.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/view/CarExteriorGraphics.h"

namespace fc {
namespace {

/// Gives every renderer below `root` its own copies of its materials, in that colour.
CarLoader::Materials PaintOwnMaterials(GameObject& root, Color color) {
    CarLoader::Materials painted;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        for (const auto& material : renderer->Materials()) {
            material->SetColor(color);
            painted.push_back(material);
        }
    return painted;
}

// Takes the first material of the named part under each wheel holder. Holders that are empty, or
// lack the part or its renderer, are skipped, so an index in the result need not be the wheel's
// number: with four holders and no rim on the second, the third wheel's material is at index 1. A
// renderer that is found must have at least one material.
CarLoader::Materials MaterialsOf(const CarExteriorGraphics& exterior, std::string_view childName) {
    CarLoader::Materials found;
    for (const Ref<GameObject>& holder : exterior.wheelsHolder) {
        if (!holder)
            continue;
        GameObject* part = holder->FindDescendant(childName);
        if (auto* renderer = part ? part->GetComponent<MeshRenderer>() : nullptr)
            found.push_back(renderer->Materials().front());
    }
    return found;
}

} // namespace

// Builds the car's exterior under `parent` and dresses it from what CarDealer keeps for that car.
// The game mode affects the body colours alone. Returns null when the model cannot be made or has
// no CarExteriorGraphics.
CarExteriorGraphics* CarLoader::LoadGarageCar(CarName carName, GameObject* parent, GameMode gameMode) {
    GameObject* model = Instantiate("CarExteriors/" + EnumName(carName) + "-Exterior", parent);
    auto* exterior = model ? model->GetComponent<CarExteriorGraphics>() : nullptr;
    if (exterior == nullptr) {
        // A model without the component cannot be dressed, so it is not left standing under the
        // parent.
        Destroy(model);
        return nullptr;
    }
    exterior->ApplyColors(CarDealer::GetAllBodyColors(carName, gameMode));
    exterior->SetNumberPlateColor(CarDealer::GetPlateNumberColor(carName));
    exterior->SetNumberPlateText(CarDealer::GetNumberPlateText(carName));
    LoadWheels(*exterior, carName, CarDealer::GetSelectedWheel(carName), CarDealer::GetRimColor(carName),
               CarDealer::GetCaliperColor(carName));
    return exterior;
}

// Puts a rim and a caliper under each wheel holder, up to the size of Rims. Entry i of the result
// belongs to holder i and stays empty when the holder or the rim is missing. Whatever already
// hangs under the holders is left there, so old wheels must be removed beforehand.
CarLoader::Rims CarLoader::LoadWheels(CarExteriorGraphics& exterior, CarName /*carName*/, WheelName wheel,
                                      Color rimColor, Color caliperColor) {
    Rims rims;
    for (std::size_t i = 0; i < exterior.wheelsHolder.size() && i < rims.size(); ++i) {
        GameObject* holder = exterior.wheelsHolder[i];
        if (holder == nullptr)
            continue;
        if (GameObject* rim = Instantiate("CarWheels/" + EnumName(wheel), holder)) {
            // GetRimsMaterials finds the rim by this name, as GetCalipersMaterials finds the
            // caliper by its own; the names must change together.
            rim->SetName("Rim");
            PaintOwnMaterials(*rim, rimColor);
            rims[i] = *rim;
        }
        if (GameObject* caliper = Instantiate("BrakeDisks/" + EnumName(CaliperName::BrakeDisk), holder)) {
            caliper->SetName("Caliper");
            PaintOwnMaterials(*caliper, caliperColor);
        }
    }
    return rims;
}

CarLoader::Materials CarLoader::GetRimsMaterials(const CarExteriorGraphics& exterior) {
    return MaterialsOf(exterior, "Rim");
}

CarLoader::Materials CarLoader::GetCalipersMaterials(const CarExteriorGraphics& exterior) {
    return MaterialsOf(exterior, "Caliper");
}

} // namespace fc
