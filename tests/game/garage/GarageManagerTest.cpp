/*
 * Drives the garage showroom through its scene: puts cars on show, moves the camera, switches
 * quality levels and paints parts, then checks the manager's state. The fixture's set-up loads the
 * scene and waits until the first car has settled, and the tests reach the manager through its
 * static instance. A load runs over several frames, so a test asks for a car with Show and waits
 * with Settled before it reads the result. The slide test needs no scene, as it calls a static
 * function.
 */
#include "game/garage/GarageManager.h"
#include "engine/render/Material.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "support/GameTest.h"

namespace fc {
namespace {

constexpr CarName kFirst = CarName::CrownVicTaxi;
constexpr CarName kSecond = CarName::BugattiChiron;
/// Has a camera asset but, here, no exterior.
constexpr CarName kBroken = CarName::AudiA8;

class GarageManagerTest : public GameTest {
protected:
    // The factory hands back a null template, so the path is known to Resources but yields nothing
    // to build. The missing-exterior test depends on this.
    void AddTestContent() override {
        Resources::Register<Template>("CarExteriors/" + EnumName(kBroken) + "-Exterior",
                                      [] { return std::shared_ptr<Template>(); });
    }

    void SetUp() override {
        StartGame();
        Scenes::LoadNow("Garage");
        ASSERT_TRUE(Settled());
    }

    // Dereferences the instance without a check, so it may be used only while the garage scene is
    // up. Settled tests the instance first for this reason.
    static GarageManager& Garage() { return *GarageManager::Instance(); }
    /// A load asked for in this frame has begun by the next.
    [[nodiscard]] bool Settled() {
        // Without this frame, the wait could succeed at once on a load that has yet to begin, and
        // the test would read the old car.
        RunFrames();
        return RunUntil([] { return GarageManager::Instance() && !Garage().InstantiateIsRuning(); }, 10);
    }
    static void Show(CarName car) { Garage().InstantiateObject(static_cast<int>(car), GarageManager::LoadType::Car); }
};

TEST(GarageSlide, ThePivotSlidesInATriangleWaveRoundTheCar) {
    constexpr float kAmplitude = 0.6f;
    // From 0 to 45 degrees the offset falls in a straight line, so 30 degrees gives -0.6 * 30 / 45
    // = -0.4. The wave does not simply repeat every half turn: 45 gives -0.6 but 225 gives +0.6. A
    // negative angle counts as the same heading, so -45 agrees with 315.
    const std::pair<float, float> cases[] = {{0, 0},
                                             {30, -kAmplitude * 2 / 3},
                                             {45, -kAmplitude},
                                             {90, 0},
                                             {135, kAmplitude},
                                             {225, kAmplitude},
                                             {315, -kAmplitude},
                                             {-45, -kAmplitude}};
    for (const auto& [angle, offset] : cases)
        EXPECT_NEAR(GarageManager::SlideOffset(angle, kAmplitude), offset, 1e-5f) << angle << " degrees";
}

TEST_F(GarageManagerTest, ASecondRequestDuringALoadIsDropped) {
    ASSERT_EQ(Garage().CurrentCar(), kFirst);
    Show(kSecond);
    ASSERT_TRUE(Garage().InstantiateIsRuning());
    // Asked for in the same frame, while the load of kSecond still runs. The request is dropped
    // and not queued; were it queued, the third car could be the one on show after the wait.
    Show(CarName::DodgeRamRebel);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Garage().CurrentCar(), kSecond);
    EXPECT_EQ(Garage().carHolder->ChildCount(), 1) << "one model, the old one cleared";
}

TEST_F(GarageManagerTest, TheCloseUpInForceHoldsAcrossCars) {
    // The close-up is chosen before the new car is asked for, so the load has to carry the view
    // over instead of falling back to the whole view.
    Garage().MoveCameraInPosition(CameraPosition::Rims);
    Show(kSecond);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Garage().CurrentCameraPosition(), CameraPosition::Rims);
    const CameraGarageProperties& views = Garage().GetGarageCameraProperties();
    EXPECT_EQ(Garage().Orbiter().Target().radius, views.cameraRims.radius);
    // The look-at point needs time to travel. It must end at the front wheel of the new car, so a
    // point still tied to the old car's wheel would not do.
    RunFor(5);
    const Vec3 wheel = Garage().ActiveCar()->wheelsHolder.front()->Position();
    EXPECT_LT(glm::distance(Garage().lookAtPointTransform->Position(), wheel), 0.05f);
}

TEST_F(GarageManagerTest, TheCameraMovesByItselfOnlyInTheWholeView) {
    // The expected drift after one second is one moveSpeed, not four, so the size of moveDirection
    // does not scale it.
    Garage().moveDirection = 4;
    const float start = Garage().Orbiter().GetBaseAngle();
    RunFor(1);
    EXPECT_NEAR(Garage().Orbiter().GetBaseAngle() - start, Garage().moveSpeed, 3);

    Garage().MoveCameraInPosition(CameraPosition::LicensePlate);
    RunFor(1);
    // moveDirection is still 4 here, yet the angle must equal the close-up's base angle exactly,
    // which leaves no room for any drift.
    EXPECT_EQ(Garage().Orbiter().GetBaseAngle(), Garage().GetGarageCameraProperties().cameraLicensePlate.baseAngle);
}

TEST_F(GarageManagerTest, TheCameraStandsStillWhileALoadRuns) {
    Garage().moveDirection = 1;
    Show(kSecond);
    const Vec3 before = Garage().zoomTransform->Position();
    RunFrames();
    // Were the load already over, the comparison below would say nothing about a camera held still
    // during one.
    ASSERT_TRUE(Garage().InstantiateIsRuning());
    EXPECT_EQ(Garage().zoomTransform->Position(), before);
}

TEST_F(GarageManagerTest, QualitySwitchesTheObjectSets) {
    GameObject& low = *Garage().lowQualityObjects;
    GameObject& high = *Garage().highQualityObjects;
    GlowEffect& glow = *Garage().cameraObject->GetComponent<GlowEffect>();
    struct Case {
        QualityLevel level;
        bool low, high, glow;
    };
    // Forces a known level first, since the cases build on the state that the one before them
    // left. Their order is part of the test.
    Garage().ChangeQualitySettings(QualityLevel::Medium, true);
    // High after Low leaves the low set, and the glow, as they were.
    const Case cases[] = {{QualityLevel::Low, true, false, false},
                          {QualityLevel::High, true, true, true},
                          {QualityLevel::Ultra, false, true, false},
                          {QualityLevel::Medium, false, false, false}};
    for (const Case& each : cases) {
        // Switched on before each case, so a false result means that the level turned the glow
        // off, and a true one that it left it alone.
        glow.SetEnabled(true);
        Garage().ChangeQualitySettings(each.level, false);
        EXPECT_EQ(low.IsActive(), each.low) << EnumName(each.level);
        EXPECT_EQ(high.IsActive(), each.high) << EnumName(each.level);
        EXPECT_EQ(glow.IsEnabled(), each.glow) << EnumName(each.level);
    }
    // Medium is in force from the last case, which left this set hidden. Showing it by hand
    // creates a state the call below would disturb if it applied the level afresh.
    low.SetActive(true);
    Garage().ChangeQualitySettings(QualityLevel::Medium, false);
    EXPECT_TRUE(low.IsActive()) << "the level in force, without force, changes nothing";
}

TEST_F(GarageManagerTest, ColoursGoOnlyToTheChosenParts) {
    const auto body = Garage().ActiveCar()->GetBodyMaterials(0);
    // Calling front() on an empty vector is undefined, so the test stops here if the car has no
    // body materials.
    ASSERT_FALSE(body.empty());
    const Color before = body.front()->GetColor();
    Garage().ChangeColor(kBlack);
    EXPECT_EQ(body.front()->GetColor(), before) << "nothing is chosen yet";

    Garage().SwitchActiveMaterials(ColorChangingParts::Body, 0);
    Garage().ChangeColor(Color::Hex(0x2255FF));
    EXPECT_EQ(body.front()->GetColor(), Color::Hex(0x2255FF));
}

TEST_F(GarageManagerTest, AMissingExteriorEndsTheLoadAndKeepsTheShowroomWorking) {
    LogCapture log;
    Show(kBroken);
    // A failed load must still lower the running flag. Settled waits on that flag, and if it
    // stayed up the later request for kSecond would be dropped as well.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(log.Count("cannot show " + EnumName(kBroken)), 1);
    EXPECT_EQ(Garage().ActiveCar(), nullptr);
    Show(kSecond);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Garage().CurrentCar(), kSecond);
    EXPECT_NE(Garage().ActiveCar(), nullptr);
}

TEST_F(GarageManagerTest, TheInstanceEndsWithItsScene) {
    // An empty scene is enough: loading it takes the garage down, and the instance must then read
    // as null instead of pointing at a destroyed manager.
    Scenes::Register("Elsewhere", [] {});
    Scenes::LoadNow("Elsewhere");
    RunFrames(2);
    EXPECT_EQ(GarageManager::Instance(), nullptr);
    Scenes::LoadNow("Garage");
    RunFrames(2);
    EXPECT_NE(GarageManager::Instance(), nullptr);
}

} // namespace
} // namespace fc
