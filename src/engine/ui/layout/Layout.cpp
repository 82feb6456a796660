/*
 * Reads the children's wanted widths only after laying out the canvases, because that pass fills
 * them in.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutPass.h"

namespace fc::ui {

float Layout::PreferredWidth() {
    if (!IsActiveAndEnabled() || !Owner().GetComponentInParent<Canvas>())
        return 0;
    Canvas::LayOutAll();
    return ContentLength(0, ChildrenInLayout(GetRect())) + padding.Sum(0);
}

} // namespace fc::ui
