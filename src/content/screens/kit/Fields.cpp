/*
 * Builds the controls that show or edit a value. The slider and the text field make their visible
 * parts as child nodes first and then hand them to a widget component on the outer node. Track
 * makes the bar for both the slider and the progress bar, whose coloured part is reached through
 * the child name "Fill". The stepper has no component for its value: it is two named buttons
 * around a label that other code fills in.
 */
#include "content/screens/kit/Fields.h"

#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Containers.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace fc::content::kit {
namespace {

constexpr float kFieldMinWidth = 380;
constexpr float kKnobSize = 46;

Node Track(Node parent, Color color, float height) {
    const Node track = Shape(parent, kNight.WithAlpha(0.8f), ui::kRound).Named("Track").Height(height);
    track.Border(kWhite.WithAlpha(0.1f));
    Shape(track, color, ui::kRound).Named("Fill").Shade(kSoftShade);
    return track;
}

} // namespace

Node Slider(Node parent, std::string name) {
    const Node node = Group(parent, std::move(name)).Height(kFieldHeight).MinWidth(kFieldMinWidth);
    // The track ends half a knob, 23, short of each side, so the knob stays inside the control
    // when its centre is at either end of the track.
    const Node track = Track(node, kAccent, 16).Between(kMidLeft, kMidRight, {kKnobSize / 2, 0});
    const Node knob = Shape(track, kWhite, ui::kRound).Named("Handle").Size(kKnobSize).At(kCenter).Shadow();
    Shape(knob, kAccent, ui::kRound).Size(kKnobSize * 0.4f);
    auto& slider = node.Add<ui::Slider>();
    slider.fill = track.Find("Fill");
    slider.handle = knob;
    return node;
}

Node ProgressBar(Node parent, Color color, float height) {
    const Node track = Track(parent, color, height).Named("ProgressBar");
    // The bar starts empty until other code sets the amount.
    track.Find("Fill").Get<ui::Image>().fillAmount = 0;
    return track;
}

Node Stepper(Node parent, std::string previousName, std::string nextName) {
    constexpr float kInset = 6;
    const Node well = Well(parent, "Stepper").Height(kFieldHeight).MinWidth(kFieldMinWidth).AsRow(kGapTiny).Pad(kInset);
    const auto arrow = [&](std::string name, std::string_view icon) {
        // The side is the field's height less the padding of 6 above and below, so the button
        // exactly fills the height inside the well.
        const Node button = IconButton(well, std::move(name), icon, Style::Secondary, kFieldHeight - 2 * kInset);
        // Find moves the chain from the button to its icon, so the size and tint after it leave
        // the plate alone. The 52 replaces the size that IconButton derived.
        button.Radius(kRadiusSmall).Find("Icon").Size(52).Tint(kAccent);
    };
    arrow(std::move(previousName), "chevron-left");
    // The order of these three calls is the order in the row. The label takes all the spare width,
    // which holds the arrows at the two ends.
    Label(well, "", kStrong).Named("Value").FontSize(28).Flex();
    arrow(std::move(nextName), "chevron-right");
    return well;
}

Node InputField(Node parent, std::string name, const Caption& placeholder, int characterLimit) {
    const Node well =
        Well(parent, std::move(name)).Height(kFieldHeight).MinWidth(kFieldMinWidth).AsRow().Pad({kGap, 0});
    well.Border(kWhite.WithAlpha(0.18f));
    // The right inset of 72 leaves room for the pencil, which is 32 in size and sits kGap in from
    // the edge. The text and the placeholder share this area, so typing starts where the
    // placeholder stood.
    const Insets textArea{kGap, kGapTiny, 72, kGapTiny};
    auto& field = well.Add<ui::InputField>();
    field.label = Label(well, "", kStrong).Named("Text").Fill(textArea).Align(kMidLeft);
    field.label->singleLine = true;
    // A long text scrolls in its field rather than shrinking out of reading.
    field.label->minScale = 0.75f;
    field.placeholder =
        Label(well, placeholder).Named("Placeholder").Fill(textArea).Align(kMidLeft).Tint(kMutedInk.WithAlpha(0.6f));
    // The cast would turn a negative limit into a huge one, so callers must pass zero or more.
    field.characterLimit = static_cast<std::size_t>(characterLimit);
    field.focusColor = kAccent;
    field.fullColor = kBad;
    field.radius = kRadius;
    // At anchors the pencil to the well's right edge instead of leaving its place to the row.
    Icon(well, "pencil", 32).At(kMidRight, {kGap, 0}).Tint(kMutedInk);
    return well;
}

Node ColorPicker(Node parent, std::string name) {
    const Node node = Group(parent, std::move(name)).Height(300).MinWidth(kFieldMinWidth);
    node.Add<ui::ColorPicker>();
    return node;
}

} // namespace fc::content::kit
