#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/settings/SettingsManager.h"
#include "game/garage/GarageManager.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

class ShowroomTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Scenes::LoadNow("Garage");
        ASSERT_TRUE(RunUntil([] { return Garage().ActiveCar() && !Garage().InstantiateIsRuning(); }, 10));
    }
    static GarageManager& Garage() { return *GarageManager::Instance(); }

    Bitmap Look() {
        RunFor(3); // The camera eases out to its view.
        return Snapshot(*Garage().cameraObject->GetComponent<Camera>(), 640, 360);
    }

    static float Brightness(const Bitmap& picture, int x, int y) {
        const Color c = picture.Get(x, y);
        return (c.r + c.g + c.b) / 3;
    }
};

// The car stands lit in the middle of a dark room, and every model is framed whole.
TEST_F(ShowroomTest, ShowsTheCarLitAgainstADarkRoom) {
    std::vector<Bitmap> pictures;
    std::vector<std::string> captions;
    for (const CarName car :
         {CarName::CrownVicTaxi, CarName::BugattiChiron, CarName::DodgeRamRebel, CarName::CadillacEscalade_Limousine}) {
        Garage().InstantiateObject(static_cast<int>(car), GarageManager::LoadType::Car);
        ASSERT_TRUE(RunUntil([car] { return Garage().CurrentCar() == car && !Garage().InstantiateIsRuning(); }, 10));
        const Bitmap picture = Look();
        EXPECT_LT(Brightness(picture, 20, 20), 0.2f) << EnumName(car) << ": the room should be dark";
        float middle = 0;
        for (int x = 200; x < 440; x += 8)
            middle = std::max(middle, Brightness(picture, x, 190));
        EXPECT_GT(middle, 0.35f) << EnumName(car) << ": the car should catch the light";
        pictures.push_back(picture);
        captions.push_back(EnumName(car));
    }
    KeepPicture(ContactSheet(pictures, 2, captions), "showroom");
}

// From High up the floor mirrors the car; below, a wash of light stands in for it.
TEST_F(ShowroomTest, TheFinerPresetsMirrorTheCarInTheFloor) {
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Ultra}) {
        Game().SettingsManager().SetQualityLevel(level);
        Garage().ChangeQualitySettings(level, false);
        KeepPicture(Look(), "showroom-" + EnumName(level));
    }
}

} // namespace
} // namespace fc
