/*
 * Builds the outer frames that screens and popups are filled into. Popup runs the whole path:
 * PopupRoot adds the transitions and stretches the root, then PopupWindow centres a window in it
 * and returns the nodes that the caller goes on to fill. PopupWindow also works alone under any
 * parent, without transitions of its own. AddCanvases creates the two canvases separately from all
 * this.
 */
#include "content/screens/kit/Frames.h"

#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Containers.h"
#include "content/screens/kit/Transitions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"

namespace fc::content::kit {
namespace {

constexpr ui::Gradient kWindowFill{Color::Hex(0x1F2846), Color::Hex(0x12182D)};
constexpr float kHeaderHeight = 116;

} // namespace

void AddCanvases() {
    GameObject::Create("InterfaceCanvas").AddComponent<ui::Canvas>();
    // The higher order draws popups over the interface canvas, which keeps its default.
    GameObject::Create("PopupCanvas").AddComponent<ui::Canvas>().sortOrder = 1;
}

Node ScreenRoot(GameObject& root) {
    AddScreenTransitions(root);
    return Node(root).Fill();
}

Node PopupRoot(GameObject& root) {
    AddPopupTransitions(root);
    return Node(root).Fill();
}

PopupParts Popup(GameObject& root, const Caption& title, const PopupOptions& options) {
    return PopupWindow(PopupRoot(root), title, options);
}

PopupParts PopupWindow(Node parent, const Caption& title, const PopupOptions& options) {
    // Panel comes with its own gap and padding. Both are set to zero so that the header and the
    // stripe reach the window's edges; the header and body bring their own padding.
    const Node window = Panel(parent, "Window").Size(options.width, options.height).At(kCenter).AsColumn(0).Pad(0);
    // Widens the halo that Panel's Shadow call has already set up.
    window.Shade(kWindowFill).Get<ui::Image>().haloReach = 56;

    const Node header = Row(window, 20).Named("Header").Height(kHeaderHeight).Pad({kGapLarge, 4, kGap, 0});
    if (!options.icon.empty())
        Icon(header, options.icon, 60).Tint(options.accent);
    // The title takes the spare width and so pushes the close button, if there is one, to the
    // right end.
    const Node titleLabel = Label(header, title, kTitle).Named("Title").Align(kMidLeft).Flex();
    if (!options.closeButton.empty())
        IconButton(header, options.closeButton, "close", Style::Secondary, kFieldHeight).Radius(ui::kRound);
    Chequer(Row(window).Pad({kHairline, 0}), 18, options.accent).Flex();

    // Added last to sit below the stripe, and flexible so that it takes the height left over in a
    // window of fixed height.
    const Node body = Column(window, kGap).Named("Body").Pad({kGapLarge, 32, kGapLarge, kGapLarge}).Flex();
    return {window, titleLabel, body};
}

Node Dimmer(Node parent, float opacity) {
    const Node node = Shape(parent, Color::Hex(0x04060D, opacity), 0).Named("Dimmer").Fill();
    node.Rect().blocksPointer = true;
    return node;
}

Node ScreenHeader(Node screen, const Caption& title) {
    const Node row = Row(screen, kGap).Named("Header").At(kTopLeft, {kScreenMargin, kGap}).MaxWidth(760);
    IconButton(row, "BackButton", "arrow-left");
    // Returns the label and not the row, so the caller can change the title directly.
    return Label(row, title, kTitle).Named("Title").Shadow();
}

} // namespace fc::content::kit
