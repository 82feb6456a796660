/*
 * Builds the pressable controls of the interface as small trees of nodes. A builder makes a plate
 * or a group, adds the icon and caption as children, and puts MyButton on the outermost node, so
 * the caller's name belongs to the node that is pressed. ButtonFace and TabFace leave out that
 * last step, and Button and Tab start from them. Colours come from one table indexed by Style, and
 * child names such as "Caption" let one builder adjust what another has made.
 */
#include "content/screens/kit/Buttons.h"

#include "content/screens/kit/Containers.h"
#include "engine/ui/text/Unicode.h"
#include "engine/ui/widgets/Image.h"
#include "game/core/input/MyButton.h"

namespace fc::content::kit {
namespace {

struct Paint {
    ui::Gradient fill;
    Color ink;
    // Opacity of the white rim at its first colour. Plate gives the second a fifth of it, so 0.6
    // runs from 0.6 to 0.12.
    float rimAlpha;
};

// In the order of Style.
constexpr Paint kPaints[] = {
    {{Color::Hex(0xFFDC45), Color::Hex(0xFFAD0A)}, kInkOnAccent, 0.6f},
    {{Color::Hex(0x47547E), Color::Hex(0x313B5E)}, kInk, 0.24f},
    {{Color::Hex(0x35C96F), Color::Hex(0x149150)}, kWhite, 0.45f},
    {{Color::Hex(0xF7645B), Color::Hex(0xC92F3A)}, kWhite, 0.4f},
    {{Color::Hex(0x3FA6FA), Color::Hex(0x2366DD)}, kWhite, 0.42f},
    {{Color::Hex(0x1D2540, 0.66f), Color::Hex(0x0F1426, 0.72f)}, kInk, 0.3f},
};

constexpr float kButtonMinWidth = 240;

// The enum value is the index, so a new Style needs its own row at the same position in kPaints.
const Paint& PaintOf(Style style) {
    return kPaints[static_cast<int>(style)];
}

Node Plate(Node parent, std::string name, Style style) {
    const Paint& paint = PaintOf(style);
    const Node plate = Shape(parent, kWhite).Named(std::move(name)).Shade(paint.fill).Border(kWhite).Shadow();
    // Border sets the width and a flat white; this replaces only the colours, so it has to come
    // second.
    plate.Get<ui::Image>().border = {kWhite.WithAlpha(paint.rimAlpha), kWhite.WithAlpha(paint.rimAlpha * 0.2f)};
    return plate;
}

// The icon's size follows the font: 32 gives 43.2 and 28 gives 37.8. With an empty icon name no
// icon node is made. PriceButton relies on the label's new name to find it.
void AddIconAndCaption(Node row, std::string_view icon, const Caption& caption, Color ink, float fontSize) {
    if (!icon.empty())
        Icon(row, icon, fontSize * 1.35f).Tint(ink);
    Label(row, caption, {ui::Font::Black, fontSize, ink, 0.04f}).Named("Caption");
}

Node AsButton(Node node) {
    node.Add<MyButton>();
    return node;
}

Node ToggleLook(Node parent, Color track, Color knob, Vec2 side) {
    const Node look = Shape(parent, track, ui::kRound).Fill({0, 10}).Shade(kSoftShade).Border(kWhite.WithAlpha(0.16f));
    // At measures the inset inwards, so the same 6 moves the knob right from the left end and left
    // from the right end.
    Shape(look, knob, ui::kRound).Size(44).At(side, {6, 0}).Shadow();
    return look;
}

} // namespace

Node ButtonFace(Node parent, std::string name, const Caption& caption, Style style, std::string_view icon) {
    const Node face = Plate(parent, std::move(name), style).Height(kTouchSize).MinWidth(kButtonMinWidth);
    AddIconAndCaption(face.AsRow(14).Pad({28, kGapTiny}), icon, caption, PaintOf(style).ink, 32);
    return face;
}

Node TabFace(Node parent, std::string name, const Caption& caption, std::string_view icon) {
    const Node face = Shape(parent, kTabColor).Named(std::move(name)).Shade(kSoftShade).Border(kWhite);
    face.Get<ui::Image>().border = kRimLight;
    AddIconAndCaption(face.Height(kFieldHeight).AsRow(12).Pad({kGap, kGapTiny}), icon, caption, kInk, 28);
    return face;
}

Node Button(Node parent, std::string name, const Caption& caption, Style style, std::string_view icon) {
    return AsButton(ButtonFace(parent, std::move(name), caption, style, icon));
}

// The icon takes 0.56 of the plate: a size of 100 gives an icon of 56.
Node IconButton(Node parent, std::string name, std::string_view icon, Style style, float size) {
    const Node plate = Plate(parent, std::move(name), style).Size(size);
    Icon(plate, icon, size * 0.56f).Tint(PaintOf(style).ink);
    return AsButton(plate);
}

Node PriceButton(Node parent, std::string name, const Caption& caption, Currency currency, Style style) {
    // The face already has a row layout. These calls change its gap and padding rather than add a
    // second one.
    const Node button = Button(parent, std::move(name), caption, style).AsRow(20).Pad({28, kGapTiny, 14, kGapTiny});
    // The caption takes the spare width, which keeps the price tag, added after it, at the far end
    // of the row.
    button.Find("Caption").Flex();
    PriceTag(button, currency).Height(64).Radius(kRadiusSmall).Shade(ui::Gradient::Flat(kNight.WithAlpha(0.88f)));
    return button;
}

Node TileButton(Node parent, std::string name, const Caption& caption, std::string_view icon, Style style) {
    // Align comes after AsColumn because it also turns off the column's stretching, so the icon
    // and caption keep their own widths.
    const Node tile = Plate(parent, std::move(name), style).AsColumn(kGapTiny).Pad({kGapSmall, kGap}).Align(kCenter);
    // On these two dark plates the icon stands out in the accent colour; on the others it shares
    // the caption's ink.
    const bool dark = style == Style::Secondary || style == Style::Glass;
    Icon(tile, icon, 80).Tint(dark ? kAccent : PaintOf(style).ink);
    Label(tile, caption, {ui::Font::Black, 28, PaintOf(style).ink, 0.04f}).Named("Caption");
    return AsButton(tile.MinWidth(kButtonMinWidth));
}

Node Tab(Node parent, std::string name, const Caption& caption, std::string_view icon) {
    const Node tab = TabFace(parent, std::move(name), caption, icon);
    const Node lit = Shape(tab, kWhite).Named("On").Fill().Border(kAccent, 3).Hidden();
    // TabFace has already added the icon and caption, so the lit plate moves to index 0 to lie
    // behind them.
    lit.Shade(PaintOf(Style::Secondary).fill).Glow(kAccent.WithAlpha(0.3f), kGapSmall).Object().SetSiblingIndex(0);
    auto& button = tab.Add<MyButton>();
    button.onState = lit;
    // The tab's own plate is its look when off, so this state is only an empty holder.
    button.offState = Group(tab, "Off").Fill();
    return tab;
}

Node Toggle(Node parent, std::string name) {
    const Node toggle = Group(parent, std::move(name)).Size(108, kFieldHeight);
    auto& button = toggle.Add<MyButton>();
    button.offState = ToggleLook(toggle, kNight, kMutedInk, kMidLeft).Named("Off");
    // Both looks occupy the same place. This one starts hidden, so a new toggle shows as off.
    button.onState = ToggleLook(toggle, kAccent, kWhite, kMidRight).Named("On").Hidden();
    return toggle;
}

Node Pressable(Node node, std::string name) {
    node.Named(std::move(name)).Add<MyButton>().pressedScale = 0.98f;
    return node;
}

// The group has a rect but no image, so nothing is drawn.
Node HotSpot(Node parent, std::string name) {
    return AsButton(Group(parent, std::move(name)));
}

// The list must hold at least one key, since its first entry is read for the cap. All of them are
// bound: {"Escape", "Backspace"} shows ESC and reacts to both.
Node WithKeyHint(Node control, std::initializer_list<const char*> keys) {
    KeyHint(control, *keys.begin());
    return control.Keys(keys);
}

// Returns the control and not the cap, so that further chained calls still reach the control.
Node KeyHint(Node control, std::string_view key) {
    constexpr float kSide = 32;
    // SDL's longer names, as keyboards print them.
    static constexpr std::pair<std::string_view, std::string_view> kCaps[] = {{"Escape", "Esc"}, {"Return", "Enter"}};
    // A name that is not in the table stays as it is. "Return" becomes "Enter" here and is printed
    // as "ENTER".
    for (const auto& [name, cap] : kCaps)
        if (key == name)
            key = cap;
    const Node cap =
        Shape(control, Color::Hex(0xE6EAF4), 8).Named("KeyHint").Shade(kSoftShade).Border(kNight.WithAlpha(0.5f));
    // The minimum width equals the height, so a single letter gets a square cap and a longer name
    // widens it. The negative inset pushes the cap outwards, 6 to the right of the corner and 6
    // below it.
    cap.Height(kSide).MinWidth(kSide).At(kBottomRight, {-6, -6}).AsRow().Pad({7, 0});
    Label(cap, ui::ToUpper(key), {ui::Font::Black, 19, kNight}).Named("Key");
    return control;
}

} // namespace fc::content::kit
