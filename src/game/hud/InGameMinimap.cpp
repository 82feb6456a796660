#include "game/hud/InGameInterface.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Polyline.h"
#include "engine/ui/widgets/Text.h"
#include "game/city/routes/MapPins.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/hud/MinimapButton.h"
#include "game/hud/MinimapReferences.h"

#include <fmt/format.h>

// The minimap, the mission panel and the client call box.
namespace fc {
namespace {

constexpr float kRedTimeSeconds = 20;
constexpr Color kRedTime{1, 0, 0, 1};
constexpr float kClientCallSeconds = 20;
constexpr TextIds kMoods[] = {TextIds::Happy, TextIds::Shocked, TextIds::Sad, TextIds::Angry};

using widgets::Show;

/// The panel that a label heads.
GameObject* PanelOf(const ui::Text* label) {
    GameObject* parent = label ? label->Owner().Parent() : nullptr;
    return parent ? parent->Parent() : nullptr;
}

using MapPins::DestroyAll;
using MapPins::PictureOf;

/// The shape that carries a pin's picture.
ui::Image* BackingOf(GameObject& pin) {
    return pin.GetComponentInChildren<ui::Image>();
}

} // namespace

void InGameInterface::UpdateMinimap(Vec2 playerPoz, float playerRotation) {
    if (!minimap || !minimap->mapBg)
        return;
    minimap->mapBg->Owner().SetLocalPosition({-playerPoz.x, -playerPoz.y, 0});
    if (minimap->mapHolder)
        minimap->mapHolder->SetLocalEulerAngles({0, 0, playerRotation});
    std::erase_if(rotatingMapObjects, [](const Ref<GameObject>& pin) { return !pin; });
    for (const Ref<GameObject>& pin : rotatingMapObjects)
        pin->SetLocalEulerAngles({0, 0, -playerRotation});
}

void InGameInterface::SetZoomLevel(int changeDirection) {
    constexpr int kLevels = std::size(mapZoomLevel);
    currentZoomLevel = (currentZoomLevel + changeDirection + kLevels) % kLevels;
    if (minimap)
        minimap->SetScale(mapZoomLevel[currentZoomLevel]);
}

GameObject* InGameInterface::AddPin(const Template& pin, Vec2 position) {
    if (!minimap || !pin || !minimap->pinsHolder)
        return nullptr;
    GameObject& copy = Instantiate(pin, minimap->pinsHolder);
    copy.SetLocalPosition({position.x, position.y, 0});
    rotatingMapObjects.emplace_back(copy);
    return &copy;
}

void InGameInterface::InitializeMinimap(std::span<const Vec2> carWashes, std::span<const Vec2> gasStations,
                                        std::span<const Vec2> carServices, Color /*playerColor*/) {
    if (!minimap)
        return;
    rotatingMapObjects = {minimap->destinationPin, minimap->humanPin};
    for (const Vec2& point : carWashes)
        AddPin(minimap->carWashPin, point);
    for (const Vec2& point : gasStations)
        AddPin(minimap->gasStationPin, point);
    for (const Vec2& point : carServices)
        AddPin(minimap->servicePin, point);
}

void InGameInterface::PathTargetChanged(PathTargets currentPathTarget, Vec2 targetPoint, std::span<const Vec2> path,
                                        SocialStatus socialStatus) {
    if (!minimap)
        return;
    GameObject* destination = minimap->destinationPin;
    GameObject* client = minimap->humanPin;
    Show(destination, false);
    Show(client, false);
    if (minimap->lineRenderer)
        minimap->lineRenderer->Owner().SetActive(currentPathTarget != PathTargets::None);
    const Vec3 at{targetPoint.x, targetPoint.y, 0};
    if (currentPathTarget == PathTargets::Client && client) {
        client->SetActive(true);
        client->SetLocalPosition(at);
        if (ui::Image* image = PictureOf(*client))
            image->sprite = socialStatus == SocialStatus::VIP ? minimap->VIP : minimap->normal;
    } else if (currentPathTarget == PathTargets::Destination && destination) {
        destination->SetActive(true);
        destination->SetLocalPosition(at);
    }
    minimap->SetRoute(path);
}

void InGameInterface::RefreshMultiplayerList(std::span<const MultiplayerPlayer> minimapPlayers) {
    DestroyAll(multiplayerPlayers);
    if (!minimap)
        return;
    for (const MultiplayerPlayer& player : minimapPlayers) {
        if (!minimap->carPin || !minimap->pinsHolder)
            return;
        GameObject& pin = Instantiate(minimap->carPin, minimap->pinsHolder);
        pin.SetLocalPosition({player.position2D.x, player.position2D.y, 0});
        pin.SetLocalEulerAngles({0, 0, -player.localRotation});
        if (ui::Image* image = BackingOf(pin))
            image->color = player.color;
        multiplayerPlayers.emplace_back(pin);
    }
}

void InGameInterface::UpdateMultiplayerPosition(std::span<const MultiplayerPlayer> otherPlayers) {
    for (std::size_t i = 0; i < std::min(otherPlayers.size(), multiplayerPlayers.size()); ++i) {
        if (GameObject* pin = multiplayerPlayers[i]) {
            pin->SetLocalPosition({otherPlayers[i].position2D.x, otherPlayers[i].position2D.y, 0});
            pin->SetLocalEulerAngles({0, 0, -otherPlayers[i].localRotation});
        }
    }
}

void InGameInterface::ClearMissionList() {
    DestroyAll(uberMissionList);
}

void InGameInterface::UpdateUberMissions(std::span<const Client> uberDestinations) {
    ClearMissionList();
    for (const Client& client : uberDestinations) {
        GameObject* pin = minimap ? AddPin(minimap->clientPin, client.position2D) : nullptr;
        if (!pin)
            break;
        pin->AddComponent<MinimapButton>().Initialize(client.waypoint, client.position3D);
        if (ui::Image* image = PictureOf(*pin))
            image->sprite = client.socialStatus == SocialStatus::VIP ? minimap->VIP : minimap->normal;
        uberMissionList.emplace_back(*pin);
    }
    for (const Ref<GameObject>& indicator : indicators)
        Show(indicator, uberMissionList.size() > 1);
}

void InGameInterface::OnTileChangeUpdate(std::span<const Vec2> path, float prize) {
    if (fareValue)
        fareValue->text = fmt::format("{}", prize);
    if (minimap)
        minimap->SetRoute(path);
}

// The mission panel

void InGameInterface::EnableMissionUI(bool enable) {
    HideClientCall();
    SetHappinessLevel(0);
    if (fareValue)
        fareValue->text = "0";
    if (timeValue)
        timeValue->text = "00:00";
    Show(moodText ? &moodText->Owner() : nullptr, enable);
    Show(face ? &face->Owner() : nullptr, enable);
    Show(PanelOf(fareText), enable);
    Show(PanelOf(timeText), enable);
}

void InGameInterface::SetHappinessLevel(int level) {
    if (level < 0 || level >= static_cast<int>(std::size(kMoods)))
        return;
    happinessLevel = level;
    if (face && level < static_cast<int>(allFaces.size()))
        face->sprite = allFaces[level];
    if (moodText)
        moodText->text = TextLoaderManager::GetText(kMoods[level]);
}

void InGameInterface::UpdateTime(const std::string& time) {
    if (timeValue)
        timeValue->text = time;
}

void InGameInterface::UpdateTimeTextColor(float time) {
    const Color color = time <= kRedTimeSeconds ? kRedTime : textValueNormalColor;
    if (timeValue && timeValue->color != color)
        timeValue->color = color;
}

// The client call box

void InGameInterface::ShowClientCall() {
    clientCallIsActive = true;
    if (messageBox && messageBox->IsActive()) {
        MoveBox(*messageBox, messageBoxInitialPosition, false);
        boxMessageActive = false;
    }
    if (clientCall) {
        clientCall->SetActive(true);
        clientCall->SetLocalPosition(messageBoxInitialPosition);
        MoveBox(*clientCall, messageBoxFinalPosition, true);
    }
    PlaySound(SoundNames::PrivateNotification);
    Invoke("HideClientCall", kClientCallSeconds, [this] { HideClientCall(); });
}

void InGameInterface::HideClientCall() {
    if (clientCall && clientCall->IsActive())
        MoveBox(*clientCall, messageBoxInitialPosition, false);
    clientCallIsActive = false;
    CancelInvoke("HideClientCall");
}

} // namespace fc
