/*
 * Keeps a car's exterior in step between its owner's machine and the copies on the others. The
 * owner's Write puts pose and switches into a record; on a copy, Read checks the record and sets a
 * target, and Update glides towards it and applies the switches that changed. All three wait for
 * initialize, which MakeReferences sets once the exterior and the level are there. Records carry
 * no names, so Write and Read must keep the same values, types and order, under the same
 * m_Synchronize flags.
 */
#include "game/multiplayer/SyncronizeCarProperties.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/level/LevelManager.h"
#include "game/core/GameLayers.h"
#include "game/multiplayer/MultiplayerSerialization.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/sound/CarSounds.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "services/rooms/RoomClient.h"

namespace fc {
namespace {

constexpr std::string_view kRemoteCarSounds = "CarSounds/Audi";
/// Beyond this silence the owner may have stopped or crashed, and the copy waits where it was last sent.
constexpr float kLongestCarrySeconds = 0.5f;
/// No car covers this much between two ticks: a step this long is a jump (a respawn, a tow, a new start), which the
/// copies take at once instead of gliding, and which nobody extrapolates.
constexpr float kJumpMetres = 25;
constexpr std::string_view kExteriorSuffix = "-Exterior";

/// The model whose exterior this is, from its template's name.
std::optional<CarName> ModelOf(const GameObject& exterior) {
    // "AudiA8-Exterior" becomes "AudiA8". A name without the suffix is tried as it stands.
    std::string_view name = exterior.Name();
    if (name.ends_with(kExteriorSuffix))
        name.remove_suffix(kExteriorSuffix.size());
    return ParseEnum<CarName>(name);
}

/// What the owner published, or the factory's looks when that is missing, unreadable or of another model.
MyCar OwnersLooks(int owner, CarName model) {
    const services::RoomPlayer* player = PhotonWrapper::Client().FindPlayer(owner);
    const std::optional<std::string> text =
        player ? services::GetProperty<std::string>(player->properties, services::kCarProperty) : std::nullopt;
    std::optional<MyCar> published = text ? MultiplayerSerialization::Deserialize(*text) : std::nullopt;
    // The exterior is already built for this model, so a record of another model cannot be used on
    // it.
    if (published && published->name == model)
        return *published;
    return MyCar::Fresh(model);
}

} // namespace

void SyncronizeCarProperties::Start() {
    Init();
    StartRoutine(MakeReferences());
}

void SyncronizeCarProperties::Init() {
    view = Owner().GetComponent<services::NetworkView>();
    if (view) {
        view->onWrite.Add(this, &SyncronizeCarProperties::Write);
        view->onRead.Add(this, &SyncronizeCarProperties::Read);
    }
    // Makes the first step in Write count from where the car stands now, not from the origin.
    m_StoredPosition = Owner().Position();
    m_NetworkPosition = {};
    m_NetworkRotation = Quat{1, 0, 0, 0};
}

Routine SyncronizeCarProperties::MakeReferences() {
    // The exterior may be added after this component, so it is looked for again each frame.
    while (!(carExteriorGraphics = Owner().GetComponent<CarExteriorGraphics>()))
        co_await NextFrame{};
    // The owner's side needs just the level's car, from which Write takes the lights and the
    // flash. Everything after this block dresses up another player's copy.
    if (!view || view->IsMine()) {
        while (!LevelManager::Instance() || !(car = LevelManager::Instance()->playerCar))
            co_await NextFrame{};
        initialize = true;
        co_return;
    }
    while (!LevelManager::Instance())
        co_await NextFrame{};

    // Under the level's object the copy is found by MultiplayerLevelManager, which searches the
    // children. Keeping the world pose stops the new parent from shifting it.
    Owner().SetParent(&LevelManager::Instance()->Owner(), Keep::WorldPose);
    const int layer = GameLayers::buildingsLayer;
    Owner().SetLayerRecursively(layer);
    const CarName model = ModelOf(Owner()).value_or(CarName::AudiA8);
    looks = OwnersLooks(view->OwnerNumber(), model);
    const CarLoader::Rims rims = CarLoader::SetOpponentProperties(*carExteriorGraphics, looks);
    // The rims get the layer on their own, as they are fitted after the body's layer was set.
    for (std::size_t i = 0; i < rims.size(); ++i) {
        wheels[i] = rims[i];
        if (rims[i])
            rims[i]->SetLayerRecursively(layer);
    }
    std::shared_ptr<CarSounds> sounds;
    // The car gets its own copy of the shared sounds; if the resource is missing, the pointer
    // stays null.
    if (const auto shared = Resources::Load<CarSounds>(std::string(kRemoteCarSounds)))
        sounds = std::make_shared<CarSounds>(*shared);
    carExteriorGraphics->Initialize(false, 0, CarDealer::kMaxCleanness, std::move(sounds), GameMode::Uber,
                                    TimeOfDay::Night);
    applied = {};
    ApplySwitches();
    // Set last, because Read and Update start work as soon as it is true and rely on the exterior
    // and wheels prepared above.
    initialize = true;
}

void SyncronizeCarProperties::Write(std::vector<services::StateValue>& values) {
    if (!initialize || !carExteriorGraphics || !car)
        return;
    const GameObject& body = Owner();
    if (m_SynchronizePosition) {
        // This is the distance covered since the last Write, not a speed per second: at ten writes
        // a second, a car doing 20 m/s sends 2 metres.
        m_Direction = body.Position() - m_StoredPosition;
        if (glm::length(m_Direction) > kJumpMetres)
            m_Direction = {};
        // Stored after a jump too, so that the next step is measured from the new place.
        m_StoredPosition = body.Position();
        values.emplace_back(body.Position());
        values.emplace_back(m_Direction);
    }
    if (m_SynchronizeRotation)
        values.emplace_back(body.Rotation());
    if (m_SynchronizeScale)
        values.emplace_back(body.LocalScale());
    const CarExteriorGraphics& exterior = *carExteriorGraphics;
    const GameObject* wheel = exterior.wheelForMultiplayer.Get();
    values.insert(values.end(),
                  {exterior.GetHazardLights(), exterior.GetHorn(), exterior.GetLeftLight(), exterior.GetRightLight(),
                   exterior.GetBrake(), exterior.GetReverse(), car->GetLightsState(),
                   wheel ? wheel->LocalEulerAngles() : Vec3{}, car->GetFlash(), exterior.GetWipersState()});
}

void SyncronizeCarProperties::Read(services::StateReader& reader) {
    if (!initialize || !carExteriorGraphics)
        return;
    // A record is taken whole or not at all: one that is short, of the wrong types or not finite changes nothing.
    Vec3 position{}, direction{}, scale{1, 1, 1};
    Quat rotation{1, 0, 0, 0};
    Switches next;
    // The values go into locals, and reading stops at the first failure, so the component's state
    // is untouched until the whole record has passed.
    const bool whole = (!m_SynchronizePosition || (reader.Read(position) && reader.Read(direction))) &&
                       (!m_SynchronizeRotation || reader.Read(rotation)) &&
                       (!m_SynchronizeScale || reader.Read(scale)) && reader.Read(next.hazardLights) &&
                       reader.Read(next.horn) && reader.Read(next.blinkerLeft) && reader.Read(next.blinkerRight) &&
                       reader.Read(next.brakeLight) && reader.Read(next.reverse) && reader.Read(next.mainLights) &&
                       reader.Read(next.wheelRotation) && reader.Read(next.flashLight) && reader.Read(next.wiperState);
    // A rotation has length 1; one close to zero could not be normalised. If rotation is not
    // synchronised, the identity set above passes.
    if (!whole || glm::length(rotation) < 0.5f)
        return;
    rotation = glm::normalize(rotation);

    GameObject& copy = Owner();
    // A copy far from where its car now is has missed a jump: it is put there, as on the first take.
    const bool jumped = m_SynchronizePosition && glm::distance(copy.Position(), position) > 2 * kJumpMetres;
    if (m_SynchronizePosition) {
        m_NetworkPosition = position;
        m_Direction = glm::length(direction) > kJumpMetres ? Vec3{} : direction;
        if (m_firstTake || jumped) {
            copy.SetPosition(m_NetworkPosition);
            m_Distance = 0;
        } else {
            const double lag = std::abs(PhotonWrapper::Client().ServerSeconds() - reader.sentServerSeconds);
            m_NetworkPosition += m_Direction * static_cast<float>(lag);
            // The gap at this moment sets the length of the steps that Update takes until the next
            // record.
            m_Distance = glm::distance(copy.Position(), m_NetworkPosition);
        }
        // A new record renews the time for which Update may carry the target on.
        m_CarriedSeconds = 0;
    }
    if (m_SynchronizeRotation) {
        m_NetworkRotation = rotation;
        if (m_firstTake || jumped) {
            m_Angle = 0;
            copy.SetRotation(m_NetworkRotation);
        } else {
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // cap at 1 keeps acos in its domain, and a dot of 0.7071 gives 90 degrees.
            const float dot = std::abs(glm::dot(copy.Rotation(), m_NetworkRotation));
            m_Angle = dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
        }
    }
    if (m_SynchronizeScale)
        copy.SetLocalScale(scale);
    // Cleared after both blocks above, since position and rotation each test it.
    m_firstTake = false;
    received = next;
}

void SyncronizeCarProperties::Update() {
    // The owner's car is moved by its own driving; only copies follow records.
    if (!initialize || !carExteriorGraphics || !view || view->IsMine())
        return;
    GameObject& copy = Owner();
    const float rate = services::kSerializationRate;
    // Between ticks the target moves on as the car did over the last one.
    if (!m_firstTake && m_CarriedSeconds < kLongestCarrySeconds) {
        // Trims the last step so that the carried time stops at exactly the limit.
        const float seconds = std::min(Time::DeltaTime(), kLongestCarrySeconds - m_CarriedSeconds);
        // m_Direction is the step of one tick, so the rate turns it into a speed: 2 metres at a
        // rate of 10 over 0.016 seconds moves the target 0.32 metres.
        m_NetworkPosition += m_Direction * rate * seconds;
        m_CarriedSeconds += seconds;
    }
    // With a gap of 3 metres and a rate of 10, a frame moves the copy 0.3 metres at most, and it
    // stops at the target without passing it.
    copy.SetPosition(MoveTowards(copy.Position(), m_NetworkPosition, m_Distance / rate));
    // With nothing left to turn, a step of zero would never arrive.
    if (m_Angle <= 0)
        copy.SetRotation(m_NetworkRotation);
    else
        copy.SetRotation(RotateTowards(copy.Rotation(), m_NetworkRotation, m_Angle / rate));
    ApplySwitches();
    UpdateWheels(received.wheelRotation);
}

void SyncronizeCarProperties::ApplySwitches() {
    CarExteriorGraphics& exterior = *carExteriorGraphics;
    // Stores the new value and compares the old one with it, so the exterior is called on a change
    // and not in every frame.
    const auto changed = [](auto& last, auto now) { return std::exchange(last, now) != now; };
    if (changed(applied.hazardLights, received.hazardLights))
        exterior.UpdateHazardLights(received.hazardLights, false);
    if (changed(applied.horn, received.horn))
        exterior.UpdateHornSound(received.horn);
    if (changed(applied.blinkerLeft, received.blinkerLeft))
        exterior.UpdateLeftBlinker(received.blinkerLeft, false);
    if (changed(applied.blinkerRight, received.blinkerRight))
        exterior.UpdateRightBlinker(received.blinkerRight, false);
    if (changed(applied.brakeLight, received.brakeLight))
        exterior.UpdateBrakeLights(received.brakeLight);
    if (changed(applied.reverse, received.reverse))
        exterior.UpdateReverseLights(received.reverse);
    if (changed(applied.mainLights, received.mainLights))
        exterior.UpdateMainLights(received.mainLights);
    if (changed(applied.wiperState, received.wiperState))
        exterior.UpdateWipers(received.wiperState, false);
    // Comes after the main lights, so that the end of a flash puts them back to the state just
    // received.
    if (changed(applied.flashLight, received.flashLight)) {
        if (received.flashLight)
            exterior.DoFlash();
        else
            exterior.UpdateMainLights(received.mainLights);
    }
}

// One wheel's angles are sent for all. The first two take them whole, steering included, and the
// others just the roll about x. The loop ends at the first missing wheel, so those after it are
// left alone.
void SyncronizeCarProperties::UpdateWheels(Vec3 rotation) {
    for (std::size_t i = 0; i < wheels.size() && wheels[i]; ++i)
        wheels[i]->SetLocalEulerAngles(i < 2 ? rotation : Vec3{rotation.x, 0, 0});
}

} // namespace fc
