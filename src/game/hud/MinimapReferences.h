#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameEnums.h"

#include <span>
#include <vector>

namespace fc {

namespace ui {
class Image;
class Polyline;
} // namespace ui

/// The parts of the HUD's minimap, wired by its template. Every position on the map is in pin units (see
/// PathManager), so the map picture is laid out in them with the world's origin at its centre.
class MinimapReferences final : public Component {
public:
    /// The city's map picture; moved so that the player stays in the middle.
    Ref<ui::Image> mapBg;
    /// Turned with the player and scaled by the zoom.
    Ref<GameObject> mapHolder;
    Ref<GameObject> destinationPin;
    /// The pin of the client being fetched.
    Ref<GameObject> humanPin;
    /// Its points are in route units, 0 to 1 across the map from its south-west corner.
    Ref<ui::Polyline> lineRenderer;
    /// Made for each client who has called, each other player and each station.
    Template clientPin, carPin, carWashPin, servicePin, gasStationPin;
    /// Where the copies of those go; all under the map picture.
    Ref<GameObject> pinsHolder;
    /// The two looks of a client.
    ui::Sprite normal, VIP;

    /// The picture's colour at each hour, by TimeOfDay: the city is photographed by day, and the HUD dims and cools
    /// it for the night. Empty leaves the colour that the picture was built with.
    std::vector<Color> hourTints;

    /// Puts the city's picture in place in the colour of the hour, and hides the route and the target pins.
    void Initialzie(GameCities city, TimeOfDay time);
    void SetScale(float scale);
    /// Draws the route through these points, given in route units.
    void SetRoute(std::span<const Vec2> path);
};

} // namespace fc
