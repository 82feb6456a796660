/*
 * Checks buttons, taps on objects in the world, layout helpers and the slide show, first on a bare
 * widget under a canvas and finally inside the game's own screens. Input is played as clicks and
 * taps; what the listeners hear is joined into one string, so a single comparison covers which
 * events came, how often and in what order. Layout and animation results are read only after
 * frames have run.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/GameLayers.h"
#include "game/core/input/MyButton.h"
#include "game/core/input/UserInputManager.h"
#include "game/core/widgets/AutoResizeGrid.h"
#include "game/core/widgets/MultichoiceButton.h"
#include "game/core/widgets/RoateRectTransform.h"
#include "game/core/widgets/SlideShow.h"
#include "game/core/widgets/UpdateWidth.h"
#include "game/vehicle/view/DoorAnimationAssignedManually.h"
#include "support/GameTest.h"

namespace fc {
namespace {

// Adds nothing, so what the test sees is the behaviour of MultichoiceButton itself.
struct ShiftButton : MultichoiceButton {};

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        widget = canvas.CreateChild("Widget");
        widget->AddComponent<ui::Rect>();
    }

    // The word is copied into the listener, which runs long after this call has returned. It is
    // registered with the widget, and the trailing space keeps entries apart in the joined string.
    void Note(UserInputManager::ButtonEvent& event, std::string word) {
        event.Add(widget.Get(), [this, word](GameObject& button, int) { heard += word + button.Name() + " "; });
    }

    ui::Image& ShowSlides(std::vector<ui::Sprite> pictures) {
        ui::Image& image = widget->CreateChild("Picture").AddComponent<ui::Image>();
        // Adding the component and filling its fields belong in the same call, so that the show is
        // not built without its image and pictures.
        BuildTogether([&] {
            auto& show = image.Owner().AddComponent<SlideShow>();
            show.active = image;
            show.slideShowImages = pictures;
        });
        return image;
    }

    Ref<GameObject> widget;
    std::string heard;
};

TEST_F(WidgetsTest, AButtonReportsToTheHubOnlyWhileItIsInteractable) {
    auto& button = widget->AddComponent<MyButton>();
    Note(UserInputManager::onButtonDown, "down:");
    Note(UserInputManager::onButtonUp, "up:");
    Note(UserInputManager::onButtonClick, "click:");
    Click("Widget");
    button.interactable = false;
    // Aimed at a point instead of a name, and nothing may be added to the string, not even a
    // "down".
    TapAt(Screen::Size() / 2.0f);
    EXPECT_EQ(heard, "down:Widget up:Widget click:Widget ");
}

TEST_F(WidgetsTest, ATapReachesAnAdvertisementInTheWorld) {
    UserInputManager::SetInputCamera(GameObject::Create("Camera").AddComponent<Camera>());
    GameObject& poster = GameObject::Create("Poster");
    // Ten units in front of the camera, with a box two units wide: the tap at {10, 10} passes it,
    // the one at the screen's middle hits it.
    poster.SetPosition({0, 0, 10});
    poster.SetLayer(GameLayers::advertismentLayer);
    poster.AddComponent<BoxCollider>(Vec3{2}, Vec3{});
    Note(UserInputManager::onButtonClick3D, "");
    TapAt({10, 10});
    TapAt(Screen::Size() / 2.0f);
    EXPECT_EQ(heard, "Poster ");
}

TEST_F(WidgetsTest, AMultichoiceButtonShowsAndRunsItsCurrentState) {
    auto& button = widget->AddComponent<ShiftButton>();
    button.text = widget->CreateChild("Text").AddComponent<ui::Text>();
    button.icon = widget->CreateChild("Icon").AddComponent<ui::Image>();
    // "busy" has no icon, so changing to it must hide the icon object that "idle" shows.
    button.stateConfigurations = {{.State = "idle", .Icon = ui::Sprite::Icon("taxi")}, {.State = "busy"}};
    for (const std::string state : {"idle", "busy"}) {
        // The name is captured by value because the loop variable is gone by the time the texts
        // and callbacks are used.
        button.AddStateText(state, [state] { return state + "?"; });
        button.AddCallback(state, [this, state] { heard += state; });
    }
    // A second callback for the same state; both run on one click. It changes the state in the
    // middle of that click, and "busy" must not run its own callback as well, so only "idle" is
    // heard.
    button.AddCallback("idle", [&] { button.SetState("busy"); });
    button.SetState("idle");
    EXPECT_TRUE(button.icon->Owner().IsActive());

    Click("Widget");
    EXPECT_EQ(heard, "idle");
    EXPECT_EQ(button.text->text, "busy?");
    EXPECT_FALSE(button.icon->Owner().IsActive());
}

TEST_F(WidgetsTest, AGridSharesItsAreaAmongItsCells) {
    auto& rect = widget->Require<ui::Rect>();
    // Bringing the anchors together makes size the full measure of the rectangle, 200 by 100,
    // whatever the parent's size.
    rect.anchorMax = rect.anchorMin;
    rect.size = {200, 100};
    auto& grid = widget->AddComponent<ui::GridLayout>();
    grid.spacing = {10, 10};
    widget->AddComponent<AutoResizeGrid>().col = 2;
    RunFrames();
    // Each column gives up a whole gap: 200 / 2 - 10 = 90. Sharing the single gap between the two
    // columns would give 95. The grid has no children, so the column count alone decides the
    // width.
    EXPECT_EQ(grid.cellSize, (Vec2{90, 90}));
}

TEST_F(WidgetsTest, ASlideShowCopesWithAnyNumberOfPictures) {
    const ui::Image& none = ShowSlides({});
    const ui::Image& one = ShowSlides({ui::Sprite::Icon("taxi")});
    const ui::Image& two = ShowSlides({ui::Sprite::Icon("taxi"), ui::Sprite::Icon("car")});
    for (int change = 0; change < 5; ++change) {
        // Copied before time passes, since two refers to the live image. Each round starts just
        // after a change, so a picture must stay for 2.9 s and give way within the next 3.2 s.
        const ui::Sprite shown = two.sprite;
        RunFor(2.9f);
        EXPECT_EQ(two.sprite, shown);
        EXPECT_TRUE(RunUntil([&] { return two.sprite != shown; }, 3.2f));
    }
    // Without pictures the image is switched off; with one it stays on that picture.
    EXPECT_FALSE(none.IsEnabled());
    EXPECT_EQ(one.sprite.icon, "taxi");
}

TEST_F(WidgetsTest, TheScreensCarryTheirLayoutWidgets) {
    GameObject& canvas = *widget->Parent();
    const auto made = [&](std::string_view path) -> GameObject& {
        GameObject* object = Instantiate(path, &canvas);
        // A missing template is reported with its path here, before the null pointer would be
        // dereferenced below.
        if (!object)
            ThrowFault("no template " + std::string(path));
        object->SetActive(true);
        return *object;
    };
    auto* days = made("Popups/DailyRewardPopup").GetComponentInChildren<AutoResizeGrid>(true);
    auto* row = made("Loading/LoadingPrefab").GetComponentInChildren<UpdateWidth>(true);
    auto* spinner = made("Popups/CloudPopup").GetComponentInChildren<RoateRectTransform>(true);
    const auto doors =
        made("CarExteriors/CrownVicTaxi-Exterior").GetComponentsInChildren<DoorAnimationAssignedManually>(true);
    // These stop the test at once, as the checks further down go through the pointers.
    ASSERT_TRUE(days) << "the calendar of days";
    ASSERT_TRUE(row) << "the loading row";
    ASSERT_TRUE(spinner) << "the cloud's sync arrows";
    // Gives the layouts time to take their sizes and the arrows time to turn.
    RunFrames(3);

    // The calendar keeps its tiles' size with the grid sharing out its area.
    EXPECT_EQ(days->Owner().Require<ui::GridLayout>().cellSize, (Vec2{228, 236}));
    auto& layout = row->Owner().Require<ui::Layout>();
    // The row is kept 100 wider than its contents ask for.
    EXPECT_FLOAT_EQ(layout.GetRect().size.x, layout.PreferredWidth() + 100);
    EXPECT_GT(spinner->Owner().LocalEulerAngles().z, 0.0f) << "it turns";
    EXPECT_GE(
        std::ranges::count_if(doors, [](const auto* door) { return door->Owner().template GetComponent<Animator>(); }),
        2)
        << "each door's hinge, which carries its animation";
    // Covers the whole test: building the four screens and running them must not have raised a
    // fault.
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace

} // namespace fc
