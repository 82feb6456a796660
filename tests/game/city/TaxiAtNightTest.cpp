// The player's taxi seen from the chase camera at night, away from any lamp's pool: it should read as taxi yellow.

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Environment.h"
#include "engine/scene/Scenes.h"
#include "game/city/level/LevelManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

#include <algorithm>

namespace fc {
namespace {

constexpr int kWidth = 640, kHeight = 360;

/// The middle of what the paint shows: medians of its brightness and of the shares of green and blue in it.
struct Paint {
    float red = 0, greenShare = 0, blueShare = 0;
};

float Median(std::vector<float> values) {
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

class TaxiAtNightTest : public GameTest {
protected:
    /// A free ride at night in the city; true if it rains.
    bool Open(GameCities city, QualityLevel quality, std::uint64_t seed) {
        RestartGame();
        Status().gameType = GameType::FreeRide;
        Status().SetCurrentCity(city);
        Status().timeOfDay = TimeOfDay::Night;
        Game().SettingsManager().SetQualityLevel(quality);
        Random() = Rng(seed);
        Scenes::LoadNow(EnumName(city));
        RunFor(2);
        return LevelManager::Instance()->isRaining;
    }

    /// The body's pixels in the player's picture, with the lamps' pools taken out of the light.
    static Paint PaintBetweenTheLamps() {
        Environment::Current().lightMap = nullptr;
        Camera& camera = LevelManager::Instance()->cameraManager->GetActiveCamera();
        const Bitmap picture = Snapshot(camera, kWidth, kHeight);
        const Bounds body = LevelManager::Instance()->playerCar->GetExterior().carMesh->WorldBounds();
        Vec2 low{1e9f}, high{-1e9f};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                             corner & 4 ? body.max.z : body.min.z};
            const Vec3 place = camera.WorldToViewport(point, float(kWidth) / kHeight);
            low = glm::min(low, Vec2{place.x * kWidth, (1 - place.y) * kHeight});
            high = glm::max(high, Vec2{place.x * kWidth, (1 - place.y) * kHeight});
        }
        // The inner part of the box round the body, and of that what is paint: warm, and not a red lamp.
        const Vec2 margin = (high - low) * 0.2f;
        std::vector<float> reds, greens, blues;
        for (int y = std::max(0, int(low.y + margin.y)); y < std::min(kHeight, int(high.y - margin.y)); ++y) {
            for (int x = std::max(0, int(low.x + margin.x)); x < std::min(kWidth, int(high.x - margin.x)); ++x) {
                const Color c = picture.Get(x, y);
                if (c.r > 0.08f && c.r > 1.6f * c.b && c.g > 0.35f * c.r) {
                    reds.push_back(c.r);
                    greens.push_back(c.g / c.r);
                    blues.push_back(c.b / c.r);
                }
            }
        }
        EXPECT_GT(reds.size(), 500u) << "the body is in the picture";
        return {Median(reds), Median(greens), Median(blues)};
    }
};

TEST_F(TaxiAtNightTest, TheTaxiReadsYellowBetweenTheLampsWithoutShining) {
    struct Case {
        GameCities city;
        QualityLevel quality;
    };
    for (const Case& view : {Case{GameCities::Rome, QualityLevel::High}, Case{GameCities::NewYork, QualityLevel::High},
                             Case{GameCities::Miami, QualityLevel::Low}}) {
        for (const bool rain : {false, true}) {
            std::uint64_t seed = 1;
            while (Open(view.city, view.quality, seed) != rain && seed < 20)
                ++seed;
            ASSERT_EQ(LevelManager::Instance()->isRaining, rain);
            const Paint paint = PaintBetweenTheLamps();
            const std::string where =
                fmt::format("{} {}: paint {:.2f}, green {:.2f}, blue {:.2f}", EnumName(view.city),
                            rain ? "in the rain" : "dry", paint.red, paint.greenShare, paint.blueShare);
            // Taxi yellow with too little light in it reads olive, and with the night's blue mixed in, grey.
            EXPECT_GT(paint.red, 0.35f) << where;
            EXPECT_LT(paint.red, 0.75f) << where << ": a lit car, not a lamp";
            EXPECT_GT(paint.greenShare, 0.55f) << where;
            EXPECT_LT(paint.blueShare, 0.2f) << where;
        }
    }
}

} // namespace
} // namespace fc
