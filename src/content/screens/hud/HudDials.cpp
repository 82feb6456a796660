/*
 * Builds the cluster of dials and buttons at the bottom of the driving HUD and the column of
 * switches beside it, and leaves references to the parts in the InGameInterface that it is given.
 * BuildDials stores the sprite sets for normal and electric cars, then fills one row with buttons,
 * the tachometer and three small gauges. The tachometer and the gauges get their needles from
 * NeedleOn, which also fills in the settings for turning them. Children are added from back to
 * front, so the order of calls inside a dial decides what covers what.
 */
#include "content/screens/hud/DialArt.h"
#include "content/screens/hud/HudParts.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/input/MyButton.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/hud/InGameInterface.h"

// The dials at the bottom of the screen, the blinkers beside them and the switches at the right edge.
namespace fc::content::hud {
namespace {

// Low enough that the chase camera shows the whole car above the dials.
constexpr float kDialSize = 240;
/// The dial's parts were laid out on a face of 284.
constexpr float kDialScale = kDialSize / 284;
// Three gauges and the two gaps between them make 3 * 72 + 2 * 4 = 224, which stays within the 240
// of the tachometer beside them.
constexpr float kGaugeSize = 72;
constexpr float kGaugeGap = 4;
constexpr float kSwitchSize = 72;
constexpr Color kElectricAccent = Color::Hex(0x46D8FF);
constexpr Color kNeedleColor = Color::Hex(0xFF6A3D);

// The painter holds the arguments by reference, so it must run before this call returns. Callers
// give each combination of colour, sweep and red line a key of its own.
ui::Sprite DialFace(std::string_view key, Color color, float sweep, bool redline) {
    return PaintedSprite(key, [&] { return PaintDialFace(color, sweep, redline); });
}

ui::Sprite NeedleSprite(std::string_view key, Color color) {
    return PaintedSprite(key, [&] { return PaintNeedle(color); });
}

// Both sets fill the same fields, so one can stand in for the other when the kind of car changes.
// "Hud/GaugeNeedle" appears in both under one key, which holds only while both ask for the same
// colour.
void FillIndicators(InGameInterface& hud) {
    hud.normalCarIndicators = {
        .gpsBG = {},
        .tachometerABG = DialFace("Hud/DialFace", kAccent, kRevSweep, true),
        .tachometerBBG = PaintedSprite("Hud/GaugeFace", [] { return PaintGaugeFace(kBad, kGood); }),
        .tachometerANeedle = NeedleSprite("Hud/Needle", kNeedleColor),
        .statusIndicatorNeedle = NeedleSprite("Hud/GaugeNeedle", kInk),
    };
    // The electric face has no red line and uses the power sweep, and its accent replaces kGood on
    // the gauge.
    hud.electricCarIndicators = {
        .gpsBG = {},
        .tachometerABG = DialFace("Hud/DialFaceElectric", kElectricAccent, kPowerSweep, false),
        .tachometerBBG = PaintedSprite("Hud/GaugeFaceElectric", [] { return PaintGaugeFace(kBad, kElectricAccent); }),
        .tachometerANeedle = NeedleSprite("Hud/NeedleElectric", kElectricAccent),
        .statusIndicatorNeedle = NeedleSprite("Hud/GaugeNeedle", kInk),
    };
}

/// A needle the size of its dial, turning about the dial's centre.
Node NeedleOn(Node dial, Ref<ui::Image>& image, NeedleProperties& properties, float start, float sweep) {
    // The group is what turns, not the image. It fills the dial, so its centre is the dial's
    // centre whatever the proportions of the sprite.
    const Node needle = Group(dial, "Needle").Fill();
    image = Shape(needle, kWhite, 0).Fill().Get<ui::Image>();
    image->fit = ui::Image::Fit::Contain;
    properties = {.objToRotate = needle, .startAngle = start, .degreesToRotate = sweep};
    return needle;
}

void BuildTachometer(Node parent, InGameInterface& hud) {
    const Node dial = Group(parent, "Tachometer").Fill();
    hud.tachometerABG = Shape(dial, kWhite, 0).Named("Face").Fill().Get<ui::Image>();
    hud.numberHolder = Group(dial, "Numbers").Fill();
    // The root fills the dial and the label sits near its top edge, so turning the root about its
    // centre carries the number round the rim. The label starts empty, and its name is the handle
    // for finding it in a copy.
    hud.numberTemplate = {"RPMLabel", [](GameObject& root) {
                              Node(root).Fill();
                              Label(root, "", {ui::Font::Black, 28 * kDialScale, kInk})
                                  .Named("RPMNumber")
                                  .Size(52 * kDialScale, 34 * kDialScale)
                                  .At(kTop, {0, 42 * kDialScale});
                          }};
    // Works like the number template. On the face of 284 a tick runs from 20 to 36 below the top
    // and the number starts at 42, so the two never touch at any scale.
    hud.lineTemplate = {
        "RPMTick", [](GameObject& root) {
            Node(root).Fill();
            Shape(root, kInk.WithAlpha(0.55f), 2).Size(4, 16 * kDialScale).At(kTop, {0, 20 * kDialScale});
        }};
    // Holds the electric numbers as well as the flash icon, so showing or hiding this one node
    // switches both.
    const Node electric = Group(dial, "ElectricFace").Fill().Hidden();
    hud.numberHolderElectric = electric;
    Icon(electric, "flash", 54 * kDialScale).At(kTop, {0, 62 * kDialScale}).Tint(kElectricAccent);

    // Added after both number holders and before the speed, so the needle passes over the numbers
    // but under the readout.
    NeedleOn(dial, hud.tachometerANeedle, hud.rpmNeedleProperties, kRevStartAngle, kRevSweep);
    hud.speedText = Label(dial, "0", {ui::Font::BlackItalic, 74 * kDialScale, kInk})
                        .Size(190 * kDialScale, 78 * kDialScale)
                        .At(kCenter, {0, -44 * kDialScale})
                        .Shadow();
    hud.metricText = Label(dial, "", kNote).Size(120, 30).At(kCenter, {0, -98 * kDialScale});

    // The warnings light up inside the dial, where the eye already is.
    hud.warningLightFuel = Icon(dial, "gas-station", 30).At(kCenter, {-40 * kDialScale, 28 * kDialScale}).Tint(kBad);
    hud.warningLightDamage = Icon(dial, "wrench", 30).At(kCenter, {40 * kDialScale, 28 * kDialScale}).Tint(kBad);
}

// Makes one row of a small dial and its caption, and returns the parts through the reference
// parameters. The properties are overwritten with the gauge's start angle and sweep.
void BuildGauge(Node parent, std::string name, std::string_view icon, Ref<ui::Image>& face, Ref<ui::Image>& needle,
                NeedleProperties& properties, Ref<ui::Text>& caption) {
    const Node row = Row(parent, kGapTiny).Named(std::move(name)).Align(kMidLeft);
    const Node dial = Group(row, "Dial").Size(kGaugeSize);
    const Node faceNode = Shape(dial, kWhite, 0).Named("Face").Fill();
    // The colours run the other way round from the "Hud/GaugeFace" sprite, which goes from kBad to
    // kGood.
    faceNode.Get<ui::Image>().sprite = PaintedSprite("Hud/WearFace", [] { return PaintGaugeFace(kGood, kBad); });
    face = faceNode.Get<ui::Image>();
    Icon(dial, icon, 22).At(kBottom, {0, 12}).Tint(kMutedInk);
    NeedleOn(dial, needle, properties, kGaugeStartAngle, kGaugeSweep);
    // A caption that is already set is kept and no label is made; an empty reference gets a new
    // one. The reference is therefore set in both cases when the function returns.
    if (caption.Get() == nullptr)
        caption = Label(row, "", {ui::Font::Bold, 20, kInk, 0.07f})
                      .Named("Caption")
                      .Width(112)
                      .Align(kMidLeft)
                      .Shadow()
                      .Get<ui::Text>();
}

void BuildStatusGauges(Node parent, InGameInterface& hud) {
    const Node column = Column(parent, kGaugeGap).Named("StatusGauges").Fill();
    Ref<ui::Text> fuelCaption;
    // Only the fuel gauge's face is kept in the HUD, in the field that has a matching sprite in
    // both indicator sets. The other two faces go to locals and keep the picture they are built
    // with.
    BuildGauge(column, "FuelGauge", "gas-station", hud.tachometerBBG, hud.statusFuelIndicatorNeedle,
               hud.fuelNeedleProperties, fuelCaption);
    // BuildGauge makes a label for the empty reference, and the fuel gauge shows none, so it is
    // switched off here.
    fuelCaption->Owner().SetActive(false);
    Ref<ui::Image> damageFace, cleanFace;
    BuildGauge(column, "DamageGauge", "wrench", damageFace, hud.statusDamageIndicatorNeedle, hud.damageNeedleProperties,
               hud.damageText);
    BuildGauge(column, "CleanGauge", "car-wash", cleanFace, hud.statusCleanIndicatorNeedle, hud.cleanNeedleProperties,
               hud.cleanText);
}

} // namespace

bool ShowsKeys() {
    return !GeneralFunctions::IsMobile();
}

Node GlassButton(Node parent, std::string name, std::string_view icon, float size, const char* key) {
    const Node button = IconButton(parent, std::move(name), icon, Style::Glass, size).Radius(ui::kRound);
    button.Get<MyButton>().pressedScale = 0.92f;
    if (key)
        button.Keys({key});
    return button;
}

Node SwitchButton(Node parent, std::string name, std::string_view icon, float size) {
    const Node button = GlassButton(parent, std::move(name), icon, size);
    const Node lit = Shape(button, kAccent.WithAlpha(0.22f), ui::kRound).Named("On").Fill().Border(kAccent, 4);
    // Moved to the first place among the children, the light lies behind the icon instead of
    // tinting it.
    lit.Glow(kAccent.WithAlpha(0.45f), kGapSmall).Hidden().Object().SetSiblingIndex(0);
    button.Get<MyButton>().onState = lit;
    return button;
}

void BuildDials(Node parent, InGameInterface& hud) {
    FillIndicators(hud);
    const Node cluster = Row(parent, kGapSmall).Named("Dials");
    hud.flashButton = SwitchButton(cluster, "FlashButton", "flash", kSwitchSize);
    hud.hornButton = SwitchButton(cluster, "HornButton", "bullhorn", kSwitchSize);
    hud.leftLightButton = SwitchButton(cluster, "TurnLeftLightButton", "arrow-left-bold", kSwitchSize + 8);
    // The cockpit has dials of its own, and its wheel and dashboard show through the room that these leave, while
    // the buttons round them stay where the thumbs know them.
    const Node tachometerRoom = Group(cluster, "TachometerRoom").Size(kDialSize);
    BuildTachometer(tachometerRoom, hud);
    // The height is that of the three stacked gauges, 224; the width has to hold a dial of 72, a
    // caption of 112 and the gap between them.
    const Node gaugesRoom = Group(cluster, "GaugesRoom").Size(206, 3 * kGaugeSize + 2 * kGaugeGap);
    BuildStatusGauges(gaugesRoom, hud);
    // The children are listed, not the rooms, so hiding them leaves the row's spacing unchanged.
    // The names must match those given in BuildTachometer and BuildStatusGauges.
    hud.hiddenInCockpit = {tachometerRoom.Find("Tachometer").Object(), gaugesRoom.Find("StatusGauges").Object()};
    hud.rightLightButton = SwitchButton(cluster, "TurnRightLightButton", "arrow-right-bold", kSwitchSize + 8);
    hud.handbrakeButton = SwitchButton(cluster, "HandbrakeButton", "parking", kSwitchSize);
}

void BuildSwitches(Node parent, InGameInterface& hud) {
    const Node column = Column(parent, 8).Named("Switches").Align(kCenter);
    // The lights have three pictures rather than on and off, so this is a plain GlassButton whose
    // icon is swapped. The first sprite is the one that the button is built with.
    const Node lights = GlassButton(column, "LightsButton", "lightbulb-outline", kSwitchSize);
    hud.lightsImage = lights.Find("Icon");
    hud.lightsSprites = {ui::Sprite::Icon("lightbulb-outline"), ui::Sprite::Icon("lightbulb"),
                         ui::Sprite::Icon("spotlight-beam")};
    hud.wipersButton = SwitchButton(column, "WipersButton", "weather-pouring", kSwitchSize);
    hud.hazardLightsButton = SwitchButton(column, "HazardLightsButton", "alert", kSwitchSize);
    hud.seatbeltButton = SwitchButton(column, "SeatbeltButton", "seat-recline-normal", kSwitchSize);
    const Node engine = SwitchButton(column, "EngineButton", "power", kSwitchSize);
    hud.startEngineButton = engine;
    // The input scheme shows the engine's state on the button's first child, its "On".
    engine.Get<MyButton>().onState = nullptr;
    hud.sportModeButton = SwitchButton(column, "SportModeButton", "flag-checkered", kSwitchSize);
    hud.cruiseButton = SwitchButton(column, "CruiseControlButton", "speedometer", kSwitchSize);
}

} // namespace fc::content::hud
