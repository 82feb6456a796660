/*
 * Gives the streets of a plan their names and puts them on plates above the signal posts. NameRows
 * joins street pieces that run straight on through junctions and assigns each chain a row of the
 * sign layer; BuildNamePlates maps that row onto two quads per signal post. PaintStreetNames
 * paints the matching rows, so both sides depend on kStreetNameRows. CitiesPavedAs and SignLayerOf
 * settle which layer of a shared road texture belongs to which city.
 */
#include "content/cities/streets/StreetNames.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/Chunks.h"
#include "content/cities/streets/SignalHeads.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/render/texture/Painter.h"
#include "game/city/lighting/MaterialsManager.h"

#include <map>
#include <numeric>

namespace fc::content::streets {
namespace {

/// Two arms whose directions are this close to opposite are one street through the junction.
constexpr float kStraightOnDot = -0.97f;
/// As the rows of the texture are shaped.
constexpr float kPlateWidthMetres = 1.6f;
// The sign layer is square with eight rows, so a row is 8 times as wide as high, as 1.6 is to 0.2.
// Another row count needs another plate shape, or the lettering is stretched.
constexpr float kPlateHeightMetres = 0.2f;
/// Clear of the post, front and back.
constexpr float kPlateOffsetMetres = 0.11f;

// `names` needs at least kStreetNameRows entries, as PaintStreetNames indexes it row by row
// without a check.
struct PlateStyle {
    Color plate;
    Color text;
    std::vector<std::string> names;
};

// Keyed by the enum names of the cities. PaintStreetNames looks them up with at(), which throws
// for a city that has no entry.
const std::map<std::string, PlateStyle, std::less<>> kStyles = {
    {"Miami",
     {Color::Hex(0x1E6E4A),
      kWhite,
      {"OCEAN DR", "PALMETTO AVE", "CORAL WAY", "FLAMINGO ST", "SEAGRAPE AVE", "MARLIN RD", "PELICAN ST",
       "SUNRISE BLVD"}}},
    {"Rome",
     {Color::Hex(0xECE6D8),
      Color::Hex(0x7A1E16),
      {"VIA DEI FORNAI", "VIA DEL MELO", "VIA ARGENTA", "VIA DEI LEONI", "VIA CORALLO", "VIA DELLE ROSE",
       "VIA DEL PORTO", "VIA SAN LIVIO"}}},
    {"NewYork",
     {Color::Hex(0x1D6B3C),
      kWhite,
      {"HARROW AVE", "KINGSLEY ST", "ELMWOOD AVE", "MERCER PL", "BRANNON ST", "OAKHURST AVE", "FULLER ST",
       "LINDEN BLVD"}}},
    {"LosAngeles",
     {Color::Hex(0x1F4F8F),
      kWhite,
      {"MIRASOL BLVD", "JACARANDA AVE", "CANYON LARK DR", "PALO DORADO AVE", "VISTA CIELO DR", "SAGEBRUSH AVE",
       "BUENA LOMA ST", "LAUREL MESA BLVD"}}},
};

// Finds the root of a street's chain and shortens the path on the way. With 3 under 2, 2 under 1
// and 1 under 0, a search from 3 hangs 3 under 1, steps to 1 and ends at 0.
int Find(std::vector<int>& parent, int item) {
    while (parent[item] != item)
        item = parent[item] = parent[parent[item]];
    return item;
}

} // namespace

std::vector<int> NameRows(const CityPlan& plan) {
    std::vector<int> parent(plan.streets.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Opposite directions have a dot product of -1, and -0.97 allows a bend of about 14 degrees.
    // Comparing street numbers takes each pair once and never joins a street to itself. Joins add
    // up over junctions: 0 with 3 here and 3 with 5 there make one chain of three.
    for (const Junction& junction : plan.junctions)
        for (const JunctionArm& a : junction.arms)
            for (const JunctionArm& b : junction.arms)
                if (a.street < b.street && Dot(a.direction, b.direction) < kStraightOnDot)
                    parent[Find(parent, b.street)] = Find(parent, a.street);

    std::map<int, int> rowOfChain;
    std::vector<int> rows;
    for (int street = 0; street < std::ssize(plan.streets); ++street) {
        const int chain = Find(parent, street);
        // The size is read before the insertion, so new chains get 0, 1, 2 and so on; a known
        // chain keeps its entry. Roots 0, 1, 0, 3 give rows 0, 1, 0, 2. The ninth chain starts
        // again at row 0 and shares its name with the first.
        const auto [entry, added] = rowOfChain.emplace(chain, static_cast<int>(rowOfChain.size()) % kStreetNameRows);
        rows.push_back(entry->second);
    }
    return rows;
}

// Cities belong together when their texture paths are equal. The result is in enum order and
// contains the city itself, so front() is valid and is the same for the whole group.
std::vector<GameCities> CitiesPavedAs(GameCities city) {
    const std::string texture = MaterialsManager::RoadTexturePath(city, "Road");
    std::vector<GameCities> cities;
    for (const GameCities each : EnumValues<GameCities>())
        if (MaterialsManager::RoadTexturePath(each, "Road") == texture)
            cities.push_back(each);
    return cities;
}

int SignLayerOf(GameCities city) {
    const std::vector<GameCities> sharing = CitiesPavedAs(city);
    // The second city of a group gets layer 5, as Signs is 4.
    return static_cast<int>(RoadLayer::Signs) + static_cast<int>(std::ranges::find(sharing, city) - sharing.begin());
}

void BuildNamePlates(const CityPlan& plan, Chunks& surfaces) {
    const std::vector<int> rows = NameRows(plan);
    const std::optional<GameCities> city = ParseEnum<GameCities>(plan.name);
    // A plan whose name is no city of the enum uses the first sign layer.
    const int signLayer = city ? SignLayerOf(*city) : static_cast<int>(RoadLayer::Signs);
    for (const Junction& junction : plan.junctions) {
        if (!junction.signalled)
            continue;
        for (size_t a = 0; a < junction.arms.size(); ++a) {
            const JunctionArm& arm = junction.arms[a];
            // The next arm in the list stands for the crossing street, which needs the arms to be
            // listed in turn round the junction. The last of four arms wraps round to arm 0.
            const int row = rows[junction.arms[(a + 1) % junction.arms.size()].street];
            const Vec2 right = RightOf(arm.direction);
            // Plate coordinates: x to the right of the arm's direction, y up from the kerb, z
            // along the arm, all from the foot of the post.
            const auto at = [&](float x, float y, float z) {
                return FromPlan(arm.signalPost + right * x + arm.direction * z, kKerbHeightMetres + y);
            };
            const float bottom = kSignalPostHeightMetres, top = bottom + kPlateHeightMetres;
            const float half = kPlateWidthMetres / 2, skin = kPlateOffsetMetres;
            // Row 3 of 8 covers 0.375 to 0.5 of the layer's height.
            const Vec2 uvTop{0, static_cast<float>(row) / kStreetNameRows};
            const Vec2 uvBottom{1, static_cast<float>(row + 1) / kStreetNameRows};
            surfaces.Draw(arm.signalPost, Chunks::Detail::NearOnly, [&](MeshBuilder& builder) {
                builder.SetColor(kWhite);
                builder.brush.layer = signLayer;
                // Readable from both sides: towards the arriving drivers and away from them.
                builder.Quad(at(half, bottom, skin), at(half, top, skin), at(-half, top, skin), at(-half, bottom, skin),
                             uvTop, uvBottom);
                // The back swaps the signs of x as well as z, so that the text is not mirrored
                // when seen from behind.
                builder.Quad(at(-half, bottom, -skin), at(-half, top, -skin), at(half, top, -skin),
                             at(half, bottom, -skin), uvTop, uvBottom);
            });
        }
    }
}

Bitmap PaintStreetNames(const std::string& cityName, int pixels) {
    const PlateStyle& style = kStyles.at(cityName);
    // 256 pixels give rows of 32; the frame below is 29 high, which keeps the frames of
    // neighbouring rows 3 pixels apart.
    const float row = static_cast<float>(pixels) / kStreetNameRows;
    Painter painter(pixels, pixels, style.plate);
    for (int i = 0; i < kStreetNameRows; ++i) {
        const float top = row * static_cast<float>(i);
        painter.SetColor(style.text).RoundedRect(2, top + 1.5f, static_cast<float>(pixels) - 4, row - 3, 2).Stroke(1);
        painter
            .Text(style.names[i], {static_cast<float>(pixels) / 2, top + row / 2}, row * 0.62f, Painter::Align::Centre,
                  true, static_cast<float>(pixels) - 16)
            .Fill();
    }
    return painter.ToBitmap();
}

} // namespace fc::content::streets
