/*
 * Builds the nodes that hold other nodes: plain groups, rows, columns, grids, framed surfaces and
 * scrolling views. Group creates the child object with its ui::Rect, and the unpainted holders
 * start from it. Panel, Card and Well share Surface and pass it their own fill, rim and radius.
 * The scrolling builders share Scroller, which links the view to its content, and then size or
 * anchor the content for their direction.
 */
#include "content/screens/kit/Containers.h"

#include "content/screens/kit/Pictures.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"

namespace fc::content::kit {
namespace {

constexpr ui::Gradient kGlass{Color::Hex(0x1D2540, 0.92f), Color::Hex(0x0F1426, 0.92f)};
constexpr ui::Gradient kTile{Color::Hex(0x303A5A), Color::Hex(0x262F4B)};
// Padding at the edge of the scrolled content, so that entries do not lie under the bar.
constexpr float kScrollBarRoom = 18;

Node Surface(Node parent, std::string name, ui::Gradient fill, ui::Gradient rim, float radius) {
    const Node node = Shape(parent, kWhite, radius).Named(std::move(name)).Shade(fill).Border(kWhite).AsColumn();
    // Replaces the flat white from Border but keeps its width, so it must follow that call.
    node.Get<ui::Image>().border = rim;
    return node;
}

ScrollParts Scroller(Node parent, bool horizontal, bool vertical) {
    const Node view = Group(parent, "ScrollView");
    const Node content = Group(view, "Content");
    auto& scroll = view.Add<ui::ScrollView>();
    scroll.content = content;
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    // Content that moves both ways gets clear bars; a list or a row gets a faint white one.
    scroll.barColor = horizontal && vertical ? kClear : kWhite.WithAlpha(0.28f);
    return {view, content};
}

} // namespace

Node Group(Node parent, std::string name) {
    GameObject& object = parent.Object().CreateChild(std::move(name));
    // The chained size and anchor calls write to this component, so it is added before the node is
    // handed out.
    object.AddComponent<ui::Rect>();
    return object;
}

Node Row(Node parent, float gap) {
    return Group(parent, "Row").AsRow(gap);
}

Node Column(Node parent, float gap) {
    return Group(parent, "Column").AsColumn(gap);
}

Node Grid(Node parent, int columns, Vec2 cellSize, float gap) {
    const Node node = Group(parent, "Grid");
    auto& grid = node.Add<ui::GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = {gap, gap};
    return node;
}

Node Spacer(Node parent) {
    return Group(parent, "Spacer").Flex();
}

Node Divider(Node parent) {
    return Shape(parent, kWhite.WithAlpha(0.09f), 0).Named("Divider").Height(kHairline);
}

Node Panel(Node parent, std::string name) {
    const Node panel = Surface(parent, std::move(name), kGlass, kRimLight, kRadiusLarge).Pad(kGap).Shadow();
    panel.Rect().blocksPointer = true;
    return panel;
}

Node Card(Node parent, std::string name) {
    return Surface(parent, std::move(name), kTile, kRimLight.Times(kWhite.WithAlpha(0.6f)), kRadius).Pad(kGap);
}

Node Well(Node parent, std::string name) {
    const ui::Gradient sunkenRim{kBlack.WithAlpha(0.3f), kWhite.WithAlpha(0.09f)};
    return Surface(parent, std::move(name), ui::Gradient::Flat(kNight.WithAlpha(0.66f)), sunkenRim, kRadius).Pad(kGap);
}

ScrollParts ScrollList(Node parent, float gap) {
    const ScrollParts parts = Scroller(parent, false, true);
    // The content spans the view's width with its pivot at the top, so a growing list extends
    // downwards from its first entry.
    parts.content.Along(kTop).AsColumn(gap).Pad({0, 0, kScrollBarRoom, 0});
    return parts;
}

ScrollParts ScrollRow(Node parent, float gap) {
    const ScrollParts parts = Scroller(parent, true, false);
    // Here the content spans the view's height from the left edge and grows to the right, with the
    // bar's room at the bottom.
    parts.content.Along(kMidLeft).AsRow(gap).Pad({0, 0, 0, kScrollBarRoom});
    return parts;
}

ScrollParts ScrollArea(Node parent, Vec2 contentSize) {
    const ScrollParts parts = Scroller(parent, true, true);
    parts.content.Size(contentSize.x, contentSize.y);
    return parts;
}

} // namespace fc::content::kit
