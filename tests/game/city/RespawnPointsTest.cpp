/*
 * Lays out respawn points and traffic boxes along the x axis, steps the engine and checks which
 * point FindRespawnPoint picks for a car at the origin. Each layout hangs under its own root,
 * which the next call removes, so one test can try several in turn.
 */
#include "game/city/level/RespawnPoints.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/city/roads/RoadTile.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

class RespawnPointsTest : public EngineTest {
protected:
    /// Points along x; the car stands at x = 0.
    const GameObject* Choose(std::vector<float> points, std::vector<float> traffic, bool withHolder = true) {
        // Removed at once, not at the end of a frame, so that the bots of the case before cannot
        // block points in this one.
        DestroyImmediate(lastCase);
        lastCase = GameObject::Create("Case");
        GameObject& tile = lastCase->CreateChild("Tile");
        if (withHolder) {
            GameObject& holder = tile.CreateChild(RoadTile::kRespawnHolderName);
            for (const float x : points)
                holder.CreateChild(std::to_string(RoundToInt(x)), {x, 0, 0});
        }
        for (const float x : traffic) {
            GameObject& bot = lastCase->CreateChild("Bot");
            bot.SetLayer(GameLayers::botsLayer);
            bot.SetPosition({x, 0.5f, 0});
            bot.AddComponent<BoxCollider>(Vec3{2, 1, 4});
        }
        RunFrames();
        return FindRespawnPoint(tile, {});
    }

    std::string Chosen(std::vector<float> points, std::vector<float> traffic) {
        const GameObject* point = Choose(std::move(points), std::move(traffic));
        return point ? point->Name() : "none";
    }

    Ref<GameObject> lastCase;
};

TEST_F(RespawnPointsTest, TheNearestPointClearOfTrafficWins) {
    EXPECT_EQ(Chosen({50, 30, 10}, {}), "10");
    // The bot's box is 2 wide and covers x from 11 to 13, so 10 is refused without being touched:
    // clearance reaches beyond the box.
    EXPECT_EQ(Chosen({50, 30, 10}, {12}), "30");
    EXPECT_EQ(Chosen({50, 30, 10}, {10, 30}), "50") << "the first point needs no clearance";
    EXPECT_EQ(Chosen({10}, {10}), "10") << "a lone point is used whatever stands there";
    // Nearness decides, not the order in the list.
    EXPECT_EQ(Chosen({10, 30}, {}), "10");
}

TEST_F(RespawnPointsTest, ATileWithoutPointsGivesNone) {
    EXPECT_EQ(Chosen({}, {}), "none");
    EXPECT_EQ(Choose({10}, {}, false), nullptr);
}

} // namespace
} // namespace fc
