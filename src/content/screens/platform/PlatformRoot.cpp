/*
 * Lays the common ground of the platform screens. PlatformRoot makes the modal canvas and a
 * full-size cover for the content, and Closes then wires buttons inside it to the screen's Close.
 */
#include "content/screens/platform/PlatformRoot.h"

#include "content/screens/kit/Containers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "services/PlatformScreen.h"

namespace fc::content {
namespace {

constexpr int kAboveLoadingScreens = 200;

} // namespace

kit::Node PlatformRoot(services::PlatformScreen& screen) {
    auto& canvas = screen.Owner().AddComponent<ui::Canvas>();
    canvas.sortOrder = kAboveLoadingScreens;
    canvas.modal = true;
    const kit::Node cover = kit::Group(screen.Owner(), "Cover").Fill();
    cover.Rect().blocksPointer = true;
    return cover;
}

// The node must carry a ui::Button; it is returned so that calls can be chained.
kit::Node Closes(services::PlatformScreen& screen, kit::Node button) {
    button.Get<ui::Button>().onClick.Add(&screen, &services::PlatformScreen::Close);
    return button;
}

} // namespace fc::content
