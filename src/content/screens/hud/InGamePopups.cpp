/*
 * Builds the pause menu, the choice of controls, the two tutorials and the light map switch
 * screen, and registers each under the name of its template. Each builder adds the popup's
 * component to the root first, then creates the widgets, and where the component has fields for
 * them, stores references there. Many texts are created empty, to be filled through those
 * references. Buttons and tiles carry names, which are the handles for finding them later, so a
 * name should not be changed here alone.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/hud/HudScreens.h"
#include "engine/ui/widgets/Slider.h"
#include "game/menus/ControlSelectPopup.h"
#include "game/menus/InGameMenuPopup.h"
#include "game/menus/LightMapSwitchPopup.h"
#include "game/menus/TutorialPopup.h"

// The popups that open over the driving HUD.
namespace fc::content {
namespace {

using namespace kit;

struct Station {
    RadioName name;
    const char* icon;
};

// Each icon travels with its RadioName into the popup's radioImages, so a sprite is matched by
// name and not by its place in the list.
constexpr Station kStations[] = {{RadioName::Off, "volume-off"},
                                 {RadioName::Dance, "headphones"},
                                 {RadioName::Rock, "guitar-electric"},
                                 {RadioName::HipHop, "microphone-variant"}};

void BuildInGameMenu(GameObject& root) {
    auto& popup = root.AddComponent<InGameMenuPopup>();
    const auto [window, title, body] = Popup(root, TextIds::Pause, {.width = 1040, .icon = "pause", .closeButton = ""});
    popup.titleText = title.Get<ui::Text>();

    // Relies on the button having a child called "Caption" even when its text is empty, as it is
    // for every button passed in here.
    const auto caption = [](Node button) -> Ref<ui::Text> { return button.Find("Caption").Get<ui::Text>(); };
    popup.continueText = caption(Button(body, "ResumeButton", "", Style::Primary, "play").Flex().Keys({"Return"}));
    const Node grid = Grid(body, 3, {kAuto, kTouchSize});
    popup.respawnText = caption(Button(grid, "RespawnButton", "", Style::Secondary, "autorenew"));
    popup.screenshootText = caption(Button(grid, "ScreenShotButton", "", Style::Secondary, "camera"));
    popup.garageText = caption(Button(grid, "GarageButton", "", Style::Danger, "exit-to-app"));
    popup.keyboardButton = Button(body, "KeyBoardButton", "", Style::Secondary, "keyboard").Object();

    const Node radio = Card(body, "Radio").AsRow(kGap).Pad({kGap, kGapSmall});
    const Node stepper = Row(radio, kGapSmall).Named("Station");
    IconButton(stepper, "LeftRadioButton", "chevron-left", Style::Secondary, kFieldHeight).Radius(ui::kRound);
    // The fixed width keeps the right arrow in place when station names of different lengths
    // follow one another; the label takes what the icon leaves.
    const Node current = Row(stepper, kGapSmall).Width(300);
    popup.radioImage = Icon(current, "radio", 52).Tint(kAccent).Get<ui::Image>();
    popup.radioNameText = Label(current, "", kStrong).Flex().Align(kMidLeft).Get<ui::Text>();
    IconButton(stepper, "RightRadioButton", "chevron-right", Style::Secondary, kFieldHeight).Radius(ui::kRound);
    for (const Station& station : kStations)
        popup.radioImages.push_back({station.name, ui::Sprite::Icon(station.icon)});
    Icon(radio, "volume-high", 44).Tint(kMutedInk);
    // Flex gives the slider the rest of the card's width, after the station stepper and the volume
    // icon.
    popup.volumeSlider = Slider(radio, "VolumeSlider").Flex().Get<ui::Slider>();
}

/// Where a layout puts the steering and the pedals, drawn as a little screen, with the scheme's name beside it,
/// since a picture of a phone says little at a desk.
void LayoutTile(Node grid, const std::string& name, std::string_view steering, bool steeringLeft,
                std::string_view scheme) {
    const Node tile = Pressable(Card(grid, name), name).AsRow(kGap).Pad({kGap, kGapSmall});
    tile.Height(170);
    // The little screen is 136 high in a tile of 170, which leaves 34 for the space above and
    // below it.
    const Node screen = Well(tile, "Screen").Size(240, 136).Pad(0);
    screen.Radius(kRadiusSmall).Border(kWhite.WithAlpha(0.2f));
    Icon(screen, "car", 56).At(kCenter, {0, 6}).Tint(kMutedInk.WithAlpha(0.5f));
    // Steering and pedals take opposite bottom corners. With steeringLeft true, as for
    // "ArrowsLeft", the steering icon goes bottom left and the pedals bottom right, each inset by
    // the same 12 and 10.
    Icon(screen, steering, 60).At(steeringLeft ? kBottomLeft : kBottomRight, {12, 10}).Tint(kAccent);
    const Node pedals = Row(screen, 4).At(steeringLeft ? kBottomRight : kBottomLeft, {12, 10});
    // The short kBad bar comes before the taller kGood one in both layouts; only the corner
    // changes, not the order.
    Shape(pedals, kBad, 6).Size(22, 30);
    Shape(pedals, kGood, 6).Size(22, 46);
    const Node words = Column(tile, kGapTiny).Flex().Align(kMidLeft);
    Label(words, TextKey{std::string(scheme)}, kStrong).Named("SchemeName").Align(kMidLeft);
    // The note's text key is the scheme's key with "Text" added, so "WheelControl" also needs a
    // "WheelControlText" entry.
    Paragraph(words, TextKey{std::string(scheme) + "Text"}, {ui::Font::Medium, 24, kMutedInk})
        .Named("SchemeNote")
        .Align(kMidLeft);
}

void BuildControlSelect(GameObject& root) {
    auto& popup = root.AddComponent<ControlSelectPopup>();
    const auto parts = Popup(root, TextIds::SelectControl, {.width = 1180, .icon = "gamepad-variant"});
    popup.title = parts.title.Get<ui::Text>();
    // With two columns, the order of the calls below sets the layout: one scheme to a row,
    // steering on the left in the first column and on the right in the second. The row height of
    // 170 equals the height that LayoutTile sets.
    const Node grid = Grid(parts.body, 2, {kAuto, 170}, kGap);
    LayoutTile(grid, "ArrowsLeft", "arrow-left-bold", true, "ArrowsControl");
    LayoutTile(grid, "ArrowsRight", "arrow-right-bold", false, "ArrowsControl");
    LayoutTile(grid, "SteerLeft", "steering", true, "WheelControl");
    LayoutTile(grid, "SteerRight", "steering", false, "WheelControl");
    LayoutTile(grid, "TiltLeft", "cellphone", true, "TiltControl");
    LayoutTile(grid, "TiltRight", "cellphone", false, "TiltControl");
}

// T can be any popup component that has titleText and descriptionText1 to descriptionText3. Both
// tutorials share this layout and differ only in component and icon.
template <class T>
void BuildTutorial(GameObject& root, std::string_view icon) {
    auto& popup = root.AddComponent<T>();
    const auto parts = Popup(root, "", {.width = 1100, .icon = icon});
    popup.titleText = parts.title.Get<ui::Text>();
    // Pointers to the popup's own fields, so the loop can assign them by index. Line i goes with
    // icon i, and the loop's bound must match the length of both arrays.
    Ref<ui::Text>* lines[] = {&popup.descriptionText1, &popup.descriptionText2, &popup.descriptionText3};
    const char* icons[] = {"human-greeting", "map-marker", "cash-multiple"};
    for (int i = 0; i < 3; ++i) {
        const Node row = Card(parts.body, "Step").AsRow(kGap).Pad({kGap, kGapSmall});
        Medallion(row, icons[i], kAccent, 96);
        *lines[i] = Paragraph(row, "").Flex().Align(kMidLeft).Get<ui::Text>();
    }
    Button(parts.body, "ClosePopup", TextIds::Continue, Style::Primary, "check").Keys({"Return"});
}

// Has no window, title or button, so nothing built here lets the player close it. The dimmer is
// added first, so that the medallion lies over it.
void BuildLightMapSwitch(GameObject& root) {
    root.AddComponent<LightMapSwitchPopup>();
    const Node screen = PopupRoot(root);
    Dimmer(screen, 1);
    Medallion(screen, "weather-sunset", kAccent, 220).At(kCenter);
}

} // namespace

void RegisterInGamePopups() {
    RegisterTemplate("Popups/InGameMenuPopup", BuildInGameMenu);
    RegisterTemplate("Popups/ControlSelectPopup", BuildControlSelect);
    // A builder receives only the root, so the lambda supplies the component type and the icon.
    RegisterTemplate("Popups/TutorialTaxiPopup",
                     [](GameObject& root) { BuildTutorial<TutorialTaxiPopup>(root, "taxi"); });
    RegisterTemplate("Popups/TutorialUberPopup",
                     [](GameObject& root) { BuildTutorial<TutorialUberPopup>(root, "cellphone"); });
    RegisterTemplate("Popups/LightMapSwitchPopup", BuildLightMapSwitch);
}

} // namespace fc::content
