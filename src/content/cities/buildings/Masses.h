#pragma once

#include "content/cities/buildings/CityMeshes.h"
#include "content/cities/buildings/CityStyle.h"
#include "content/cities/buildings/Lots.h"
#include "content/cities/buildings/Pieces.h"

namespace fc::content::buildings {

/// A building on a lot, before it is dressed.
struct Mass {
    Lot lot;
    const BuildingKind* kind = nullptr;
    Color wall{};
    Color shopFront{};
    Facade facade = Facade::Stucco;
    int floors = 1;
    float height = 0; ///< Of the walls above the pavement, without what stands on the roof.
    std::uint32_t seed = 0;
};

/// Chooses what stands on a lot.
Mass RaiseMass(const Lot& lot, const LotRule& rule, const CityStyle& style, Rng& rng);

/// Dresses a mass by its kind's rules: shop front, repeated floors, cornice, roof and what stands on it.
void DressMass(const Mass& mass, const CityStyle& style, MeshBuilder& builder, Detail detail);

/// The footprints of a mass's solid parts, for colliders, occluders and baked shadows.
void AddMassSolids(const Mass& mass, CityMeshes& meshes);

} // namespace fc::content::buildings
