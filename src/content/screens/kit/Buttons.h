#pragma once

#include "content/screens/kit/Labels.h"

// Everything here but the two faces carries a MyButton, so screens hear it by its name. The parts of a button are
// named "Icon", "Caption" and "Amount".

namespace fc::content::kit {

enum class Style {
    Primary,   ///< Taxi yellow: the one thing that the screen wants pressed.
    Secondary, ///< Slate.
    Positive,  ///< Green: claim, accept.
    Danger,    ///< Red: discard, leave.
    Video,     ///< Blue: costs a rewarded video.
    Glass,     ///< Translucent, for the driving HUD.
};

Node Button(Node parent, std::string name, const Caption& caption, Style style = Style::Secondary,
            std::string_view icon = {});
/// A rounded square; `.Radius(ui::kRound)` makes it a disc.
Node IconButton(Node parent, std::string name, std::string_view icon, Style style = Style::Secondary,
                float size = kTouchSize);
/// A caption, and a price in a dark pill.
Node PriceButton(Node parent, std::string name, const Caption& caption, Currency currency,
                 Style style = Style::Primary);
/// A large icon above a caption, for menus laid out as grids.
Node TileButton(Node parent, std::string name, const Caption& caption, std::string_view icon,
                Style style = Style::Secondary);
/// Lights up when its MyButton's SwitchState is on.
Node Tab(Node parent, std::string name, const Caption& caption, std::string_view icon = {});
/// A switch that shows what its MyButton's SwitchState was last told.
Node Toggle(Node parent, std::string name);
/// Makes any node, such as a Card or a Photo, a button.
Node Pressable(Node node, std::string name);
/// An invisible button that fills its parent: a camera area, or something that only a key presses.
Node HotSpot(Node parent, std::string name);

/// The look of a Button, for a component that handles the presses itself.
Node ButtonFace(Node parent, std::string name, const Caption& caption, Style style, std::string_view icon = {});
/// The same for a tab. Its image is kTabColor; recolour that, the icon and the caption to select it.
Node TabFace(Node parent, std::string name, const Caption& caption, std::string_view icon = {});

/// Binds the keys to the control and shows the first on a key cap at its corner.
Node WithKeyHint(Node control, std::initializer_list<const char*> keys);
/// Only the key cap, for a control that a key works some other way.
Node KeyHint(Node control, std::string_view key);

} // namespace fc::content::kit
