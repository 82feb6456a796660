/*
 * Implements the chained calls that set up one game object: its place, the layout of its children,
 * and its looks. A Node points at the object, so the calls can be const and still change it; apart
 * from Find they return the same node. They write straight to the components, so when two calls
 * touch the same field the later one wins, and the order in a chain matters. Calls for looks and
 * keys need the matching component to be there already.
 */
#include "content/screens/kit/Node.h"

#include "engine/core/Fault.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc::content::kit {
namespace {

// Gives the sign that leads from an anchor towards the middle: 1 for 0 and for 0.5, and -1 for 1.
float Inwards(float fraction) {
    return fraction > 0.5f ? -1.0f : 1.0f;
}

void SetLinearLayout(GameObject& object, bool vertical, float gap) {
    // Reuses a layout that is already there, so AsRow on a column turns it and keeps its padding.
    // Gap and alignment are set anew, which is why Align has to come after AsRow or AsColumn.
    auto& layout = object.GetOrAddComponent<ui::LinearLayout>();
    layout.vertical = vertical;
    layout.spacing = gap;
    layout.alignment = vertical ? kTop : kCenter;
}

} // namespace

// Searches all descendants, not just the children. A missing name throws a fault, so the result
// always refers to an object.
Node Node::Find(std::string_view name) const {
    GameObject* found = object->FindDescendant(name);
    if (!found)
        ThrowFault(object->Name() + " has no " + std::string(name));
    return *found;
}

Node Node::Named(std::string name) const {
    object->SetName(std::move(name));
    return *this;
}

Node Node::Hidden() const {
    object->SetActive(false);
    return *this;
}

Node Node::Size(float width, float height) const {
    return Width(width).Height(height);
}

Node Node::Width(float width) const {
    Rect().size.x = width;
    // A fixed width drops any earlier minimum. MinWidth(240) followed by Width(100) leaves no
    // minimum, while the other order keeps 240.
    return MinWidth(0);
}

Node Node::Height(float height) const {
    Rect().size.y = height;
    return *this;
}

Node Node::MinWidth(float width) const {
    Rect().minWidth = width;
    return *this;
}

Node Node::MaxWidth(float width) const {
    Rect().maxWidth = width;
    return *this;
}

Node Node::Flex(float share) const {
    Rect().flex = share;
    return *this;
}

// Both anchors and the pivot share the point, so the node's own corner meets that corner of the
// parent. The inset then leads inwards: At(kTopLeft, {20, 10}) gives an offset of 20 to the right
// and 10 down.
Node Node::At(Vec2 point, Vec2 inset) const {
    return Between(point, point).Pivot(point).Offset(inset.x * Inwards(point.x), inset.y * Inwards(point.y));
}

// An edge with x at 0.5 is the top or bottom, where the node spans the width; otherwise it spans
// the height. For the top, {0.5, 1}, the anchors become {0, 1} and {1, 1}, and the thickness sets
// the height.
Node Node::Along(Vec2 edge, float thickness, Insets margin) const {
    const bool horizontal = edge.x == 0.5f;
    Rect().size = horizontal ? Vec2{kAuto, thickness} : Vec2{thickness, kAuto};
    const Vec2 reach = horizontal ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
    return Between(edge - reach, edge + reach, margin).Pivot(edge);
}

Node Node::Fill(Insets margin) const {
    // The automatic size leaves the extent to the anchors and margin. It also clears the minimum
    // width, so MinWidth must come after Fill.
    return Size(kAuto).Between(kBottomLeft, kTopRight, margin);
}

Node Node::Between(Vec2 bottomLeft, Vec2 topRight, Insets margin) const {
    ui::Rect& rect = Rect();
    rect.anchorMin = bottomLeft;
    rect.anchorMax = topRight;
    rect.margin = margin;
    // Marks the node as placed by its anchors and not by the parent's row or column.
    rect.floating = true;
    return *this;
}

Node Node::Pivot(Vec2 point) const {
    Rect().pivot = point;
    return *this;
}

Node Node::Offset(float right, float up) const {
    Rect().offset = {right, up};
    return *this;
}

Node Node::Rotated(float degrees) const {
    object->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node Node::AsRow(float gap) const {
    SetLinearLayout(*object, false, gap);
    return *this;
}

Node Node::AsColumn(float gap) const {
    SetLinearLayout(*object, true, gap);
    return *this;
}

Node Node::Pad(Insets padding) const {
    // A grid or a row keeps its kind; only a node with no layout becomes a column.
    if (!object->GetComponent<ui::Layout>())
        AsColumn();
    object->Require<ui::Layout>().padding = padding;
    return *this;
}

Node Node::Align(Vec2 point) const {
    // A text takes precedence: on a node with one, only the lines in it are aligned. Any other
    // node must have a layout by now.
    if (auto* text = object->GetComponent<ui::Text>()) {
        text->alignment = point;
        return *this;
    }
    object->Require<ui::Layout>().alignment = point;
    // A stretched child fills the column's width and would show no alignment. Nothing here turns
    // stretching back on.
    if (auto* linear = object->GetComponent<ui::LinearLayout>(); linear && linear->vertical)
        linear->stretch = false;
    return *this;
}

Node Node::Mask(float radius) const {
    Rect().masksChildren = true;
    Rect().maskRadius = radius;
    return *this;
}

Node Node::Tint(Color color) const {
    Get<ui::Graphic>().color = color;
    return *this;
}

Node Node::Shade(ui::Gradient gradient) const {
    Get<ui::Image>().shade = gradient;
    return *this;
}

Node Node::Radius(float radius) const {
    Get<ui::Image>().radius = radius;
    return *this;
}

Node Node::Border(Color color, float width) const {
    auto& image = Get<ui::Image>();
    // Overwrites the whole gradient, so a rim of two colours has to be assigned after this call.
    image.border = ui::Gradient::Flat(color);
    image.borderWidth = width;
    return *this;
}

Node Node::Glow(Color color, float reach) const {
    auto& image = Get<ui::Image>();
    image.halo = ui::Gradient::Flat(color);
    image.haloReach = reach;
    return *this;
}

Node Node::Shadow() const {
    if (auto* text = object->GetComponent<ui::Text>()) {
        text->shadow = kNight.WithAlpha(0.7f);
        return *this;
    }
    // An image's shadow uses the same halo fields as Glow, so the later of the two calls replaces
    // the other.
    auto& image = Get<ui::Image>();
    image.halo = kDropShadow;
    image.haloReach = kGapSmall;
    return *this;
}

Node Node::FontSize(float size) const {
    Get<ui::Text>().size = size;
    return *this;
}

// Appends to the control's keys, so repeated calls add up.
Node Node::Keys(std::initializer_list<const char*> keys) const {
    for (const char* key : keys)
        Get<ui::Control>().keys.push_back({key});
    return *this;
}

Node Node::Disabled() const {
    Get<ui::Control>().interactable = false;
    return *this;
}

} // namespace fc::content::kit
