/*
 * Lists the widgets in view, with their boxes and texts and what would keep a press from reaching
 * them. VisibleWidgets lays out the canvases once in a Survey; Visit walks their trees, and
 * Describe records each widget, asking Obstacle about those that handle presses.
 */
#include "engine/ui/Inspector.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc::ui {
namespace {

// A group fainter than this is left out with everything inside it.
constexpr float kFaintestAlpha = 0.01f;

struct Survey {
    std::vector<Rect*> canvases = Canvas::LayOutAll();
    std::vector<WidgetInfo> widgets;

    // The first check that fails gives the reason; an empty string means that the object can be
    // pressed.
    std::string Obstacle(GameObject& object, Vec2 center) const {
        if (const auto* control = object.GetComponent<Control>(); control && !control->interactable)
            return "it is not interactable";
        if (!CanvasGroup::AllowsInput(object))
            return "its screen or popup is not taking input";
        GameObject* hit = HitTest(canvases, center);
        if (!hit || !Box{{0, 0}, Screen::Size()}.Contains(center))
            return "its centre is out of view";
        // Compares press targets, so a label lying on its own button does not count as covering
        // it.
        return PressTarget(hit) == &object ? "" : "it is covered by " + hit->Name();
    }

    void Describe(GameObject& object, const Box& box, bool handlesPresses, int holder) {
        WidgetInfo& info = widgets.emplace_back();
        info.holder = holder;
        info.object = object;
        info.name = object.Name();
        info.box = box;
        info.obstacle = handlesPresses ? Obstacle(object, box.Center()) : "it is not a control";
        info.pressable = info.obstacle.empty();
        // A press handler may take its text from a child, as a button does from its label; other
        // widgets report only their own.
        if (auto* text = handlesPresses ? object.GetComponentInChildren<Text>() : object.GetComponent<Text>()) {
            info.text = text->text;
            info.clipped = text->IsClipped();
            info.missingGlyphs = text->HasMissingGlyphs();
        }
        // An icon that the icon font does not have draws nothing.
        if (const auto* image = object.GetComponent<Image>(); image && !image->sprite.icon.empty())
            info.missingGlyphs = info.missingGlyphs || FindIcon(image->sprite.icon).index == 0;
    }

    void Visit(const Rect& rect, Box view, int holder) {
        if (rect.placed.group && rect.placed.group->alpha < kFaintestAlpha)
            return;
        const Box box = rect.placed.toScreen.Bounds(rect.LocalBox());
        const bool handlesPresses = !PointerHandlersOf(rect.Owner()).empty();
        if (box.Overlaps(view) && (handlesPresses || !rect.placed.widgets.empty())) {
            Describe(rect.Owner(), box, handlesPresses, holder);
            // An index, since `widgets` may move its entries as it grows. Children get it as their
            // holder; -1 means none.
            if (handlesPresses)
                holder = static_cast<int>(widgets.size()) - 1;
        }
        // Only a mask ends the walk here, as other children may reach back into view.
        if (rect.masksChildren && !box.Overlaps(view))
            return;
        // A view of 0 to 1920 and a mask of 100 to 500 leave 100 to 500 for the children.
        if (rect.masksChildren)
            view = {glm::max(view.min, box.min), glm::min(view.max, box.max)};
        for (const Rect* child : rect.placed.children)
            Visit(*child, view, holder);
    }
};

} // namespace

std::vector<WidgetInfo> VisibleWidgets() {
    Survey survey;
    for (const Rect* canvas : survey.canvases)
        survey.Visit(*canvas, {{0, 0}, Screen::Size()}, -1);
    // A member is not moved out by a plain return, so this avoids a copy.
    return std::move(survey.widgets);
}

} // namespace fc::ui
