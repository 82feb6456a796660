/*
 * Draws the city map and turns presses on its pins into route targets. Start places the car and
 * the stations once, while Refresh redraws what follows the PathManager: the target pin, the
 * route, the other players and the waiting clients. Presses reach PerformClickActions, which tells
 * pins apart by object name, so renaming a pin changes what it does. A station pressed during a
 * ride waits in lastMinimapButton until the player has answered the question.
 */
#include "game/menus/MapPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Polyline.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/MissionManager.h"
#include "game/city/level/LevelManager.h"
#include "game/city/routes/MapPins.h"
#include "game/city/routes/PathManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/hud/MinimapButton.h"
#include "game/hud/MinimapReferences.h"
#include "game/outreach/AdsManager.h"

namespace fc {
namespace {

using widgets::SetText;

std::string Legend(std::string_view key) {
    return " - " + TextLoaderManager::GetText(key);
}

// The enum's name doubles as the text key.
std::string Legend(TextIds id) {
    return Legend(EnumName(id));
}

using MapPins::DestroyAll;
using MapPins::PictureOf;

// True on the way to a client or to his destination. A route to a station, or none, counts as no
// ride and may be replaced without asking.
bool RideHasTarget(const PathManager& map) {
    const PathTargets target = map.GetCurrentPathTarget();
    return target == PathTargets::Client || target == PathTargets::Destination;
}

} // namespace

MapPopup::MapPopup() {
    OnClick("CloseButton", [this] { Close(); });
    OnClick("YesButton", [this] {
        // The ride is given up first and the station set afterwards; a handler of this event that
        // changed the target would otherwise overwrite the station.
        MissionManager::TriggerMissionChangedEvent(ReasonToChange::MissionCanceled);
        if (pathManager && lastMinimapButton)
            pathManager->SetTarget(PathTargets::Utility, lastMinimapButton->GetWaypoint(),
                                   lastMinimapButton->GetPosition());
        Refresh(nullptr);
        if (confirmationPopup)
            confirmationPopup->SetActive(false);
    });
    // Answering no leaves the ride and its route untouched.
    OnClick("NoButton", [this] {
        if (confirmationPopup)
            confirmationPopup->SetActive(false);
    });
}

// The close button, the back key and the choice of a client leave through here, so that the banner
// hidden in Start comes back.
void MapPopup::Close() {
    ClosePopup();
    AdsManager::ShowBanner(BannerPosition::TOP);
}

void MapPopup::BackButtonPresssed() {
    // The back key is the close button; with the question up it answers no.
    if (confirmationPopup && confirmationPopup->IsActive()) {
        confirmationPopup->SetActive(false);
        // The press only answered the question, so the flag is taken back and the map stays open.
        backButtonPressed = false;
        return;
    }
    Close();
}

// Returns null when the map, its holder or the template is missing, so callers check the result.
// The position is local to the holder.
GameObject* MapPopup::AddPin(const Template& pin, Vec2 position) {
    if (!minimap || !minimap->pinsHolder || !pin)
        return nullptr;
    GameObject& copy = Instantiate(pin, minimap->pinsHolder);
    copy.SetLocalPosition({position.x, position.y, 0});
    return &copy;
}

void MapPopup::Start() {
    AdsManager::HideBanner();
    const LevelManager* level = LevelManager::Instance();
    // Without a level this stays null: the texts are still filled, but no pins or route are drawn.
    pathManager = level ? level->pathManager.Get() : nullptr;
    if (minimap && pathManager)
        minimap->Initialzie(pathManager->GetCity(), GameStatus().timeOfDay);

    SetText(location, Legend(TextIds::YourLocation));
    SetText(client, Legend(TextIds::Client));
    SetText(clientVIP, Legend("ClientVIP"));
    SetText(destination, Legend(TextIds::Destination));
    SetText(gasStation, Legend(TextIds::GasStation));
    SetText(carWash, Legend(TextIds::CarWash));
    SetText(service, Legend(TextIds::Service));

    if (minimap && pathManager) {
        carPin = AddPin(minimap->carPin, pathManager->GetPlayer2DPosition());
        if (carPin) {
            // This name is none of those PerformClickActions looks for, so pressing the car's own
            // pin chooses nothing.
            carPin->SetName("PlayerPin");
            // The sign is turned: a player rotation of 90 becomes a z angle of -90.
            carPin->SetLocalEulerAngles({0, 0, -pathManager->GetPlayerRotation()});
            carPin->AddComponent<MinimapButton>().Initialize(pathManager->GetPlayerWaypoint(), {});
        }
        AddStations(pathManager->GetCarWashes(), minimap->carWashPin);
        AddStations(pathManager->GetGasStations(), minimap->gasStationPin);
        AddStations(pathManager->GetCarServices(), minimap->servicePin);
    }
    // Needs the car's pin in place, as its position decides where the view starts.
    if (carPin)
        CenterMinimap(*carPin);

    if (confirmationPopup)
        confirmationPopup->SetActive(false);
    SetText(yesText, TextLoaderManager::GetText(TextIds::Yes));
    SetText(noText, TextLoaderManager::GetText(TextIds::No));
    SetText(popupQuestion, TextLoaderManager::GetText(TextIds::CancelMission));
    SetText(popupTitle, TextLoaderManager::GetText(TextIds::Warning));

    // No ride's picture is at hand yet, so the client pin keeps its own.
    Refresh(nullptr);
    GenericPopup::Start();
}

// Each pin sits at the station's 2D position, while its button carries the waypoint and 3D
// position that StationChosen hands to the route.
void MapPopup::AddStations(const std::vector<MapObject>& stations, const Template& pin) {
    for (const MapObject& station : stations)
        if (GameObject* copy = AddPin(pin, station.position2D))
            copy->AddComponent<MinimapButton>().Initialize(station.waypoint, station.position3D);
}

void MapPopup::CenterMinimap(GameObject& pin) {
    // The content moves against the pin: a pin at (120, -40) shifts it to (-120, 40), which brings
    // the pin to the middle.
    startPosition = -Vec2{pin.LocalPosition().x, pin.LocalPosition().y};
    if (scrollRect && scrollRect->content)
        scrollRect->content->Owner().SetLocalPosition({startPosition.x, startPosition.y, 0});
}

void MapPopup::EnablePopup() {
    GenericPopup::EnablePopup();
    // Drops any scrolling and returns to the offset kept by CenterMinimap, which is zero until
    // that has run.
    if (scrollRect && scrollRect->content)
        scrollRect->content->Owner().SetLocalPosition({startPosition.x, startPosition.y, 0});
}

void MapPopup::Refresh(const ui::Sprite* picture) {
    if (!minimap || !pathManager)
        return;
    // Both pins are hidden first, so at most one shows afterwards; for a station or no target
    // neither does.
    for (GameObject* pin : {minimap->destinationPin.Get(), minimap->humanPin.Get()})
        if (pin)
            pin->SetActive(false);
    const Vec2 target = pathManager->GetPathTargetPoint();
    const Vec3 at{target.x, target.y, 0};
    if (pathManager->GetCurrentPathTarget() == PathTargets::Destination && minimap->destinationPin) {
        minimap->destinationPin->SetActive(true);
        minimap->destinationPin->SetLocalPosition(at);
    } else if (pathManager->GetCurrentPathTarget() == PathTargets::Client && minimap->humanPin) {
        minimap->humanPin->SetActive(true);
        minimap->humanPin->SetLocalPosition(at);
        // A null picture leaves the pin's present one. The sprite is copied here, before
        // ClearMissionList below destroys the client pins, since the pointer may lead into one of
        // them.
        if (ui::Image* image = picture ? PictureOf(*minimap->humanPin) : nullptr)
            image->sprite = *picture;
    }
    UpdatePath();
    RefreshMultiplayerList();
    // The old pins must go before the list is replaced, or they would stay on the map with nothing
    // left to remove them.
    ClearMissionList();
    uberMissionList = AddUberDestinations(pathManager->GetUberMissions());
}

void MapPopup::UpdatePath() {
    if (!minimap || !minimap->lineRenderer || !pathManager)
        return;
    // The line shows for any target, stations included, and is hidden only when there is none.
    const bool shown = pathManager->GetCurrentPathTarget() != PathTargets::None;
    minimap->lineRenderer->Owner().SetActive(shown);
    if (shown)
        minimap->SetRoute(pathManager->GetPath());
}

void MapPopup::RefreshMultiplayerList() {
    // Comes before the check, so old pins vanish even when no new ones can be drawn.
    DestroyAll(multiplayerPlayers);
    if (!minimap || !pathManager)
        return;
    for (const MultiplayerPlayer& player : pathManager->GetMinimapPlayers()) {
        GameObject* pin = AddPin(minimap->carPin, player.position2D);
        // AddPin fails for reasons shared by all players, so the rest would fail too.
        if (!pin)
            break;
        pin->SetLocalEulerAngles({0, 0, -player.localRotation});
        // Shares its name with the client pins but is given no MinimapButton here; ClientChosen
        // ignores a pin without one.
        pin->SetName("HumanPin");
        if (ui::Image* backing = pin->GetComponentInChildren<ui::Image>())
            backing->color = player.color;
        multiplayerPlayers.emplace_back(*pin);
    }
}

void MapPopup::ClearMissionList() {
    DestroyAll(uberMissionList);
}

// Only builds the pins; the caller keeps the list so that ClearMissionList can destroy them.
std::vector<Ref<GameObject>> MapPopup::AddUberDestinations(std::span<const Client> clients) {
    std::vector<Ref<GameObject>> pins;
    for (const Client& each : clients) {
        GameObject* pin = minimap ? AddPin(minimap->clientPin, each.position2D) : nullptr;
        if (!pin)
            break;
        pin->SetName("HumanPin");
        pin->AddComponent<MinimapButton>().Initialize(each.waypoint, each.position3D);
        // More than decoration: ClientChosen compares this sprite with minimap->VIP to learn the
        // client's status.
        if (ui::Image* image = PictureOf(*pin))
            image->sprite = each.socialStatus == SocialStatus::VIP ? minimap->VIP : minimap->normal;
        pins.emplace_back(*pin);
    }
    return pins;
}

void MapPopup::PerformClickActions(GameObject& button, int id) {
    GenericPopup::PerformClickActions(button, id);
    // The base class has handled the press by now; this check holds back only the pins.
    if (!AcceptsClick(button) || !ButtonsAreEnabled())
        return;
    const std::string& name = button.Name();
    if (name == "CarWashPin" || name == "ServicePin" || name == "GasStationPin")
        StationChosen(button);
    else if (name == "HumanPin")
        ClientChosen(button);
}

void MapPopup::StationChosen(GameObject& pin) {
    // Stations can be chosen in career mode only.
    if (GameStatus().gameType != GameType::Career || !pathManager)
        return;
    MinimapButton* spot = pin.GetComponentInParent<MinimapButton>();
    if (!spot)
        return;
    // With no ride on, the station becomes the target at once and the map stays open to show the
    // new route.
    if (!RideHasTarget(*pathManager)) {
        pathManager->SetTarget(PathTargets::Utility, spot->GetWaypoint(), spot->GetPosition());
        Refresh(nullptr);
        return;
    }
    Log::Info("Cancel Mission");
    // Remembered before the question appears, because the yes button reads it.
    lastMinimapButton = spot;
    if (confirmationPopup)
        confirmationPopup->SetActive(true);
}

void MapPopup::ClientChosen(GameObject& pin) {
    MinimapButton* spot = pin.GetComponentInParent<MinimapButton>();
    // During a ride no other client can be picked, and unlike with stations no question is asked.
    if (!spot || !pathManager || RideHasTarget(*pathManager))
        return;
    const ui::Image* image = PictureOf(pin);
    // The pin stores no status of its own, so it is read back from the picture set in
    // AddUberDestinations.
    const bool vip = image && minimap && image->sprite == minimap->VIP;
    pathManager->SetTarget(PathTargets::Client, spot->GetWaypoint(), spot->GetPosition(),
                           vip ? SocialStatus::VIP : SocialStatus::Regular);
    Refresh(image ? &image->sprite : nullptr);
    MissionManager::TriggerMissionSelectedEvent(spot->GetPosition());
    Close();
}

} // namespace fc
