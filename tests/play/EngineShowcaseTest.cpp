// One small scene that uses every part of the engine, run without a display and in a real window.

#include "app/Game.h"
#include "app/WindowLoop.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Polyline.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/Snapshot.h"
#include "support/Sound.h"

namespace fc {
namespace {

// Builds one 3D scene and one UI panel in the fixture's constructor, so that both scene tests
// start from the same world. The first test lets the simulation settle without a window, then
// draws into an offscreen one and samples pixels. The second opens a window on a virtual display
// and plays real mouse and key input into it, locating its targets through the widget handles that
// the panel builder stored. The last test needs no scene: it runs the game program with the
// display variables removed and checks its message and exit code.
constexpr Color kAccent = Color::Hex(0xFFC82E), kWell = Color::Hex(0x39435A);
constexpr float kToneHertz = 440;

class EngineShowcaseTest : public EngineTest {
protected:
    EngineShowcaseTest() {
        BuildWorld();
        BuildPanel();
    }

    // Adds a collider but no Rigidbody, so the ground stays put; a caller that wants the box to
    // fall adds the body to the returned object.
    static GameObject& AddBox(Vec3 position, Vec3 size, Color color) {
        GameObject& box = GameObject::Create("Box");
        box.SetPosition(position);
        box.AddComponent<MeshRenderer>(MeshBuilder().SetColor(color).Box({}, size).Build());
        box.AddComponent<BoxCollider>(size);
        return box;
    }

    void BuildWorld() {
        GameObject& eye = GameObject::Create("Eye");
        eye.SetPose({-2.5f, 3, -8}, Euler(12, 0, 0));
        eye.AddComponent<Camera>();
        eye.AddComponent<AudioListener>();
        GameObject& sun = GameObject::Create("Sun");
        sun.SetEulerAngles({45, 60, 0});
        sun.AddComponent<Light>().shadows = LightShadows::Soft;

        // Centred at -0.5 and 1 thick, the slab has its top at y = 0, the level the resting
        // heights are measured from.
        AddBox({0, -0.5f, 0}, {60, 1, 60}, Color::Hex(0x8FB573));
        for (int i = 0; i < 6; ++i) {
            const auto place = static_cast<float>(i);
            // Box 0 starts at (-1.5, 1) and box 5 at (1.5, 9). The sideways step of 0.6 is less
            // than a box's width, so they come down on one another and tumble.
            GameObject& box =
                AddBox({place * 0.6f - 1.5f, 1 + place * 1.6f, 0}, Vec3{1}, Color::FromHsv(place / 6, 0.7f, 0.9f));
            box.SetEulerAngles({place * 20, place * 35, 0});
            boxes.push_back(&box.AddComponent<Rigidbody>());
        }

        GameObject& fountain = GameObject::Create("Fountain");
        fountain.SetPose({-2, 0, 5}, Euler(-90, 0, 0));
        ParticleSystem& spray = fountain.AddComponent<ParticleSystem>();
        // At 120 a second and about 1.5 seconds of life, some 180 particles are in the air once
        // the spray is steady.
        spray.emissionRate = 120;
        spray.speed = {7, 9};
        spray.lifetime = {1.4f, 1.6f};
        spray.gravity = 1;
        spray.startColor = kAccent;
        AudioSource& hum = fountain.AddComponent<AudioSource>();
        hum.clip = MakeTone("Hum", kToneHertz, 1);
        hum.loop = true;
        // Started here because the headless test measures the tone before it runs the scene on.
        hum.Play();
    }

    // Every row carries an Image, even a clear one, and callers rely on that: the slider takes its
    // fill from the Image of such a row.
    static GameObject& AddRow(GameObject& parent, std::string name, float height, Color color = kWell) {
        GameObject& row = parent.CreateChild(std::move(name));
        row.AddComponent<ui::Rect>().size.y = height;
        ui::Image& back = row.AddComponent<ui::Image>();
        back.color = color;
        back.radius = 14;
        return row;
    }

    static ui::Text& AddText(GameObject& parent, std::string words, Color color = kWhite) {
        GameObject& label = parent.CreateChild("Label");
        label.AddComponent<ui::Rect>().margin = 10;
        ui::Text& text = label.AddComponent<ui::Text>();
        text.text = std::move(words);
        text.color = color;
        return text;
    }

    static void MakeColumn(GameObject& object, float spacing) {
        auto& column = object.AddComponent<ui::LinearLayout>();
        column.vertical = true;
        column.padding = column.spacing = spacing;
    }

    void BuildPanel() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        GameObject& panel = AddRow(canvas, "Panel", ui::kAuto, Color::Hex(0x141A28, 0.9f));
        panel.Require<ui::Rect>().margin = {40, 40, 1260, 40};
        MakeColumn(panel, 20);

        // Mixes colour markup with three scripts, which the headless test's check for missing
        // glyphs then covers.
        AddText(AddRow(panel, "Scripts", 80, kClear), "<color=#FFC82E>Taxi</color> Такси 出租车 택시").size = 48;
        button = AddRow(panel, "Button", 90, kAccent).AddComponent<ui::Button>();
        AddText(button->Owner(), "HAIL A CAB", kBlack);
        slider = AddRow(panel, "Slider", 40).AddComponent<ui::Slider>();
        slider->fill = AddRow(slider->Owner(), "Fill", ui::kAuto, kAccent).Require<ui::Image>();
        // Starts well away from the 0.8 that the window test clicks, so an ignored click shows up.
        slider->value = 0.3f;
        field = AddRow(panel, "Field", 80).AddComponent<ui::InputField>();
        field->label = AddText(field->Owner(), "");
        field->placeholder = AddText(field->Owner(), "Your name");
        AddRow(panel, "Picker", 220, kClear).AddComponent<ui::ColorPicker>().SetColor(kAccent);
        AddRow(panel, "Route", 110).AddComponent<ui::Polyline>().points = {
            {-240, -30}, {-80, 30}, {60, -30}, {240, 20}};

        auto& list = AddRow(panel, "List", 220).AddComponent<ui::ScrollView>();
        list.content = AddRow(list.Owner(), "Content", ui::kAuto, kClear).Require<ui::Rect>();
        // Pins the content's top edge to the top of the list, so that longer content runs off
        // downwards. Five rows of 70, four gaps of 12 and 12 of padding at each end make 422,
        // against a list 220 high.
        list.content->anchorMin.y = list.content->pivot.y = 1;
        list.barColor = kAccent;
        MakeColumn(list.content->Owner(), 12);
        for (const char* city : {"Miami", "Рим", "纽约", "로스앤젤레스", "Harbour"})
            AddText(AddRow(list.content->Owner(), city, 70, Color::Hex(0x56627F)), city);
    }

    /// The xdotool words that click a place in a widget of the window that fills the display.
    static std::string ClickOn(const ui::Widget& widget, Vec2 fraction = {0.5f, 0.5f}) {
        // Widget boxes measure y upwards and the mouse measures it downwards, hence the flip
        // against the height of 720: a y of 700 becomes 20.
        const Vec2 pixel = widget.GetRect().ScreenBox().At(fraction);
        return fmt::format("mousemove {:.0f} {:.0f} click 1", pixel.x, 720 - pixel.y);
    }

    std::vector<Rigidbody*> boxes;
    Ref<ui::Button> button;
    Ref<ui::Slider> slider;
    Ref<ui::InputField> field;
};

TEST_F(EngineShowcaseTest, RunsWithoutADisplay) {
    EXPECT_GT(Recording::Of(*engine, 1).Level(kToneHertz), 0.1f);
    RunFor(6);
    // A unit box lying flat on the ground has its centre at 0.5; the limit of 0.45 allows slight
    // sinking but catches one that fell through.
    for (const Rigidbody* box : boxes)
        EXPECT_TRUE(box->Owner().Position().y > 0.45f && Length(box->Velocity()) < 0.05f);
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
        EXPECT_FALSE(widget.clipped || widget.missingGlyphs) << widget.text;

    const Window window({.offscreen = true});
    Renderer renderer;
    Game::Draw(renderer);
    const Bitmap picture = window.Capture();
    KeepPicture(picture, "showcase");
    // Sampled near the edge, since a pixel on one of the label's black letters would not match the
    // accent.
    const Vec2 onButton = button->GetRect().ScreenBox().At({0.1f, 0.5f});
    EXPECT_EQ(picture.Get(int(onButton.x), 720 - int(onButton.y)).ToHex(), kAccent.ToHex());
    // Lighting changes the exact colours, so only the balance of the channels is compared.
    const Color sky = picture.Get(1200, 10), grass = picture.Get(1200, 700);
    EXPECT_TRUE(sky.b > sky.r && grass.g > grass.b);
}

TEST_F(EngineShowcaseTest, TakesRealClicksAndKeysInAWindow) {
    // Declared before the window so that it exists first and is destroyed last.
    const VirtualDisplay display;
    Window window({.title = "Showcase"});
    button->onClick.Add(button.Get(), &Engine::RequestQuit);
    // Taken from the back: slider, field, typing, button. The field must have focus before the
    // typing, and the button comes last because its click ends the loop. Positions are fixed here,
    // so the layout must not move afterwards.
    std::vector<std::string> actions{ClickOn(*button), "type Ann", ClickOn(*field), ClickOn(*slider, {0.8f, 0.5f})};

    int frames = 0;
    RunWindowLoop(window, [&](float seconds) {
        engine->RunFrame(seconds);
        // One action every tenth frame, so the slider is clicked at frame 10 and the button at
        // frame 40, with frames between for each input to arrive.
        if (++frames % 10 == 0 && !actions.empty()) {
            EXPECT_TRUE(VirtualDisplay::Do(actions.back()));
            actions.pop_back();
        }
        // Without this limit a lost click would leave the loop running forever.
        if (frames == 300) {
            ADD_FAILURE() << "The button was never clicked";
            Engine::RequestQuit();
        }
    });
    EXPECT_NEAR(slider->value, 0.8f, 0.01f);
    EXPECT_EQ(field->text, "Ann");

    Renderer renderer;
    Game::Draw(renderer);
    const Bitmap picture = window.Capture();
    KeepPicture(picture, "showcase-window");
    // A point at 0.7 lies between the starting 0.3 and the clicked 0.8, so it has the accent
    // colour only if the fill followed the value.
    const Vec2 onSlider = slider->GetRect().ScreenBox().At({0.7f, 0.5f});
    EXPECT_EQ(picture.Get(int(onSlider.x), 720 - int(onSlider.y)).ToHex(), kAccent.ToHex());
}

TEST(Program, SaysPlainlyWhenThereIsNoDisplay) {
    // The program path becomes $0 of the shell script, which runs it twice: first to keep the last
    // line of its output, then for its exit code, because a pipeline would report the status of
    // tail instead.
    Process game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "sh", "-c",
                  R"("$0" 2>&1 | tail -n 1; "$0" 2>/dev/null)", Paths::Program("farecrest")});
    EXPECT_TRUE(game.ReadLine().starts_with("Fare Crest cannot start: There is no display"));
    EXPECT_EQ(game.Wait(), 1);
}

} // namespace
} // namespace fc
