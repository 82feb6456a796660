#include "game/career/DestinationPoint.h"

#include "engine/scene/GameObject.h"
#include "game/career/MissionManager.h"
#include "game/people/CabMan.h"

namespace fc {

void DestinationPoint::OnEnable() {
    touching = 0;
    SetInTrigger(false);
}

void DestinationPoint::OnTriggerEnter(Collider&) {
    ++touching;
    SetInTrigger(true);
}

void DestinationPoint::OnTriggerExit(Collider&) {
    touching = std::max(touching - 1, 0);
    SetInTrigger(touching > 0);
}

void DestinationPoint::SetInTrigger(bool inside) {
    isInTrigger = inside;
    if (flagObject)
        flagObject->SetActive(!inside);
}

void DestinationPoint::Disable() {
    touching = 0;
    isInTrigger = false;
    Owner().SetActive(false);
}

PickupPoint& PickupPoint::Initialize(GenericMan* client) {
    man = client;
    placement = client ? client->placement : 0;
    return *this;
}

bool PickupPoint::OwnClientWaits() const {
    return man && man->placement == placement && man->CharacterState == ManState::WaitForCab;
}

void PickupPoint::Disable() {
    DestinationPoint::Disable();
    const bool waits = OwnClientWaits();
    GenericMan* client = std::exchange(man, nullptr);
    if (waits)
        if (auto* cabMan = dynamic_cast<CabMan*>(client))
            cabMan->StopWaitingForCab();
}

void PickupPoint::Update() {
    if (!man)
        return;
    // Parked, even if his body has been placed again since: nobody waits here any more.
    if (!man->Owner().IsActiveInHierarchy() || man->placement != placement) {
        Disable();
        return;
    }
    if (man->CharacterState == ManState::WaitForCab)
        return;
    // Put away first: the ride may clear or replace the markers while it hears of the lost client.
    man = nullptr;
    isInTrigger = false;
    Owner().SetActive(false);
    MissionManager::TriggerManKilledEvent(false);
}

} // namespace fc
