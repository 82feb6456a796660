#pragma once

#include <cstdint>
#include <memory>

namespace fc {
class Material;
}

namespace fc::content::buildings {

/// The layers of the facade texture. A layer holds 4 x 4 cells; a cell is one bay of one storey, and u and v advance
/// by kCell for each. Walls take the vertex colour where the texture is opaque; glass, shutters and signs keep their
/// own.
enum class Facade : std::uint8_t {
    Plain,     ///< Roofs, trims and blank walls.
    Shop,      ///< Ground floor: a shop window and a fascia.
    Deco,      ///< Ribbon windows under eyebrow ledges.
    Shutters,  ///< Tall windows between green shutters.
    Brick,     ///< Punched windows with stone lintels, in coursed brick.
    Stone,     ///< Paired windows between pilasters.
    Arched,    ///< Round-headed windows under keystones.
    Glass,     ///< A curtain wall.
    Stucco,    ///< Small deep windows, some bays blank.
    Office,    ///< Window bands.
    Balcony,   ///< Glass behind white balcony slabs.
    Garage,    ///< Roller doors.
    Signs,     ///< One row a brand name: see SignRow.
    Posters,   ///< One row an advertisement, for billboards and screens.
    ShopSigns, ///< Two to a row of cells: see kShopSignCount.
    Paving,    ///< Stone slabs, for squares and yards: a layer spans kPavingMetres, mapped flat.
    Count,
};

constexpr float kCell = 0.25f;
constexpr float kPavingMetres = 8;
constexpr int kCellsPerLayer = 4;

/// Brand names painted in the Signs layer, one to a row of cells.
enum class SignRow : std::uint8_t { Fuel, Service, Wash, Hotel };

/// Shop names, two to a row: CAFE, DELI, PIZZA, BAKERY, TRATTORIA, GELATO, TACOS, SURF SHOP.
constexpr int kShopSignCount = 8;

/// The one material of every building in a city: the facade texture, with lit windows in its glow texture. Its
/// "_MKGlowTexStrength" (0 by day) lights the windows and everything with vertex glow, so the night needs only that.
std::shared_ptr<Material> BuildingMaterial();

} // namespace fc::content::buildings
