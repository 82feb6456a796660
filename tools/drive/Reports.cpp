/*
 * Turns the running game into JSON by looking up its managers and components anew on each call;
 * nothing is kept between calls. ReportState joins the builders of the unnamed namespace into one
 * object. A builder whose manager is absent gives null instead of failing, so the same keys come
 * back in the menus, the showroom and the city. ReportCarsNow and OpenPopup read far less, for
 * repeated use during a drive, and ReportWidgets lists what can be seen on the screen.
 */
#include "drive/Reports.h"

#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspector.h"
#include "game/career/ActiveZoneManager.h"
#include "game/career/DestinationPoint.h"
#include "game/career/MissionManager.h"
#include "game/city/level/LevelManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/garage/GarageManager.h"
#include "game/multiplayer/MultiplayerLevelManager.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/multiplayer/SyncronizeCarProperties.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "services/rooms/RoomClient.h"

#include <chrono>

namespace fc::drive {
namespace {

// Null both when there is no loader and when the loader has no current interface.
Json ScreenName() {
    const auto* loader = GameObject::FindComponent<AssetsLoaderManager>();
    const GameObject* screen = loader ? loader->GetCurrentInterface() : nullptr;
    return screen ? Json(screen->Name()) : Json();
}

// Searches the whole scene and takes the popups in the order the search finds them. OpenPopup
// looks just at the direct children of the popup canvas, so the two need not agree.
Json PopupNames() {
    Json names = Json::array();
    for (const GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
        names.push_back(popup->Owner().Name());
    return names;
}

// An array in the order x, y, z.
Json Triple(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// The first rim model below the object: a rim is named after its model.
std::optional<WheelName> FindRim(const GameObject& object) {
    // Depth first: a child's own name is tried before the names below it, and its whole subtree
    // before the next child. The name of the object passed in is not tried.
    for (int i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (const auto rim = ParseEnum<WheelName>(child.Name()))
            return rim;
        if (const auto rim = FindRim(child))
            return rim;
    }
    return std::nullopt;
}

/// What the player has bought for the car, as it shows: the paint of the first body colour, the rims and the plate.
/// `car` is the whole car, whose wheels may lie outside the exterior.
Json Looks(const CarExteriorGraphics& exterior, const GameObject& car) {
    // All four keys start as null, so a car that lacks a part still reports the key for it.
    Json looks = {{"paint", nullptr}, {"rim", nullptr}, {"plate", nullptr}, {"plate_color", nullptr}};
    // One body colour can cover several materials; the first stands for them. An empty list leaves
    // null, since front() needs an element.
    if (const auto paint = exterior.GetBodyMaterials(0); !paint.empty())
        looks["paint"] = paint.front()->GetColor().ToHex();
    if (const auto rim = FindRim(car))
        looks["rim"] = EnumName(*rim);
    if (exterior.textMeshPro) {
        looks["plate"] = exterior.textMeshPro->text;
        looks["plate_color"] = exterior.textMeshPro->color.ToHex();
    }
    return looks;
}

// Null without a level, and also in a level that has no player's car.
Json CarState() {
    const LevelManager* level = LevelManager::Instance();
    const Car* car = level ? level->playerCar.Get() : nullptr;
    if (!car)
        return nullptr;
    const GameObject& body = car->GetCarTransform();
    // "up" is the vertical part of the body's upward direction: about 1 on level ground, 0 on its
    // side and -1 on its roof. A script can spot an overturned car by it without working out
    // angles.
    return {{"name", EnumName(car->GetCarName())},
            {"position", Triple(body.Position())},
            {"yaw", body.EulerAngles().y},
            {"up", body.Up().y},
            {"kmh", car->GetVelocity()},
            {"rpm", car->GetRPM()},
            {"fuel", car->GetCurrentFuelPercentage()},
            {"damage", car->GetDamage()},
            {"dirt", car->GetCurrentCleannessPercentage()},
            {"looks", Looks(car->GetExterior(), car->Owner())}};
}

/// The other players' cars in a room, as this machine shows them.
Json RemoteCars(const LevelManager& level) {
    Json cars = Json::array();
    for (const auto* stream : level.Owner().GetComponentsInChildren<SyncronizeCarProperties>()) {
        const auto* view = stream->Owner().GetComponent<services::NetworkView>();
        // Leaves out this player's own car, which CarState reports, and streams that are not
        // initialised yet.
        if (!view || view->IsMine() || !stream->IsInitialized())
            continue;
        // The number may match no player in the room. The car is still listed then, with a null
        // owner and the colour None.
        const services::RoomPlayer* owner = PhotonWrapper::Client().FindPlayer(view->OwnerNumber());
        // The list of body colours can be empty, where front() would be undefined, so a default
        // colour takes its place.
        const CustomColor paint = stream->Looks().upgradeVisual.bodyColor.empty()
                                      ? CustomColor{}
                                      : stream->Looks().upgradeVisual.bodyColor.front();
        // "paint" is three numbers here, whereas Looks gives the paint as a hex text.
        cars.push_back({{"name", EnumName(stream->Looks().name)},
                        {"owner", owner ? Json(owner->nickname) : Json()},
                        {"color", EnumName(owner ? MultiplayerLevelManager::ColorOf(*owner) : PlayersColor::None)},
                        {"position", Triple(stream->Owner().Position())},
                        {"yaw", stream->Owner().EulerAngles().y},
                        {"paint", {paint.r, paint.g, paint.b}},
                        {"plate", stream->Looks().upgradeVisual.text},
                        {"lights", stream->MainLights()},
                        {"brake", stream->BrakeLights()},
                        {"horn", stream->Horn()}});
    }
    return cars;
}

/// The room this machine is in, if any.
Json RoomState() {
    const services::RoomClient& client = PhotonWrapper::Client();
    const services::RoomInfo* room = client.CurrentRoom();
    if (!room)
        return nullptr;
    // "me" compares player numbers and not nicknames, so a namesake is not taken for this player.
    Json players = Json::array();
    for (const services::RoomPlayer& player : client.Players())
        players.push_back({{"name", player.nickname},
                           {"color", EnumName(MultiplayerLevelManager::ColorOf(player))},
                           {"me", player.number == client.LocalNumber()}});
    return {{"name", room->name},
            {"master", client.IsMaster()},
            {"open", room->open},
            {"visible", room->visible},
            {"players", players}};
}

// Needs both the level and the tracker. The caller passes the tracker in, having already searched
// the scene for it.
Json LevelState(const GameStatusTracker* status) {
    const LevelManager* level = LevelManager::Instance();
    if (!level || !status)
        return nullptr;
    // A traffic manager that is absent counts as 0, so these fields stay numbers.
    return {{"time_of_day", EnumName(status->timeOfDay)},
            {"raining", level->isRaining},
            {"vehicles", level->trafficManager ? level->trafficManager->BotInfoList().size() : 0},
            {"bicycles", level->trafficBycicleManager ? level->trafficBycicleManager->BotInfoList().size() : 0},
            {"people", level->trafficPeopleManager ? level->trafficPeopleManager->PeopleNumber() : 0},
            {"remote_cars", RemoteCars(*level)}};
}

Json RideState() {
    const MissionManager* rides = MissionManager::Instance();
    if (!rides)
        return nullptr;
    int waiting = 0;
    // Adds 1 for each marker that passes all three tests; the null test must come first, as the
    // others dereference the marker. Of five markers, one null, one inactive and one that is no
    // PickupPoint, 2 are waiting.
    for (const Ref<DestinationPoint>& marker : rides->Markers().Markers())
        waiting += marker && marker->Owner().IsActiveInHierarchy() && dynamic_cast<const PickupPoint*>(marker.Get());
    return {{"state", EnumName(rides->ActiveMission())},
            {"fare", rides->CurrentFare()},
            {"time_left", rides->TimeLeft()},
            {"xp", rides->GetXP()},
            {"waiting", waiting}};
}

/// In the showroom, the car on show.
Json ShowroomCar() {
    // The exterior's own object is passed as the whole car here, so the rim is searched for below
    // it.
    const GarageManager* garage = GarageManager::Instance();
    return garage && garage->ActiveCar() ? Json{{"name", EnumName(garage->CurrentCar())},
                                                {"looks", Looks(*garage->ActiveCar(), garage->ActiveCar()->Owner())}}
                                         : Json();
}

} // namespace

std::optional<std::string> OpenPopup() {
    // Asked every frame of a drive, so it looks only where the loader puts popups.
    GameObject* canvas = AssetsLoaderManager::Exists() ? AssetsLoaderManager::Instance()->PopupCanvas() : nullptr;
    // Runs from the last child to the first, so of several popups the one added last is named.
    // Children without a GenericPopup are passed over. Without a canvas the index starts at -1 and
    // the loop does not run.
    for (int i = canvas ? canvas->ChildCount() - 1 : -1; i >= 0; --i)
        if (canvas->Child(i).GetComponent<GenericPopup>())
            return canvas->Child(i).Name();
    return std::nullopt;
}

Json ReportCarsNow() {
    const LevelManager* level = LevelManager::Instance();
    const Car* car = level ? level->playerCar.Get() : nullptr;
    // An object from the start, so with no other cars "remote" is {} and not null.
    Json remote = Json::object();
    // A car whose owner is unknown has no key to go under and is left out. Reading a const Json by
    // key needs the key to exist, so RemoteCars must go on setting "owner" and "position" for each
    // car.
    if (level)
        for (const Json& other : RemoteCars(*level))
            if (other["owner"].is_string())
                remote[other["owner"].get<std::string>()] = other["position"];
    // The machine's clock and not WallClock, which Session::Skip moves on.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {{"t", std::chrono::duration<double>(now).count()},
            {"car", car ? Triple(car->GetCarTransform().Position()) : Json()},
            {"remote", remote}};
}

// The tracker is looked up once and shared by the totals and LevelState. The level manager decides
// which car is reported: in a level without a player's car the answer is null, and the showroom is
// not asked.
Json ReportState() {
    auto* status = GameObject::FindComponent<GameStatusTracker>();
    return {{"scene", Scenes::Main()},
            {"screen", ScreenName()},
            {"popups", PopupNames()},
            {"money", status ? Json(status->TotalMoney()) : Json()},
            {"coins", status ? Json(status->TotalCoins()) : Json()},
            {"xp", status ? Json(status->TotalXP()) : Json()},
            {"missing", Resources::Missing()},
            {"faults", FaultCount()},
            {"car", LevelManager::Instance() ? CarState() : ShowroomCar()},
            {"level", LevelState(status)},
            {"ride", RideState()},
            {"room", RoomState()}};
}

Json ReportWidgets() {
    Json widgets = Json::array();
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
        const ui::Box& box = widget.box;
        // The box measures y upwards from the bottom, the rect downwards from the top: left, top,
        // width, height. On a screen 720 high, a box from (100, 600) to (300, 650) becomes 100,
        // 70, 200, 50.
        widgets.push_back({{"name", widget.name},
                           {"rect",
                            {RoundToInt(box.min.x), Screen::Height() - RoundToInt(box.max.y), RoundToInt(box.Size().x),
                             RoundToInt(box.Size().y)}},
                           {"text", widget.text},
                           {"pressable", widget.pressable},
                           {"clipped", widget.clipped},
                           {"missing_glyphs", widget.missingGlyphs},
                           {"holder", widget.holder}});
    }
    return widgets;
}

} // namespace fc::drive
