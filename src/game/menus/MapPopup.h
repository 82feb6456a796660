#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/city/routes/MapMarkers.h"
#include "game/core/screens/GenericPopup.h"

#include <span>

namespace fc {

class MinimapButton;
class MinimapReferences;
class PathManager;
namespace ui {
class ScrollView;
struct Sprite;
class Text;
} // namespace ui

/// The whole city's map over a paused level. The player picks a station or a waiting client as the route's target,
/// and in a ride may give it up for a station.
class MapPopup final : public GenericPopup {
public:
    MapPopup();
    void Start() override;
    void EnablePopup() override;
    void PerformClickActions(GameObject& button, int id) override;

    /// Puts the car's pin in the middle of the view.
    void CenterMinimap(GameObject& pin);
    /// The target pins, the route, the other players and the waiting clients as the route model has them.
    void Refresh(const ui::Sprite* picture);
    void UpdatePath();
    void RefreshMultiplayerList();
    void ClearMissionList();
    std::vector<Ref<GameObject>> AddUberDestinations(std::span<const Client> clients);

    Ref<ui::ScrollView> scrollRect;
    Ref<MinimapReferences> minimap;
    Ref<ui::Text> location, client, clientVIP, destination, gasStation, carWash, service;
    Ref<GameObject> confirmationPopup;
    Ref<ui::Text> popupTitle, popupQuestion, yesText, noText;

protected:
    void BackButtonPresssed() override;

private:
    void Close();
    void AddStations(const std::vector<MapObject>& stations, const Template& pin);
    void StationChosen(GameObject& pin);
    void ClientChosen(GameObject& pin);
    GameObject* AddPin(const Template& pin, Vec2 position);

    Ref<PathManager> pathManager;
    std::vector<Ref<GameObject>> uberMissionList;
    std::vector<Ref<GameObject>> multiplayerPlayers;
    Ref<GameObject> carPin;
    Vec2 startPosition{};
    Ref<MinimapButton> lastMinimapButton;
};

} // namespace fc
