// Each city's street-name plates carry that city's own names, also where two cities share a road texture.

#include "content/cities/streets/StreetNames.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/city/lighting/MaterialsManager.h"
#include "support/EngineTest.h"

#include <set>

namespace fc::content::streets {
namespace {

class StreetNamesTest : public EngineTest {
protected:
    StreetNamesTest() { RegisterRoadTextures(); }
};

TEST_F(StreetNamesTest, EveryCitySignsItsStreetsWithItsOwnNames) {
    std::set<std::pair<std::string, int>> places;
    std::vector<Bitmap> layers;
    for (const GameCities city : EnumValues<GameCities>()) {
        SCOPED_TRACE(EnumName(city));
        // Where the level finds the texture that the city's plates are drawn with.
        const std::string path = MaterialsManager::RoadTexturePath(city, "Road");
        const std::shared_ptr<Texture> texture = Resources::Load<Texture>(path);
        ASSERT_TRUE(texture) << path;
        const int layer = SignLayerOf(city);
        ASSERT_LT(layer, std::ssize(texture->Layers()));
        EXPECT_TRUE(texture->Layers()[layer] == PaintStreetNames(EnumName(city), texture->Width()));
        EXPECT_TRUE(places.emplace(path, layer).second) << "another city's plates are drawn from the same layer";
        layers.push_back(texture->Layers()[layer]);
    }
    for (size_t a = 0; a < layers.size(); ++a)
        for (size_t b = a + 1; b < layers.size(); ++b)
            EXPECT_FALSE(layers[a] == layers[b]) << "two cities carry the same names";
}

} // namespace
} // namespace fc::content::streets
