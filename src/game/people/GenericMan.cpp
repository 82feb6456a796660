/*
 * Runs a pedestrian as a small state machine. Move acts on the current state and returns true when
 * a new waypoint is wanted; ChangeWaypoint takes that waypoint and decides whether he walks, waits
 * at a crossing or stops. Trigger callbacks set a sidestep direction, which LookAtTargetFunction
 * prefers to the way to the target. This base works out headings but does not shift the body
 * itself; subclasses add motion through the virtual methods. Initialize must come first on each
 * placement, since bodies are reused.
 */
#include "game/people/GenericMan.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/career/MissionManager.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/core/GameLayers.h"
#include "game/people/SoundMan.h"

namespace fc {
namespace {

/// The squared distance in square metres within which a person stands on a crossing's waiting spot.
constexpr float kTrafficLightSpotSquared = 0.7f;
constexpr float kTurnRate = 2;
constexpr float kSeeThroughAlpha = 0.35f;
constexpr float kStreetWalkSpeed = 0.5f;

} // namespace

// A waypoint of another kind leaves the target null, which the methods below accept. With
// prevTarget null too, the crossing shortcut in FreeWalk stays off until ChangeWaypoint has
// supplied a previous point.
void GenericMan::Initialize(Waypoint* waypointTarget, bool, bool, QualityLevel) {
    ++placement;
    rigidbodyMan = Owner().GetComponent<Rigidbody>();
    target = dynamic_cast<WaypointPeople*>(waypointTarget);
    DressBody();
    prevTarget = nullptr;
    CharacterState = ManState::FreeWalk;
    avoidingDirectionMan = {};
    // A pooled person comes back from wherever he was left standing.
    trafficLightsReach = false;
    if (characterBodyColliders)
        characterBodyColliders->SetActive(true);
}

void GenericMan::DressBody() {
    const std::string category = EnumName(characterCategory);
    // One number picks both body and hair, so that they match: 2 gives the category's "_2" and
    // "Hair_2". The max keeps the range from being empty when materialNumber is 0.
    const int n = Random().Range(0, std::max(materialNumber, 1));
    const std::string name = category + "_" + std::to_string(n);
    const std::string folder = "PeopleMaterials/" + category + "/";
    if (const auto body = Resources::Load<Material>(folder + name)) {
        // A private copy: changes to this person's material leave the loaded one alone.
        characterMaterial = std::make_shared<Material>(*body);
        characterMaterial->name = name;
    }
    hairMaterial = nullptr;
    if (IsFemale(characterCategory))
        if (const auto hair = Resources::Load<Material>(folder + "Hair_" + std::to_string(n)))
            hairMaterial = std::make_shared<Material>(*hair);
    for (SkinnedMeshRenderer* mesh : characterMeshes) {
        if (!mesh)
            continue;
        // The list grows to hold the slots written below but does not shrink, so materials in
        // further slots survive. Without hair, slot 1 is left as it was.
        mesh->sharedMaterials.resize(std::max<std::size_t>(mesh->sharedMaterials.size(), hairMaterial ? 2 : 1));
        if (characterMaterial)
            mesh->sharedMaterials[0] = characterMaterial;
        if (hairMaterial)
            mesh->sharedMaterials[1] = hairMaterial;
    }
}

void GenericMan::InitializeSoundList(const std::vector<SoundList>& list) {
    soundMan = Owner().GetComponent<SoundMan>();
    if (soundMan)
        soundMan->Initialize(list);
}

// True asks the caller for the next waypoint. A dead or stopped person returns false and so keeps
// his target; the states without a case of their own just test the distance.
bool GenericMan::Move() {
    switch (CharacterState) {
        case ManState::FreeWalk:
            if (FreeWalk(kStreetWalkSpeed))
                return true;
            TalkOnStreet();
            return ReachedTarget();
        case ManState::TrafficLight: TalkOnStreet(); return StayAtTrafficLight();
        case ManState::StopMan:
            TalkOnStreet();
            StopMan();
            return false;
        case ManState::Dead: return false;
        default: return ReachedTarget();
    }
}

bool GenericMan::ReachedTarget() {
    if (!target)
        return false;
    const float d = SqrLength(Owner().Position() - target->Position());
    currentDistance = d;
    // Both sides are squared: the limit of 3 means about 1.73 m.
    if (d < distanceToChangeWaypoint) {
        if (characterBodyColliders && !characterBodyColliders->IsActive())
            characterBodyColliders->SetActive(true);
        return true;
    }
    oldDistance = d;
    return false;
}

void GenericMan::TalkOnStreet() {
    elapsedTimeToTalkRandom += Time::DeltaTime();
    if (elapsedTimeToTalkRandom < timeToTalkRandom)
        return;
    // The timer restarts whether or not he speaks. One roll in three succeeds, so at the default 3
    // s he talks about every 9 s on average.
    elapsedTimeToTalkRandom = 0;
    if (Random().Range(0, 3) == 2 && soundMan)
        soundMan->StartPlayingSound(SoundType::RandomOnStreet, true);
}

bool GenericMan::FreeWalk(float) {
    // Returning true here makes Move skip the distance test, so the next waypoint is requested at
    // once.
    if (target && target->crossRoad && prevTarget && !prevTarget->intersection)
        return true;
    if (target)
        LookAtTargetFunction(target->Position(), kTurnRate);
    return false;
}

void GenericMan::ChangeWaypoint(Waypoint* newTarget) {
    auto* next = dynamic_cast<WaypointPeople*>(newTarget);
    if (!next) {
        // The old target is kept, so that StopMan still has a point to face.
        CharacterState = ManState::StopMan;
        return;
    }
    // Must be read before target is overwritten. Going from pavement to a crossing point starts a
    // wait; going from one crossing point to the next is the walk over the road, and must not
    // start another.
    const bool wasIntersection = target && target->intersection;
    prevTarget = target;
    target = next;
    if (next->intersection && !wasIntersection)
        CharacterState = ManState::TrafficLight;
}

bool GenericMan::StayAtTrafficLight() {
    if (!target)
        return false;
    // The state changes before true is returned, so the point handed over next, if it is also a
    // crossing point, leaves him walking across. Any colour but green keeps him waiting.
    if (target->currentColor == IntersectionColors::Green) {
        trafficLightsReach = false;
        CharacterState = ManState::FreeWalk;
        return true;
    }
    const float d = SqrLength(Owner().Position() - target->Position());
    const auto lookAcross = [&] {
        if (!target->neighbors.empty() && target->neighbors.front())
            LookAtTargetFunction(target->neighbors.front()->Position(), kTurnRate);
    };
    // 0.7 square metres is a radius of about 0.84 m. Once trafficLightsReach is set, a person
    // nudged out of that radius goes on looking across instead of heading back to the spot.
    if (d <= kTrafficLightSpotSquared) {
        GotToTrafficLightSpot(0);
        trafficLightsReach = true;
        lookAcross();
    } else if (!trafficLightsReach) {
        GotToTrafficLightSpot(speed);
        LookAtTargetFunction(target->Position(), kTurnRate);
    } else {
        lookAcross();
    }
    return false;
}

// A hook for bodies that propel themselves: the wait passes 0 on the spot and `speed` on the way
// to it.
void GenericMan::GotToTrafficLightSpot(float) {}

void GenericMan::StopMan() {
    if (target)
        LookAtTargetFunction(target->Position(), kTurnRate);
}

Vec3 GenericMan::FlatForward() const {
    return Flat(Owner().Forward());
}

Vec3 GenericMan::Turned(Vec3 direction, float degrees) {
    return AngleAxis(degrees, kUp) * direction;
}

// Works out the heading and eases newAngle towards it, but does not rotate the object. The height
// difference is dropped, so a target up or down a slope does not tilt the heading.
void GenericMan::LookAtTargetFunction(Vec3 tar, float lookAtSpeed) {
    const Vec3 position = Owner().Position();
    directionMan = {tar.x - position.x, 0, tar.z - position.z};
    if (SqrLength(avoidingDirectionMan) >= 1e-10f)
        directionMan = avoidingDirectionMan;
    const float a = SignedAngle(FlatForward(), directionMan, kUp);
    angle = a;
    const float t = Clamp(Time::DeltaTime() * lookAtSpeed, 0, 1);
    // Brings the difference into -180 to 180, so the turn takes the short way round. From newAngle
    // -170 to a = 170 the raw difference is 340, which becomes -20; with t = 0.04 newAngle moves
    // to -170.8.
    float w = Repeat(a - newAngle, 360);
    if (w > 180)
        w -= 360;
    newAngle += t * w;
}

// Measures from the position towards the person: with something on his left that vector points
// right, the angle is positive, and +1 turns him right.
float GenericMan::GetTheSide(Vec3 pos) const {
    return SignedAngle(FlatForward(), Flat(Owner().Position() - pos), kUp) >= 0 ? 1 : -1;
}

bool GenericMan::IsObstacle(int layer) {
    using namespace GameLayers;
    return InMask(MaskOf(botsLayer, carExteriorLayer, propsDynamicLayer, propsStaticLayer, foliageLayer), layer);
}

bool GenericMan::IsOwn(const Collider& other) const {
    return other.Owner().IsChildOf(Owner()) || &other.Owner() == &Owner();
}

void GenericMan::ProximityEnter(Collider& other) {
    if (IsObstacle(other.Layer())) {
        // A first guess to the right; ProximityStay replaces it with the side that leads away
        // while the obstacle remains in range.
        avoidingDirectionMan = Turned(FlatForward(), 90);
    } else if (other.Layer() == GameLayers::peopleLayer) {
        GameObject* parent = other.Owner().Parent();
        const GenericMan* man = parent ? parent->GetComponentInParent<GenericMan>() : nullptr;
        if (!man)
            return;
        // Two walkers who meet head on both veer 60 degrees to their own right and so pass each
        // other. Someone waiting at a crossing does not veer, so the side is chosen from where he
        // stands.
        const float side = man->CharacterState == ManState::TrafficLight ? GetTheSide(other.Owner().Position()) : 1;
        avoidingDirectionMan = Turned(FlatForward(), side * 60);
    }
}

void GenericMan::ProximityStay(Collider& other) {
    if (IsObstacle(other.Layer()))
        avoidingDirectionMan = Turned(FlatForward(), GetTheSide(other.Owner().Position()) * 90);
}

void GenericMan::ProximityExit(Collider& other) {
    const int layer = other.Layer();
    // Clears the sidestep even if another obstacle is still in range; that one sets it again
    // through ProximityStay.
    if (IsObstacle(layer) || layer == GameLayers::peopleLayer || layer == GameLayers::buildingCollidersLayer)
        avoidingDirectionMan = {};
}

void GenericMan::OnTriggerEnter(Collider& other) {
    if (!IsOwn(other))
        ProximityEnter(other);
}

void GenericMan::OnTriggerStay(Collider& other) {
    if (!IsOwn(other))
        ProximityStay(other);
}

void GenericMan::OnTriggerExit(Collider& other) {
    if (!IsOwn(other))
        ProximityExit(other);
}

void GenericMan::OnCollisionEnter(const Collision& collision) {
    HandleCollision(collision);
}

void GenericMan::OnCollisionExit(const Collision& collision) {
    HandleCollisionEnd(collision);
}

void GenericMan::HandleCollision(const Collision&) {}

void GenericMan::DisableRenderers(GameObject& container) {
    renderers.clear();
    for (MeshRenderer* renderer : container.GetComponentsInChildren<MeshRenderer>()) {
        // Listed before the choice below, so that EndSeeThrough finds the hidden renderers as well
        // as the blended ones.
        renderers.emplace_back(renderer);
        // The renderer's own copies, so that the others who share its materials stay as they are.
        const auto& materials = renderer->Materials();
        // The first material decides for the whole renderer: if it is lit, all its materials fade,
        // otherwise the renderer is switched off.
        if (!materials.empty() && materials[0] && materials[0]->shader == Shader::Lit) {
            for (const auto& own : materials) {
                if (!own)
                    continue;
                own->blend = Blend::Alpha;
                Color color = own->GetColor();
                color.a = kSeeThroughAlpha;
                own->SetColor(color);
            }
        } else {
            renderer->SetEnabled(false);
        }
    }
}

void GenericMan::EndSeeThrough() {
    for (MeshRenderer* renderer : renderers) {
        if (!renderer)
            continue;
        renderer->SetEnabled(true);
        for (const auto& own : renderer->Materials()) {
            if (!own || own->blend != Blend::Alpha)
                continue;
            own->blend = Blend::Opaque;
            Color color = own->GetColor();
            color.a = 1;
            own->SetColor(color);
        }
    }
    // Zero also tells the collision code that the next bump has to fade the renderers afresh.
    disableTime = 0;
}

void GenericMan::FixedUpdate() {
    if (disableTime > 0 && Time::Now() > disableTime)
        EndSeeThrough();
}

void GenericMan::RemoveMan() {
    // A parked body may be placed again before the time runs out, and Initialize does not restore
    // the materials.
    if (disableTime > 0)
        EndSeeThrough();
    Owner().SetActive(false);
}

void GenericMan::RemoveManToPrepareRagdoll() {
    Log::Info("MORT   {}", Owner().Name());
    // From here Move returns false without turning, talking or testing the distance, until
    // Initialize sets him walking again.
    CharacterState = ManState::Dead;
}

} // namespace fc
