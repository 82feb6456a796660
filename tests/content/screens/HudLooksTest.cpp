/*
 * Drives a level and checks how the HUD, the cameras and the cockpit share the window. Some tests
 * read the list of visible widgets and compare boxes; others project a car's outline or a
 * cockpit's vertices through a camera into window pixels and hold those against the controls. Both
 * kinds use pixels counted from the bottom left, which is what makes them comparable. Settings,
 * car, hour and language are set before Drive, and after each change of window size some frames
 * must run before boxes are read. Most tests also keep pictures.
 */
#include "content/cars/CarDimensions.h"
#include "content/cars/cockpit/Cockpit.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Polyline.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/roads/WaypointTile.h"
#include "game/city/routes/PathManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/HudFixture.h"
#include "game/hud/MinimapReferences.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/view/CarInteriorGraphics.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

class HudLooksTest : public HudFixture {
protected:
    // A short press: down for a run of frames, then up for another, so the game sees both changes
    // as separate input.
    void PressKey(const char* key) {
        Input::Post(KeyEvent{.key = key, .down = true});
        RunFrames();
        Input::Post(KeyEvent{.key = key, .down = false});
        RunFrames();
    }

    // Keeps the key down for the given game time, then releases it and runs frames, so the release
    // has been handled when the method returns.
    void HoldKey(const char* key, float seconds) {
        Input::Post(KeyEvent{.key = key, .down = true});
        RunFor(seconds);
        Input::Post(KeyEvent{.key = key, .down = false});
        RunFrames();
    }
};

TEST_F(HudLooksTest, FitsEveryWindowShapeWithoutCoveringItself) {
    Drive();
    // Gets the car moving first, so the HUD is checked with live figures and not with those of a
    // car at rest.
    HoldKey("W", 3);
    for (const WindowShape& shape : kWindowShapes) {
        Screen::SetSize(shape.width, shape.height);
        RunFrames();
        std::vector<ui::Box> controls;
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
            EXPECT_FALSE(widget.clipped) << widget.name << " at " << shape.name;
            if (widget.pressable)
                controls.push_back(widget.box);
        }
        // Every control is pressable, so none lies under another; and all lie inside the window.
        for (const ui::Box& box : controls)
            EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= shape.width && box.max.y <= shape.height)
                << shape.name;
        // Guards against an empty pass: with few or no controls found, the loop above would have
        // nothing to fail on.
        EXPECT_GT(controls.size(), 20u) << shape.name;
        KeepPicture(ShootWindow(shape), std::string("Hud-") + shape.name);
    }
}

/// The window box, in pixels from the bottom left, that the chase camera at rest shows a model's body in: the body's
/// box as the level's own chase lens sees it, `followAboveRoof` being where its follow point stands.
ui::Box ChaseView(CarName car, const Camera& lens, float followAboveRoof, Vec2 window) {
    const content::CarDimensions size = content::GetCarDimensions(car);
    // The camera's distance and angle come from the car's own asset, so each car is seen as its
    // own settings place the camera.
    const auto properties =
        Resources::Load<CameraProperties>("CameraAssets/" + EnumName(car) + "_Camera")->cameraInGame.basicValue;
    // The follow point stands on the car's middle line, a fixed height above this car's roof; the
    // car itself is taken to stand at the origin.
    const Vec3 follow{0, size.height + followAboveRoof, 0};
    const float elevation = properties.elevationAngle * kDegToRad;
    GameObject& eye = GameObject::Create("Eye");
    // Places the eye on a circle round the follow point, behind and above it, as the nose points
    // along +z. With a radius of 6 and an elevation of 30 degrees it stands 3 higher and about 5.2
    // further back.
    eye.SetPosition(follow + Vec3{0, std::sin(elevation), -std::cos(elevation)} * properties.radius);
    eye.LookAt(follow);
    Camera& camera = eye.AddComponent<Camera>();
    // Only the field of view and the lens shift are taken from the level's camera; its present
    // position plays no part, so the result is that of a camera at rest.
    camera.fieldOfView = lens.fieldOfView;
    camera.lensShift = lens.lensShift;
    // Starts inside out, so that the first point sets both corners and each later one can only
    // widen the box.
    ui::Box seen{Vec2{1e9f}, Vec2{-1e9f}};
    // Seen from the side, along and up: the rear tyres on the ground, the bumpers and the top of the roof sign.
    constexpr float kSignMetres = 0.35f;
    // Each pair is a position along the car and a height. The body's lower corners sit at its
    // clearance, not on the ground, which only the tyres touch.
    const Vec2 outline[] = {{-size.wheelbase / 2, 0},
                            {size.tail, size.clearance},
                            {size.nose, size.clearance},
                            {size.tail, size.height + kSignMetres},
                            {size.nose, size.height + kSignMetres}};
    // The side outline is placed at the car's left and right flank, giving ten points in all;
    // between them they stand for the whole body.
    for (const float x : {-size.width / 2, size.width / 2})
        for (const Vec2& side : outline) {
            // The pair's first value becomes z and its second y. The projection gives fractions of
            // the window, so multiplying by its size gives pixels: 0.5 across a window 1280 wide
            // is 640.
            const Vec2 at = Vec2{camera.WorldToViewport({x, side.y, side.x}, window.x / window.y)} * window;
            seen.min = glm::min(seen.min, at);
            seen.max = glm::max(seen.max, at);
        }
    // Removed at once and not at the end of a frame, since the function runs for every car at
    // every shape with no frame between, and each call adds a camera.
    DestroyImmediate(&eye);
    return seen;
}

TEST_F(HudLooksTest, TheChaseCameraShowsEveryCarWholeBetweenTheControls) {
    Drive();
    const Camera& lens = Level().cameraManager->GetActiveCamera();
    const GameObject& follow = *Level().playerCar->GetFollowPoint();
    // Measured on the car being driven and then reused for every model. If the follow point is at
    // 2.0 over a car 1.5 high, the offset is 0.5, and a car 2.4 high is followed at 2.9.
    const float followAboveRoof =
        follow.LocalPosition().y - content::GetCarDimensions(Level().playerCar->GetCarName()).height;
    for (const WindowShape& shape : kWindowShapes) {
        Screen::SetSize(shape.width, shape.height);
        RunFrames();
        std::vector<ui::WidgetInfo> controls;
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            // The camera's drag area is the whole window and shows nothing.
            if ((widget.pressable && widget.name != "MoveCameraButton") ||
                widget.object.Get() == &Hud()->tachometerABG->Owner())
                controls.push_back(widget);
        for (const CarName car : EnumValues<CarName>()) {
            // The cars are computed and not driven, so one level serves all models; the lens is
            // read anew for each shape, after the frames that follow the resize.
            const ui::Box body = ChaseView(car, lens, followAboveRoof, Vec2(shape.width, shape.height));
            EXPECT_TRUE(body.min.x >= 0 && body.max.x <= shape.width && body.max.y <= shape.height)
                << EnumName(car) << " leaves the window at " << shape.name;
            for (const ui::WidgetInfo& control : controls)
                EXPECT_FALSE(body.Overlaps(control.box))
                    << control.name << " covers " << EnumName(car) << " at " << shape.name;
        }
    }
}

TEST_F(HudLooksTest, TheMapShowsTheCityInItsOwnColours) {
    Drive();
    Screen::SetSize(kWindowShapes[0].width, kWindowShapes[0].height);
    RunFrames();
    const ui::Image& picture = *Hud()->minimap->mapBg;
    ASSERT_TRUE(picture.sprite) << "the city's map";
    EXPECT_EQ(picture.color, kWhite) << "nothing tints it";
    // Miami's streets, roofs, sand and sea from above, in the upper part of the frame, clear of the zoom buttons.
    const Bitmap shot = ShootWindow(kWindowShapes[0]);
    ui::Box frame;
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
        if (widget.name == "Minimap")
            frame = widget.box;
    // A frame without width would give the loops below no pixels and leave the mean with zero as
    // its divisor.
    ASSERT_GT(frame.Size().x, 0);
    float light = 0;
    int pixels = 0;
    // Covers the band from half to 95 percent of the frame's height, and from 5 to 95 percent of
    // its width, which keeps the frame's edges out of the mean.
    for (int y = RoundToInt(frame.At({0, 0.95f}).y); y > RoundToInt(frame.At({0, 0.5f}).y); --y)
        for (int x = RoundToInt(frame.At({0.05f, 0}).x); x < RoundToInt(frame.At({0.95f, 0}).x); ++x, ++pixels) {
            // Widget boxes count y from the bottom, the picture from the top, hence the flip: in a
            // window 720 high, y 700 is row 20.
            const Color seen = shot.Get(x, kWindowShapes[0].height - y);
            light += (seen.r + seen.g + seen.b) / 3;
        }
    EXPECT_GT(light / static_cast<float>(pixels), 0.35f) << "the map reads in daylight colours";
    KeepPicture(shot, "Hud-Map");
}

TEST_F(HudLooksTest, TheCockpitsOwnDialsShowWhereTheHudsWereAndTheButtonsStay) {
    Drive();
    // Gives the box of a visible widget, or nothing when no visible widget has that name, so
    // has_value doubles as a test of whether it shows.
    const auto boxOf = [](std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name)
                return std::optional(widget.box);
        return std::optional<ui::Box>();
    };
    // Taken outside the cockpit, before the first key press, as the place the button is held to in
    // each view below.
    const auto blinker = boxOf("TurnLeftLightButton");
    ASSERT_TRUE(blinker && boxOf("DamageGauge"));
    const GameObject& dial = Hud()->tachometerABG->Owner();
    ASSERT_TRUE(dial.IsActiveInHierarchy());
    // One press of the key for each entry: the first goes into the cockpit, the second leaves it,
    // and the third goes on to another view that is still outside.
    for (const bool cockpit : {true, false, false}) {
        PressKey("C");
        EXPECT_EQ(Level().cameraManager->IsInteriorCamera(), cockpit);
        EXPECT_EQ(dial.IsActiveInHierarchy(), !cockpit);
        EXPECT_EQ(boxOf("DamageGauge").has_value(), !cockpit);
        const auto now = boxOf("TurnLeftLightButton");
        ASSERT_TRUE(now);
        EXPECT_EQ(now->min, blinker->min) << "the buttons keep their places";
        if (cockpit)
            KeepPicture(ShootWindow(kWindowShapes[0]), "Hud-Cockpit");
    }
}

/// The narrowest, widest, lowest and tallest cockpits: the eye, the mirror and the roof move with the body.
std::vector<CarName> CockpitsOfEverySize() {
    // The taxi always comes first; the extremes follow without repeats, so the list has one to
    // five cars.
    std::vector<CarName> cars{CarName::CrownVicTaxi};
    const auto extreme = [&](auto measure) {
        // The measure serves only for comparing: minmax returns the cars with the least and the
        // greatest value, not the values. A car that is both the widest and the tallest is added
        // once.
        const auto [least, most] = std::ranges::minmax(
            EnumValues<CarName>(), {}, [&](CarName car) { return measure(content::GetCarDimensions(car)); });
        for (const CarName car : {least, most})
            if (std::ranges::find(cars, car) == cars.end())
                cars.push_back(car);
    };
    extreme([](const content::CarDimensions& size) { return size.width; });
    extreme([](const content::CarDimensions& size) { return size.height; });
    return cars;
}

/// Window pixels, from the bottom left, of every vertex of that submesh as the cockpit's own camera sees it.
std::vector<Vec2> SeenInCockpit(const Camera& lens, const MeshRenderer& renderer, int submesh, Vec2 window) {
    // Follows the submesh's index list, so a vertex shared by several triangles appears several
    // times. That does no harm, as the callers only ask whether all or none of the points lie in a
    // box.
    const Mesh& mesh = *renderer.mesh;
    std::vector<Vec2> seen;
    for (const std::uint32_t index : mesh.submeshes.at(submesh)) {
        // Vertices are stored in the mesh's own space, so they are first taken into the world
        // through the owner's transform, which includes the parents' placing.
        const Vec3 at =
            lens.WorldToViewport(renderer.Owner().TransformPoint(mesh.vertices[index].position), window.x / window.y);
        seen.push_back(Vec2{at} * window);
    }
    return seen;
}

TEST_F(HudLooksTest, TheCockpitShowsTheWheelTheDialsAndTheMirrorWholeBetweenTheControls) {
    Drive();
    PressKey("C");
    ASSERT_TRUE(Level().cameraManager->IsInteriorCamera());
    // Holds one list of controls for each window shape, in the order of kWindowShapes; the loop
    // over the cars looks them up by the same index.
    std::vector<std::vector<ui::WidgetInfo>> controlsAt;
    for (const WindowShape& shape : kWindowShapes) {
        Screen::SetSize(shape.width, shape.height);
        RunFrames();
        std::vector<ui::WidgetInfo>& controls = controlsAt.emplace_back();
        // The camera's drag area is left out because it would overlap everything. The money
        // display is added by name, so that it counts whether or not it can be pressed.
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if ((widget.pressable && widget.name != "MoveCameraButton") || widget.name == "Money")
                controls.push_back(widget);
    }
    // Clear of the controls by a few pixels, so that none touches what it sits beside.
    constexpr float kClearPixels = 4;
    for (const CarName car : CockpitsOfEverySize()) {
        // Measured where it is built, with no frame run: a cockpit's driver reaches for the wheel only once the car
        // has wired him up.
        GameObject& parent = GameObject::Create("Parked");
        // A separate cockpit is built for each car, so the level's own car stays as it is and only
        // its HUD is used.
        const CarInteriorGraphics& view = content::BuildCockpit(car, parent).Require<CarInteriorGraphics>();
        // The camera hangs under the cockpit's first holder, so it takes its place from that body,
        // and goes away together with the parent.
        GameObject* rig = Instantiate("Cameras/InteriorCamera", view.cameraHolders.front().Get());
        ASSERT_TRUE(rig);
        const Camera& lens = *rig->GetComponentInChildren<Camera>();
        const MeshRenderer& wheel = view.steeringWheelProperties.objToRotate->Require<MeshRenderer>();
        const MeshRenderer& dashboard = *view.dashboardRenderer;
        // Runs by index because the shape and the controls gathered for it stand in two parallel
        // lists.
        for (std::size_t shapeIndex = 0; shapeIndex < std::size(kWindowShapes); ++shapeIndex) {
            const WindowShape& shape = kWindowShapes[shapeIndex];
            const Vec2 window(shape.width, shape.height);
            // The wheel is a mesh of its own, while dials and mirror are submeshes 1 and 2 of the
            // dashboard. Changing the order of the dashboard's submeshes would make this test
            // measure other parts.
            const struct {
                const char* what;
                std::vector<Vec2> seen;
            } parts[] = {{"the wheel", SeenInCockpit(lens, wheel, 0, window)},
                         {"the dials", SeenInCockpit(lens, dashboard, 1, window)},
                         {"the mirror", SeenInCockpit(lens, dashboard, 2, window)}};
            for (const auto& [what, seen] : parts) {
                // An empty list would pass both checks below, since all_of and none_of hold for no
                // points.
                ASSERT_FALSE(seen.empty()) << what;
                // Shrinks the window by the margin on each side: for 1280 by 720 the points must
                // lie between (4, 4) and (1276, 716).
                const ui::Box inside{Vec2{kClearPixels}, window - kClearPixels};
                EXPECT_TRUE(std::ranges::all_of(seen, [&](Vec2 point) { return inside.Contains(point); }))
                    << what << " of " << EnumName(car) << " leaves the window at " << shape.name;
                for (const ui::WidgetInfo& control : controlsAt[shapeIndex])
                    EXPECT_TRUE(std::ranges::none_of(
                        seen, [&](Vec2 point) { return control.box.Grown(kClearPixels).Contains(point); }))
                        << control.name << " covers " << what << " of " << EnumName(car) << " at " << shape.name;
            }
        }
        // Takes the camera rig and the cockpit down with it before the next car is built in the
        // same place.
        DestroyImmediate(&parent);
    }
}

TEST_F(HudLooksTest, ShowsTheWheelAndTheSliderPedals) {
    StartGame();
    // Both settings are made before the drive starts, so the HUD comes up with the wheel and the
    // sliders.
    Game().SettingsManager().SetSelectedInput(InputOptions::WheelRight);
    Game().SettingsManager().SetSliderPedals(true);
    Drive();
    HoldKey("W", 1);
    // The key stays down until the picture has been taken, as HoldKey would release it first and
    // let the wheel turn back.
    Input::Post(KeyEvent{.key = "A", .down = true});
    RunFor(0.3f);
    EXPECT_LT(Level().playerCar->GetSteerPercent(), 0);
    KeepPicture(ShootWindow(kWindowShapes[0]), "Hud-WheelAndSliders");
    Input::Post(KeyEvent{.key = "A", .down = false});
}

TEST_F(HudLooksTest, ReadsAtNight) {
    StartGame();
    // The hour is set before the level is entered; the L key and a short drive follow, so the
    // picture shows the HUD in use.
    Status().timeOfDay = TimeOfDay::Night;
    Drive(GameCities::NewYork);
    PressKey("L");
    HoldKey("W", 2);
    KeepPicture(ShootWindow(kWindowShapes[0]), "Hud-Night");
}

TEST_F(HudLooksTest, LightsTheWarningsOfAnEmptyTankAndABrokenCar) {
    StartGame();
    // Stored before the engine restarts and the drive begins, so the car starts out in this
    // condition and the short drive need not wear it down.
    CarDealer::SaveCarConsumables(CarDealer::ActiveCarName(), 0.08f, 0.9f, 0.7f);
    RestartEngine();
    Drive();
    HoldKey("W", 1.5f);
    EXPECT_TRUE(Hud()->warningLightFuel->IsActive());
    EXPECT_TRUE(Hud()->warningLightDamage->IsActive());
    KeepPicture(ShootWindow(kWindowShapes[0]), "Hud-Warnings");
}

/// Where a one-line text's letters stand, in window pixels: from its first letter to its last, cap height tall, with
/// `margin` cap heights round them.
ui::Box LettersOf(ui::Text& text, float margin = 0) {
    // The carets before the first and after the last letter mark the text's ends, so the width is
    // that of the letters and not of the widget's rectangle.
    const ui::Box first = text.CaretBox(0);
    const ui::Box last = text.CaretBox(text.text.size());
    // The caret's height is taken as one em, and the cap height is its fixed share of that; the
    // box is then centred on the caret's middle.
    const float capHeight = ui::kCapHeightEm * first.Size().y;
    const float middle = first.Center().y;
    const Vec2 room{capHeight * margin};
    // The box is built in the text's own space and carried to the window last, so the margin
    // scales with the text.
    return text.GetRect().placed.toScreen.Bounds(
        {Vec2{first.Center().x, middle - capHeight / 2} - room, Vec2{last.Center().x, middle + capHeight / 2} + room});
}

// The taxi revs lowest of all, so its last figure, a step past the needle's sweep, stands nearest the dial's foot.
// Figures closer to the speed or its unit than half their height read as one word ("KMH7").
TEST_F(HudLooksTest, TheRevFiguresKeepClearOfTheSpeedAndItsUnit) {
    Drive();
    HoldKey("W", 3);
    for (const WindowShape& shape : kWindowShapes) {
        Screen::SetSize(shape.width, shape.height);
        RunFrames();
        // The result is not used; the call matters for what it does before LettersOf reads the
        // placed rectangles.
        ui::VisibleWidgets();
        const ui::Box unit = LettersOf(*Hud()->metricText);
        const ui::Box speed = LettersOf(*Hud()->speedText);
        std::vector<ui::Text*> figures = Hud()->numberHolder->GetComponentsInChildren<ui::Text>();
        // Asks for six figures at least, so the loop below cannot pass for want of figures.
        ASSERT_GE(figures.size(), 6u);
        for (ui::Text* figure : figures) {
            // Only the figure is widened, by half its cap height on each side. With letters 20
            // pixels high, a gap of less than 10 pixels to the unit or the speed counts as
            // touching.
            const ui::Box letters = LettersOf(*figure, 0.5f);
            EXPECT_FALSE(letters.Overlaps(unit))
                << figure->text << " touches " << Hud()->metricText->text << " at " << shape.name;
            EXPECT_FALSE(letters.Overlaps(speed)) << figure->text << " touches the speed at " << shape.name;
        }
    }
    KeepPicture(ShootWindow(kWindowShapes[0]), "Hud-Dial");
}

TEST_F(HudLooksTest, ShowsAnElectricCarsPowerMeter) {
    StartGame();
    // Bought, then selected, and only after that the restart and the drive, so the level opens
    // with this car.
    CarDealer::BuyCar(CarName::TeslaModel3);
    CarDealer::SelectCar(CarName::TeslaModel3);
    RestartEngine();
    Drive();
    // The two sets of dial figures exclude each other: the electric one takes the place of the rev
    // figures.
    EXPECT_FALSE(Hud()->numberHolder->IsActive());
    EXPECT_TRUE(Hud()->numberHolderElectric->IsActive());
    EXPECT_FLOAT_EQ(Hud()->rpmNeedleProperties.degreesToRotate, -243);
    HoldKey("W", 2);
    KeepPicture(ShootWindow(kWindowShapes[0]), "Hud-Electric");
}

TEST_F(HudLooksTest, ReadsInEveryLanguage) {
    StartGame();
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        // A new level, so that the HUD and the overlays take their texts in this language.
        TextLoaderManager::SetCurrentLanguage(language);
        Drive();
        // The mission, the call and the picture overlays are switched on together, so one pass
        // over the widgets reads their texts along with each popup's.
        Hud()->EnableMissionUI(true);
        Hud()->ShowClientCall();
        Level().StartTakingPicture();
        Level().ShareScreenshotInterface->SetActive(true);
        for (const PopupNames popup :
             {PopupNames::InGameMenuPopup, PopupNames::TutorialTaxiPopup, PopupNames::TutorialUberPopup}) {
            Hud()->OpenPopup(popup);
            // Two shapes stand for all here, which keeps the product of languages, popups and
            // shapes small; the next test goes through every shape.
            for (const WindowShape& shape : {kWindowShapes[1], kWindowShapes[2]}) {
                Screen::SetSize(shape.width, shape.height);
                RunFor(0.6f);
                for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
                    EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                        << widget.name << " '" << widget.text << "' in " << EnumName(popup) << " in "
                        << EnumName(language) << " at " << shape.name;
            }
            if (popup == PopupNames::TutorialTaxiPopup)
                KeepPicture(ShootWindow(kWindowShapes[2]), "Hud-Tutorial-" + EnumName(language));
            // The popup must be closed and gone before the next opens, or its widgets would be
            // reported under the wrong name.
            for (GenericPopup* open : GameObject::FindComponents<GenericPopup>())
                open->ClosePopup();
            RunFor(1);
        }
    }
}

TEST_F(HudLooksTest, PopupsAndOverlaysFitEveryWindowShape) {
    Drive();
    // Checks whatever is on show at the moment of the call, in every shape; the name only labels
    // messages and pictures. The window is left at the last shape.
    const auto check = [&](const std::string& name) {
        for (const WindowShape& shape : kWindowShapes) {
            Screen::SetSize(shape.width, shape.height);
            RunFor(0.6f);
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
                EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                    << widget.name << " '" << widget.text << "' in " << name << " at " << shape.name;
            KeepPicture(ShootWindow(shape), "Hud-" + name + "-" + shape.name);
        }
    };
    // The ride's parts, which a career drive shows, with a route to the farthest station.
    const std::vector<MapObject>& stations = Level().pathManager->GetGasStations();
    ASSERT_FALSE(stations.empty());
    const MapObject& station = stations.back();
    // The path's start is set from the tile the car is on before the target is given; the pin and
    // the line are then read after a few frames.
    Level().pathManager->UpdatePath(Level().roadsManager->currentTile->centerWaypoint);
    Level().pathManager->SetTarget(PathTargets::Destination, station.waypoint, station.position3D);
    RunFrames(3);
    EXPECT_TRUE(Hud()->minimap->destinationPin->IsActive());
    // A line needs two points to be seen, so a single one would mean that no route was drawn.
    EXPECT_GT(Hud()->minimap->lineRenderer->points.size(), 1u);
    Hud()->EnableMissionUI(true);
    Hud()->UpdateTime("01:24");
    Hud()->OnTileChangeUpdate(Level().pathManager->GetPath(), 37.5f);
    InGameInterface::TriggerShowMessageEvent("PEDESTRIAN HIT -150", MessageInfoType::PedestrianHit);
    check("Ride");
    Hud()->ShowClientCall();
    check("Call");
    // The call and the mission are put away again, so that the popups below are checked without
    // them.
    Hud()->HideClientCall();
    Hud()->EnableMissionUI(false);

    for (const PopupNames popup : {PopupNames::InGameMenuPopup, PopupNames::ControlSelectPopup,
                                   PopupNames::TutorialTaxiPopup, PopupNames::TutorialUberPopup}) {
        Hud()->OpenPopup(popup);
        check(EnumName(popup));
        for (GenericPopup* open : GameObject::FindComponents<GenericPopup>())
            open->ClosePopup();
        RunFor(1);
    }

    Level().StartTakingPicture();
    RunFor(1);
    check("Framing");
    // The share overlay is opened while the picture mode is still on, so it is checked in the
    // state that leads to it.
    Level().ShareScreenshotInterface->SetActive(true);
    check("Share");
}

} // namespace
} // namespace fc
