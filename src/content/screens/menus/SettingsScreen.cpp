/*
 * Builds the settings popup as two columns of rows, with a name at the left of a row and a stepper
 * or slider at the right. The SettingsPopup component is added first, and the row helpers then
 * store the widgets they make in its structures. Names and values are created blank here; the
 * component holds the references through which they can be filled. Language and steering show
 * pictures, so their rows are put together by hand and come with a list of sprites.
 */
#include "content/screens/menus/SettingsScreen.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/SettingsArt.h"
#include "engine/ui/widgets/Slider.h"
#include "game/menus/SettingsPopup.h"

namespace fc::content {
namespace {

using namespace kit;

constexpr float kPopupWidth = 1800;
constexpr float kControlWidth = 430;
constexpr float kRowHeight = 96;
/// The tilt that turns the wheel fully, as a share of the normal reading.
constexpr float kMinTiltSensitivity = 0.25f, kMaxTiltSensitivity = 1.5f;

// What a row hands back: the blank name label, and the empty box of fixed size that the caller
// fills with a stepper or slider.
struct RowParts {
    Node title;
    Node control;
};

/// A card with the setting's name at the left and room for its control at the right.
RowParts SettingRow(Node column, const std::string& name, std::string_view icon) {
    // The setting's name is the stem of the object names, so "Units" gives "UnitsRow" and
    // "UnitsTitle".
    const Node row = Card(column, name + "Row").AsRow(kGapSmall).Pad({kGap, 10}).Height(kRowHeight);
    Icon(row, icon, 40).Tint(kAccent);
    const Node title = Label(row, "", kStrong).Named(name + "Title").Align(kMidLeft).Flex();
    const Node control = Group(row, "Control").Width(kControlWidth).Height(kFieldHeight);
    return {title, control};
}

/// Two arrows and, between them, what the caller puts in the returned middle.
Node Arrows(Node control, const std::string& setting) {
    // The padding of 6 above and below is why the arrow buttons are 12 less than the field height.
    const Node well = Well(control, "Stepper").AsRow(kGapTiny).Pad(6);
    // The names join side and setting: "Left" and "Units" give "LeftArrowUnitsButton". Renaming a
    // setting therefore renames its buttons too.
    const auto arrow = [&](const std::string& side, std::string_view icon) {
        const Node button =
            IconButton(well, side + "Arrow" + setting + "Button", icon, Style::Secondary, kFieldHeight - 12);
        button.Radius(kRadiusSmall).Find("Icon").Size(52).Tint(kAccent);
    };
    // The row places its children in the order they are made, so the middle has to be created
    // between the two arrows.
    arrow("Left", "chevron-left");
    const Node middle = Row(well, kGapSmall).Named("Value").Flex();
    arrow("Right", "chevron-right");
    return middle;
}

// A setting picked from a list of texts. Both references go into the given structure, which must
// belong to the popup that is being built.
void StepperRow(Node column, const std::string& setting, std::string_view icon,
                SettingsPopup::ValueStructure& structure) {
    const RowParts row = SettingRow(column, setting, icon);
    structure.title = row.title;
    structure.value =
        Label(Arrows(row.control, setting), "", kStrong).Named(setting + "Value").Flex().FontSize(28).Tint(kAccent);
}

// A setting on a sliding scale. The range is left as the widget has it; a caller that needs
// another sets it afterwards through structure.slider.
void SliderRow(Node column, const std::string& setting, std::string_view icon,
               SettingsPopup::SliderStructure& structure) {
    const RowParts row = SettingRow(column, setting, icon);
    structure.title = row.title;
    structure.slider = Slider(row.control, setting + "Slider").Fill();
}

} // namespace

void BuildSettingsPopup(GameObject& root) {
    // Must come before the rows, which write into this component's structures.
    auto& popup = root.AddComponent<SettingsPopup>();
    const auto [window, title, body] = Popup(root, TextIds::Settings, {.width = kPopupWidth, .icon = "settings"});
    popup.titleText = title;
    const Node columns = Row(body, kGapLarge).Named("Columns").Align(kTop);
    const Node left = Column(columns, kGapSmall).Named("Left").Flex();
    const Node right = Column(columns, kGapSmall).Named("Right").Flex();

    // Language: the flag and the language's own name.
    const RowParts language = SettingRow(left, "Language", "translate");
    popup.languageStructure.title = language.title;
    const Node languageValue = Arrows(language.control, "Language");
    // Begins with no sprite and shows the flag at 78 by 52, the painted proportions of three to
    // two.
    popup.languageStructure.flagHolder =
        Picture(languageValue, {}, kFlagWidth * 0.52f, kFlagHeight * 0.52f).Named("Flag");
    popup.languageStructure.name = Label(languageValue, "", kStrong).Named("LanguageName").FontSize(28).Flex();
    // Pairs each language with its sprite, under a name such as "Settings/Flag_EN". The lambda
    // captures the language by value, so it does not depend on the loop variable.
    for (const SuportedLanguages each : EnumValues<SuportedLanguages>())
        popup.languageStructure.languageFlags.push_back(
            {each, PaintedSprite("Settings/Flag_" + EnumName(each), [each] { return PaintLanguageFlag(each); })});

    StepperRow(left, "Units", "speedometer", popup.unitsStructure);
    SliderRow(left, "Volume", "volume-high", popup.volumeStructure);
    SliderRow(left, "TiltSensitivity", "cellphone", popup.tiltSensivityStructure);
    // Possible only after SliderRow, which sets the slider reference.
    popup.tiltSensivityStructure.slider->minValue = kMinTiltSensitivity;
    popup.tiltSensivityStructure.slider->maxValue = kMaxTiltSensitivity;
    StepperRow(left, "Graphics", "image-filter-hdr", popup.graphicsStructure);

    StepperRow(right, "Resolution", "monitor", popup.resolutionStructure);
    // Steering: a picture of the layout.
    const RowParts steering = SettingRow(right, "Steering", "steering");
    popup.steeringStructure.title = steering.title;
    // Shown at 140.8 by 64, the proportions in which PaintSteeringLayout paints.
    popup.steeringStructure.valueImage =
        Picture(Arrows(steering.control, "Steering"), {}, kLayoutWidth * 0.64f, kLayoutHeight * 0.64f).Named("Layout");
    // Keyboard is left out, so steeringSprite has no entry for it and a lookup by layout must
    // allow for that.
    for (const InputOptions each : EnumValues<InputOptions>())
        if (each != InputOptions::Keyboard)
            popup.steeringStructure.steeringSprite.push_back(
                {each,
                 PaintedSprite("Settings/Layout_" + EnumName(each), [each] { return PaintSteeringLayout(each); })});

    StepperRow(right, "Mirror", "flip-to-front", popup.mirrorStructure);
    StepperRow(right, "AutoRotateCamera", "camera-switch", popup.cameraAutoRotateStructure);
    StepperRow(right, "SliderPedals", "swap-vertical", popup.sliderPedalsStructure);
}

} // namespace fc::content
