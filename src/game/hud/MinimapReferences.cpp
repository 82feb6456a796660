/*
 * Prepares the minimap for a city and an hour, then zooms it and draws the route on request. Parts
 * that are not wired are skipped.
 */
#include "game/hud/MinimapReferences.h"

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Polyline.h"
#include "game/city/routes/PathManager.h"

namespace fc {

void MinimapReferences::Initialzie(GameCities city, TimeOfDay time) {
    // Without a picture the ground beneath shows through, and the pins and the route still show the way.
    if (mapBg) {
        mapBg->sprite = Resources::Load<Texture>("Minimaps/" + EnumName(city) + "_Minimap");
        // A negative value turns into a huge unsigned one, so it fails this test too and the
        // colour stays.
        if (static_cast<std::size_t>(ToInt(time)) < hourTints.size())
            mapBg->color = hourTints[ToInt(time)];
        if (!mapBg->sprite)
            mapBg->color.a = 0;
    }
    for (GameObject* hidden : {destinationPin.Get(), humanPin.Get()})
        if (hidden)
            hidden->SetActive(false);
    if (lineRenderer)
        lineRenderer->Owner().SetActive(false);
}

void MinimapReferences::SetScale(float scale) {
    if (mapHolder)
        mapHolder->SetLocalScale(Vec3{scale, scale, 1});
}

void MinimapReferences::SetRoute(std::span<const Vec2> path) {
    if (!lineRenderer)
        return;
    lineRenderer->points.clear();
    // Moves the origin from the map's corner to its centre: 0.5 becomes 0, and 1 becomes half a
    // side.
    for (const Vec2& point : path)
        lineRenderer->points.push_back((point - 0.5f) * PathManager::kPinUnitsPerSide);
}

} // namespace fc
