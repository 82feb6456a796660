/*
 * Hands out ride markers from a pool and remembers them in `pickupPoints`, which the trigger tests
 * and the clearing methods go through. `Initielize` has to come first, because without a pool
 * `TakeMarker` gives nothing and no marker is added. An entry may have become empty or its object
 * inactive while it is still listed, so the readers check for that.
 */
#include "game/career/ActiveZoneManager.h"

#include "engine/scene/GameObject.h"
#include "game/career/ClientProfile.h"
#include "game/career/DestinationPoint.h"
#include "game/city/pooling/PoolingManager.h"
#include "game/people/GenericMan.h"

namespace fc {
namespace {

constexpr float kFarthestKeptMetres = 1000;

// A man without a profile gets the plain marker.
ParkingSpots KindOf(const GenericMan& man) {
    const ClientProfile* profile = man.Owner().GetComponent<ClientProfile>();
    if (!profile)
        return ParkingSpots::PickupPoint;
    if (profile->card.personality == Personality::VeryHurried)
        return ParkingSpots::PickupPoint_Urgent;
    return profile->card.socialStatus == SocialStatus::VIP ? ParkingSpots::PickupPoint_VIP : ParkingSpots::PickupPoint;
}

} // namespace

ActiveZoneManager& ActiveZoneManager::Initielize(GameCities city) {
    poolingManager = Owner().AddComponent<PoolingManager>().Initialize(kFolder, 0, city, false);
    pickupPoints.clear();
    return *this;
}

DestinationPoint* ActiveZoneManager::TakeMarker(ParkingSpots kind, Vec3 position) {
    GameObject* copy = poolingManager ? poolingManager->GetObject(EnumName(kind)) : nullptr;
    DestinationPoint* marker = copy ? copy->GetComponent<DestinationPoint>() : nullptr;
    if (!marker)
        return nullptr;
    // The marker is moved before it is switched on, so that it does not become active at the place
    // of its last use.
    copy->SetPosition(position);
    copy->SetActive(true);
    return marker;
}

void ActiveZoneManager::AddParkingPoint(Vec3 position, GenericMan& man) {
    DestinationPoint* marker = TakeMarker(KindOf(man), position);
    auto* pickup = dynamic_cast<PickupPoint*>(marker);
    if (!pickup)
        return;
    pickup->Initialize(&man);
    pickupPoints.emplace_back(*pickup);
}

void ActiveZoneManager::AddDestinationPoint(Vec3 position, ParkingSpots parkingSpot) {
    pickupPoints.clear();
    if (DestinationPoint* marker = TakeMarker(parkingSpot, position))
        pickupPoints.emplace_back(*marker);
}

// A nested call finds an empty list and does nothing, and a marker added during the loop stays
// listed.
void ActiveZoneManager::ClearParkings() {
    // A marker that is put away may make a client walk on, and so reach back here: the list is ours no longer.
    for (const Ref<DestinationPoint>& marker : std::exchange(pickupPoints, {}))
        if (marker)
            marker->Disable();
}

bool ActiveZoneManager::IsInTrigger() const {
    return std::ranges::any_of(pickupPoints, [](const Ref<DestinationPoint>& marker) {
        return marker && marker->Owner().IsActiveInHierarchy() && marker->isInTrigger;
    });
}

bool ActiveZoneManager::WaitsWhereTheCarIs(const GenericMan& man) const {
    return std::ranges::any_of(pickupPoints, [&man](const Ref<DestinationPoint>& marker) {
        // A destination marker or an empty entry becomes null here and so does not match.
        const auto* pickup = dynamic_cast<const PickupPoint*>(marker.Get());
        return pickup && pickup->Owner().IsActiveInHierarchy() && pickup->isInTrigger && pickup->man.Get() == &man;
    });
}

void ActiveZoneManager::ClearInactiveParkings(Vec3 position) {
    float best = kFarthestKeptMetres;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pickupPoints.size(); ++i) {
        if (!pickupPoints[i])
            continue;
        const float distance = Distance(pickupPoints[i]->Owner().Position(), position);
        // With markers at 1200, 300 and 300 m, the second is kept: the first is beyond the limit,
        // and a tie does not replace the earlier one.
        if (distance < best) {
            best = distance;
            kept = i;
        }
    }
    std::vector<Ref<DestinationPoint>> others;
    Ref<DestinationPoint> keep = kept < pickupPoints.size() ? pickupPoints[kept] : nullptr;
    for (std::size_t i = 0; i < pickupPoints.size(); ++i)
        if (i != kept)
            others.push_back(pickupPoints[i]);
    // The list is complete again before the first `Disable`, which may lead back into this class;
    // the loop below runs over its own copy.
    pickupPoints.clear();
    if (keep)
        pickupPoints.push_back(keep);
    for (const Ref<DestinationPoint>& marker : others)
        if (marker)
            marker->Disable();
}

} // namespace fc
