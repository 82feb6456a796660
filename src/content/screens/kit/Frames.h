#pragma once

#include "content/screens/kit/Labels.h"

namespace fc::content::kit {

/// Creates "InterfaceCanvas" and "PopupCanvas". Every scene that shows screens calls this.
void AddCanvases();

/// Gives the root of a screen's template the canvas group and the show and hide animations that the loader needs.
Node ScreenRoot(GameObject& root);
/// The same for a popup that draws its own frame, such as a full-screen map.
Node PopupRoot(GameObject& root);

struct PopupOptions {
    float width = 1000;
    /// By default that of its content. The canvas may be as low as 1080.
    float height = kAuto;
    std::string_view icon = {};
    /// The name of the cross at the top right; empty for none.
    std::string closeButton = "CloseButton";
    Color accent = kAccent;
};

struct PopupParts {
    Node window;
    Node title;
    Node body; ///< A padded column.
};

/// PopupRoot and a PopupWindow in its middle.
PopupParts Popup(GameObject& root, const Caption& title, const PopupOptions& options = {});
/// The frame alone, for a question inside a screen or another popup.
PopupParts PopupWindow(Node parent, const Caption& title, const PopupOptions& options = {});
/// Darkens the whole parent and stops presses.
Node Dimmer(Node parent, float opacity = 0.7f);

/// "BackButton" and a title at the top left of a screen. Returns the title.
Node ScreenHeader(Node screen, const Caption& title);

} // namespace fc::content::kit
