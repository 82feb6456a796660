/*
 * Builds the touch controls for driving and ties the keyboard to them. Each side of the screen
 * gets arrows, a wheel, pedal buttons and pedal sliders, stored in separate fields of the HUD so
 * that a layout can pick among them. Controls without any size, kept in a "KeyControls" group, let
 * keys work whatever is shown. BindKeys walks the finished tree, so it has to run after the
 * controls are built.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/render/texture/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/input/MyButton.h"
#include "game/hud/InGameInterface.h"
#include "game/vehicle/input/AccelerationScript.h"
#include "game/vehicle/input/DrivingKeys.h"
#include "game/vehicle/input/PedalScript.h"

// The steering and pedals of both sides, the drive lever, and the controls that only keys press.
namespace fc::content::hud {
namespace {

constexpr float kArrowSize = 156;
constexpr Vec2 kAcceleratorSize{136, 236};
constexpr Vec2 kBrakeSize{136, 168};
constexpr ui::Gradient kAcceleratorPaint{Color::Hex(0x2F3A5C, 0.82f), Color::Hex(0x161C33, 0.86f)};

/// Holds controls that only keys press: a finger passes through them.
Node KeyOnly(Node parent) {
    // IsKeyOnly recognises the group by this very name, so the two have to change together.
    const Node group = Group(parent, "KeyControls").Size(0).At(kCenter);
    group.Add<ui::CanvasGroup>().blocksPointer = false;
    return group;
}

/// The last of a control's keys: the letter of WASD reads better than an arrow's name.
std::string_view CapOf(std::span<const std::string_view> keys) {
    // back() may not be called on an empty span, so a control without keys yields an empty view.
    return keys.empty() ? std::string_view() : keys.back();
}

// Looks at the object itself and then at each parent up to the root, so a control counts however
// deep it lies in the group.
bool IsKeyOnly(const GameObject& object) {
    for (const GameObject* each = &object; each; each = each->Parent())
        if (each->Name() == "KeyControls")
            return true;
    return false;
}

Bitmap PaintWheel() {
    constexpr int kPixels = 400;
    Painter p(kPixels, kPixels);
    // Moves the origin to the middle, so all the coordinates below are measured from the hub.
    p.Translate(Vec2{kPixels / 2.0f});
    p.SetColor(Color::Hex(0x0F1426, 0.7f)).Circle({}, 196).Fill();
    p.SetColor(Color::Hex(0xCDD3E1, 0.92f)).Circle({}, 170).Stroke(34);
    // Two pixels wider than the rim, so that the accent mark covers it from edge to edge.
    p.SetColor(kit::kAccent).Arc({}, 170, -100, -80).Stroke(36);
    for (const Vec2& spoke : {Vec2{-160, 20}, Vec2{160, 20}, Vec2{0, 160}})
        p.SetColor(Color::Hex(0xA9B0C2, 0.92f)).Line({}, spoke).Stroke(30, true);
    // Painted after the spokes, to hide the point where they meet.
    p.SetColor(Color::Hex(0x262D45)).Circle({}, 54).Fill();
    return p.SetColor(kit::kAccent).Circle({}, 16).Fill().ToBitmap();
}

/// A control whose "Face" is squeezed as its pedal goes down, so that the finger keeps the whole of it.
Node PedalFace(Node control, std::string_view icon, Color glow) {
    const Node face = Shape(control, kWhite, kRadiusLarge).Named("Face").Fill().Shade(kAcceleratorPaint);
    face.Border(kWhite.WithAlpha(0.22f)).Glow(glow.WithAlpha(0.18f), kGapSmall);
    for (float y : {0.25f, 0.45f, 0.65f})
        Shape(face, kWhite.WithAlpha(0.08f), ui::kRound).Size(88, 10).At({0.5f, y}, {0, 0});
    Icon(face, icon, 60).At(kTop, {0, 22}).Tint(glow);
    return face;
}

// The button component sits on the full-size group, while only the face goes into looks. That list
// is shared with the sliders: after both sides are built, it holds four faces for each pedal, a
// button and a slider per side.
Node PedalButton(Node parent, std::string name, Vec2 size, std::string_view icon, Color glow,
                 std::vector<Ref<GameObject>>& looks) {
    const Node button = Group(parent, std::move(name)).Size(size.x, size.y);
    button.Add<MyButton>();
    looks.emplace_back(PedalFace(button, icon, glow).Object());
    return button;
}

/// `button` is the held control whose keys push this slider.
Ref<PedalScript> PedalSlider(Node parent, std::string name, Vec2 size, std::string_view icon, Color glow,
                             std::string_view button, std::vector<Ref<GameObject>>& looks) {
    // The holder's name has to be formed first, because the next line moves the string away.
    const Node holder = Group(parent, name + "Holder").Size(size.x, size.y);
    const Node node = Group(holder, std::move(name)).Fill();
    looks.emplace_back(PedalFace(node, icon, glow).Object());
    const Node fill = Shape(node, glow.WithAlpha(0.35f), kRadiusLarge).Named("Fill").Fill();
    auto& slider = node.Add<ui::Slider>();
    slider.direction = ui::Slider::Direction::BottomToTop;
    slider.fill = fill.Get<ui::Image>();
    // The fill rises from the bottom, as the slider does, and starts at 0, so an untouched pedal
    // shows none of it.
    slider.fill->fillFrom = ui::Image::FillFrom::Bottom;
    slider.fill->fillAmount = 0;
    slider.greysOut = false;
    ShowKeyOf(node, button);
    return node.Add<PedalScript>();
}

// Builds every kind of control for one side, all in that side's bottom corner. They overlap there,
// so they are alternatives to choose from through the fields set here, not one layout.
void BuildSide(Node side, InGameInterface& hud, bool left) {
    // Steering
    const Node arrows =
        Row(side, kGap).Named(left ? "LeftArrows" : "RightArrows").At(left ? kBottomLeft : kBottomRight);
    GlassButton(arrows, "TurnLeft", "chevron-left", kArrowSize).Find("Icon").Size(104);
    GlassButton(arrows, "TurnRight", "chevron-right", kArrowSize).Find("Icon").Size(104);
    (left ? hud.leftArrowsButtons : hud.rightArrowsButtons) = arrows;

    const Node wheelHolder =
        Group(side, left ? "LeftWheel" : "RightWheel").Size(kWheelSize).At(left ? kBottomLeft : kBottomRight);
    // Both sides ask for the same picture name and painter, so the two wheels look alike.
    const Node wheel = Pressable(Picture(wheelHolder, PaintedSprite("Hud/Wheel", PaintWheel), kWheelSize, kWheelSize),
                                 "SteeringWheelUI");
    wheel.Rect().anchorMin = wheel.Rect().anchorMax = kCenter;
    // A scale of 1 keeps the wheel at its full size while it is held.
    wheel.Get<MyButton>().pressedScale = 1;
    (left ? hud.leftSteeringWheelButton : hud.rightSteeringWheelButton) = wheelHolder;

    // Throttle and brake, the accelerator nearer the edge as in a car
    const Vec2 corner = left ? kBottomLeft : kBottomRight;
    const Node buttons = Row(side, kGap).Named(left ? "LeftPedalButtons" : "RightPedalButtons").At(corner);
    // With the pivot in the corner, the row grows from the screen's edge inwards.
    buttons.Rect().pivot = corner;
    // A row places its children in the order they are added. The brake is added before the
    // accelerator on the right and after it on the left, which puts the accelerator on the outside
    // both times.
    const auto addButtons = [&] {
        PedalButton(buttons, "BrakeButton", kBrakeSize, "arrow-down-bold", kBad, hud.brakeButtons);
    };
    if (!left)
        addButtons();
    PedalButton(buttons, "AccelerationButton", kAcceleratorSize, "arrow-up-bold", kGood, hud.accelerationButtons);
    if (left)
        addButtons();
    (left ? hud.leftAccButtons : hud.rightAccButtons) = buttons;

    const Node sliders = Row(side, kGap).Named(left ? "LeftPedals" : "RightPedals").At(corner);
    // Exactly one of the two branches around the accelerator sets brake, so it is assigned for
    // either side by the time it is stored.
    Ref<PedalScript> accelerator, brake;
    if (!left)
        brake =
            PedalSlider(sliders, "BrakePedal", kBrakeSize, "arrow-down-bold", kBad, "BrakeButton", hud.brakeButtons);
    accelerator = PedalSlider(sliders, "AccelerationPedal", kAcceleratorSize, "arrow-up-bold", kGood,
                              "AccelerationButton", hud.accelerationButtons);
    if (left)
        brake =
            PedalSlider(sliders, "BrakePedal", kBrakeSize, "arrow-down-bold", kBad, "BrakeButton", hud.brakeButtons);
    (left ? hud.accelerationPedalLeft : hud.accelerationPedalRight) = accelerator;
    (left ? hud.brakePedalLeft : hud.brakePedalRight) = brake;
}

} // namespace

void BuildDrivingControls(Node parent, InGameInterface& hud) {
    // Keys drive in every layout, also where the controls they press are hidden; a shown control with the same key
    // lies above these and takes it instead.
    const Node keyOnly = KeyOnly(parent);
    // These carry the same names as the visible buttons, since keys are looked up by a control's
    // name. Without any size they offer nothing to touch.
    for (const char* name : {"TurnLeft", "TurnRight", "AccelerationButton", "BrakeButton"})
        HotSpot(keyOnly, name).Size(0);

    BuildSide(Group(parent, "LeftControls").Fill({kScreenMargin}), hud, true);
    BuildSide(Group(parent, "RightControls").Fill({kScreenMargin}), hud, false);
}

void BuildDriveLever(Node parent, InGameInterface& hud) {
    const Node lever = Well(parent, "DriveLever").Size(88, 236).Pad(0);
    lever.Radius(44).Border(kWhite.WithAlpha(0.16f));
    const TextStyle mark{ui::Font::Black, 28, kGood};
    hud.driveLine = Label(lever, "D", mark).Named("DriveLine").Size(60, 32).At(kTop, {0, 8});
    hud.reverseLine =
        Label(lever, "R", {mark.font, mark.size, kBad}).Named("ReverseLine").Size(60, 32).At(kBottom, {0, 8});
    // The insets leave a track of 52 by 92 units in the 88 by 236 well, clear of the letters,
    // which reach 40 units in from either end.
    const Node track = Group(lever, "Track").Fill({18, 72});
    const Node handle =
        Shape(track, kAccent, ui::kRound).Named("Handle").Size(62).At(kCenter).Shade(kSoftShade).Shadow();
    Icon(handle, "swap-vertical", 36).Tint(kInkOnAccent);
    auto& slider = lever.Add<ui::Slider>();
    // The value grows downwards, from D at the top to R at the foot.
    slider.direction = ui::Slider::Direction::TopToBottom;
    slider.handle = handle.Rect();
    hud.lever = handle;
    hud.leverSliderScript = lever.Add<AccelerationScript>();
    // The key throws the lever, which a press at one point of it could not.
    HotSpot(KeyOnly(lever), "DriveLeverKey").Size(0);
    // The hint goes on the lever itself, as BindKeys passes over controls in a key-only group.
    ShowKeyOf(lever, "DriveLeverKey");
}

void BindKeys(Node root) {
    // Has to come first: the loop below reads the keys that this gives to the controls.
    BindDrivingKeys(root.Object());
    if (!ShowsKeys())
        return;
    for (ui::Control* control : root.Object().GetComponentsInChildren<ui::Control>(true)) {
        GameObject& object = control->Owner();
        // Skips controls without keys, those only keys can press, and those that already have a
        // hint, so none gets a second one. The last key is the one shown, as in CapOf.
        if (!control->keys.empty() && !IsKeyOnly(object) && !object.FindChild("KeyHint"))
            KeyHint(object, control->keys.back().key);
    }
}

// For a node that has no keys of its own: it shows the key of the named control instead, and does
// nothing where keys are not shown.
void ShowKeyOf(Node node, std::string_view control) {
    if (ShowsKeys())
        KeyHint(node, CapOf(KeysOf(control)));
}

} // namespace fc::content::hud
