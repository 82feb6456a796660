/*
 * Checks small helpers one at a time on objects and values made on the spot: texts, grids,
 * searches in the object tree, copied components, singletons, materials, camera points, tweens and
 * collision masks. Most tests call a helper and look at the result at once. The tween tests also
 * have to run frames, and they set the time scale to 0 first to show that interface motion does
 * not depend on the game clock.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Record.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameLayers.h"
#include "game/core/util/ComponentCopy.h"
#include "game/core/util/ComponentSingleton.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/util/GridFunctions.h"
#include "game/core/util/MaterialSelector.h"
#include "game/core/util/TweenManager.h"
#include "services/Services.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using namespace GeneralFunctions;
using HelpersTest = EngineTest;

// Has no members of its own; it only gives the singleton base a type to create and to name the
// owner after.
struct Lamp : Util::ComponentSingleton<Lamp> {};

// A component with a single field, whose default of 0 can be told from a copied value.
struct Dial : Component {
    int reading = 0;
};
FC_RECORD(Dial, reading)

TEST_F(HelpersTest, TextsAreColouredAndSpaced) {
    // Half of 255 is 127.5 and appears as 7F, which is 127: the channel is cut off, not rounded.
    EXPECT_EQ(ColoredText("x", {1, 0.5f, 0}), "<color=#FF7F00>x</color>");
    EXPECT_EQ(AddSpaceInString("CarWashPin"), "Car Wash Pin");
    // A run of capitals is not split; the spaces above go where a capital follows a small letter.
    EXPECT_EQ(AddSpaceInString("ABc"), "ABc");
}

TEST_F(HelpersTest, GridsTurnRingByRing) {
    // The outer ring reads 1 to 8 clockwise. Turning by 45 degrees moves each number one place
    // against the clock, so 2 reaches the corner and 1 drops below it, while the centre stays.
    const Matrix<int> grid{{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
    EXPECT_EQ(Rotate45(grid), (Matrix<int>{{2, 3, 4}, {1, 0, 5}, {8, 7, 6}}));
    EXPECT_EQ(ConvertMatrixToString(Rotate90(Matrix<int>{{1, 2}})), " 1\n 2\n");
    // The -2 is pulled in to -1, and the 1 stays as it is.
    EXPECT_EQ(RoundIndexToPoint(-2, 1), (Point{-1, 1}));
}

TEST_F(HelpersTest, TheShallowestChildOfANameIsFound) {
    GameObject& root = GameObject::Create("Root");
    // The deeper match is created first, so a search that followed each branch to its end would
    // return the wrong object.
    root.CreateChild("First").CreateChild("Wanted");
    const GameObject& shallow = root.CreateChild("Wanted");
    EXPECT_EQ(ExtensionMethods::FindDeepChild(root, "Wanted"), &shallow);
    // The search includes the object it starts from.
    EXPECT_EQ(ExtensionMethods::FindDeepChild(root, "Root"), &root);
}

TEST_F(HelpersTest, ACopiedComponentTakesTheOriginalsFields) {
    auto& original = GameObject::Create("Original").AddComponent<Dial>();
    original.reading = 7;
    EXPECT_EQ(ExtensionMethods::AddComponent(GameObject::Create("Copy"), original)->reading, 7);
}

TEST_F(HelpersTest, ASelfMadeSingletonExistsOnce) {
    const Ref<Lamp> first = Lamp::Instance();
    // Nobody created this object: the first request made it and named it after the type.
    EXPECT_EQ(first->Owner().Name(), "Lamp");
    // The Ref turns empty when its object is destroyed. Adding a second Lamp takes the whole Rival
    // object away at once, without a frame in between, so the component it returned must not be
    // used.
    const Ref<GameObject> rival = GameObject::Create("Rival");
    rival->AddComponent<Lamp>();
    EXPECT_FALSE(rival);
    EXPECT_EQ(Lamp::Instance().Get(), first.Get());

    Lamp::DestroySingleton();
    EXPECT_FALSE(Lamp::Exists());
    // Destroying the singleton is not final, as the next request makes a new one.
    EXPECT_TRUE(Lamp::Instance());
}

TEST_F(HelpersTest, PaintingOneCarLeavesTheSharedMaterialAlone) {
    const auto paint = std::make_shared<Material>("Saloon_Body");
    // "Bodywork" contains the word Body but must not be taken for the body material; only the
    // second entry matches.
    const std::vector materials{std::make_shared<Material>("Bodywork"), paint};
    const std::vector renderers{&GameObject::Create("Car").AddComponent<MeshRenderer>(nullptr, materials)};

    // Looked up before GetMaterial is called, because that call puts a copy in the place of the
    // shared material.
    EXPECT_EQ(MaterialSelector::GetSharedMaterials(renderers, MaterialType::Body), std::vector{paint});
    const auto own = MaterialSelector::GetMaterial(renderers, MaterialType::Body);
    EXPECT_NE(own, paint);
    // The copy sits in the same slot of the renderer, so other cars that use the shared paint keep
    // theirs. Asking again returns this copy and does not make another.
    EXPECT_EQ(own, renderers[0]->sharedMaterials[1]);
    EXPECT_EQ(MaterialSelector::GetMaterials(renderers, MaterialType::Body), std::vector{own});
    EXPECT_FALSE(MaterialSelector::CheckIfMaterialExists(renderers, MaterialType::Wheel));
}

TEST_F(HelpersTest, ScreenAndWorldPointsAgree) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // Moved and turned around two axes, so a mistake in the order of the transforms would not
    // cancel out.
    camera.Owner().SetPose({1, 2, -10}, Euler(10, 20, 0));
    const Vec2 pixel{200, 600};
    EXPECT_LT(Distance(WorldToScreen(ScreenToWorld(pixel, camera), camera), pixel), 0.01f);
}

TEST_F(HelpersTest, InterfaceTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    GameObject& box = GameObject::Create("Box");
    box.SetLocalPosition({5, 0, 0});
    bool arrived = false;
    // A "from" tween jumps to the given place at once and runs back to where the box stood. That
    // is why x is 100 before any frame and 5 at the end.
    TweenManager::MakeTween(MoveTween::MoveFrom, box, {100, 0, 0}, 0.5f, Ease::OutQuad, true, [&] { arrived = true; });
    EXPECT_EQ(box.LocalPosition().x, 100);
    RunFor(0.6f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(box.LocalPosition().x, 5);
}

TEST_F(HelpersTest, TweensFadeGoAtASpeedAndCarryThreeNumbers) {
    Time::SetScale(0);
    GameObject& box = GameObject::Create("Box");
    box.SetLocalPosition({0, 0, 0});
    float handed = 0;
    // The amount is a speed here, not a duration. The way to (30, 40) is 50 long, and the trailing
    // 7 is handed to the callback on arrival.
    TweenManager::MakeTween(
        MoveTween::MoveTo, box, {30, 40, 0}, {.amount = 100, .isSpeed = true}, Ease::Linear, true,
        [&](float value) { handed = value; }, 7);
    TweenManager::MakeTween(FadeTween::FadeFrom, box, 0, 0.2f, Ease::Linear);
    Vec3 last{};
    TweenManager::ValueTo(box, Vec3{1, 2, 3}, Vec3{4, 5, 6}, 0.2f, [&](Vec3 value) { last = value; });
    EXPECT_EQ(box.Require<ui::CanvasGroup>().alpha, 0) << "a fade from starts at the given alpha";

    RunFor(0.3f);
    EXPECT_EQ(box.Require<ui::CanvasGroup>().alpha, 1);
    EXPECT_EQ(last, (Vec3{4, 5, 6}));
    EXPECT_EQ(handed, 0) << "50 units at 100 a second take half a second";
    // Brings the total to 0.55 seconds, just past the half second the move needs.
    RunFor(0.25f);
    EXPECT_EQ(handed, 7);
    EXPECT_EQ(box.LocalPosition(), (Vec3{30, 40, 0}));

    TweenManager::MakeTween(FadeTween::FadeTo, box, 0.25f, 0.1f, Ease::Linear);
    RunFor(0.2f);
    EXPECT_EQ(box.Require<ui::CanvasGroup>().alpha, 0.25f);
}

TEST_F(HelpersTest, TheLoadingIndicatorComesAndGoes) {
    const services::Desktop& desktop = *services::Get().desktop;
    StartLoadingIndicator();
    EXPECT_TRUE(desktop.ActivityIndicatorShown());
    StopLoadingIndicator();
    EXPECT_FALSE(desktop.ActivityIndicatorShown());
    // A nautical mile is 1.852 kilometres, so 100 kilometres make 53.996, which the tolerance
    // accepts as 54.
    EXPECT_NEAR(100 * nauticalMileConverter, 54, 0.01f);
}

TEST_F(HelpersTest, TriggersSeeOnlyWhatTheyAreFor) {
    using namespace GameLayers;
    // Equality and not mere membership: the trigger meets this one layer and no other.
    EXPECT_EQ(CollisionMask(carTrigger), MaskOf(carExteriorLayer));
    EXPECT_FALSE(InMask(CollisionMask(botTrigger), roadLayer));
    EXPECT_TRUE(InMask(CollisionMask(peopleLayer), *NameToLayer("DoorTrigger")));
}

} // namespace

} // namespace fc
