/*
 * Runs a crossing as a cycle of phases, one for each road and a last one for pedestrians, whose
 * index equals the number of roads. UpdateIntersection times the phase and SetGreenRoad moves to
 * the next, starting a routine for each signal that must change. The trigger methods steer this
 * cycle by rewriting the phase index and the clock, so their effect shows at the next phase
 * change.
 */
#include "game/city/signals/Intersection.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/city/signals/IntersectionTriggerSyncronize.h"

namespace fc {

using enum IntersectionColors;

void Intersection::OnCreate() {
    // The random phase keeps crossings out of step. As greenTime starts at 0, the first update
    // with time passed already moves on to the phase after this one.
    currentGreenRoad = Random().Range(0, PeoplePhase());
    carsCrossingTime = Random().Range(kMinGreenSeconds, kMaxGreenSeconds);
    for (IntersectionRoad& road : intersectionRoads) {
        // At once: a delayed green would land on top of the first phase.
        road.SetRoadColor(Green);
        road.intersectionTriggerSyncronize->intersection = this;
    }
}

void Intersection::UpdateIntersection() {
    currentTime += Time::DeltaTime();
    if (currentTime > greenTime) {
        currentTime = 0;
        SetGreenRoad();
    }
}

void Intersection::SetGreenRoad() {
    // With four roads the index runs 0 to 3 for the roads, 4 for pedestrians, then 0 again.
    currentGreenRoad = (currentGreenRoad + 1) % (PeoplePhase() + 1);
    const bool peopleCross = currentGreenRoad == PeoplePhase();
    greenTime = static_cast<float>(peopleCross ? kPeopleCrossingSeconds : carsCrossingTime);

    const IntersectionColors peopleColor = peopleCross ? Green : Red;
    for (int road = 0; road < PeoplePhase(); ++road) {
        // Only signals that differ are changed; otherwise a road that stays red would flash
        // yellow.
        if (intersectionRoads[road].currentPeopleColor != peopleColor)
            StartRoutine(ChangePeopleColor(road, peopleColor));
        const IntersectionColors roadColor = road == currentGreenRoad ? Green : Red;
        if (intersectionRoads[road].currentRoadColor != roadColor)
            StartRoutine(ChangeRoadColor(road, roadColor));
    }
    // Restored last, so that a zero set by SetSemaphoreInstantGreen shortens this change only.
    currentYellowTime = static_cast<float>(kYellowSeconds);
}

// A road losing its green shows yellow during the wait, while the one gaining it stays red. The
// wait is part of the phase: of 10 seconds, about 7 are green.
Routine Intersection::ChangeRoadColor(int road, IntersectionColors color) {
    if (color == Red)
        intersectionRoads[road].SetRoadColor(Yellow);
    co_await Seconds{currentYellowTime};
    intersectionRoads[road].SetRoadColor(color);
}

// Pedestrians get green only after the cars' yellow has run out, but lose it at once.
Routine Intersection::ChangePeopleColor(int road, IntersectionColors color) {
    if (color == Green)
        co_await Seconds{currentYellowTime};
    intersectionRoads[road].SetPeopleColor(color);
}

void Intersection::SetSemaphoreInstant(const IntersectionTriggerSyncronize* trigger) {
    if (GetPlayerWay(trigger) < 0)
        return;
    // Pending changes belong to the phase being cut short and would otherwise land in the next
    // one. A road left on yellow matches neither red nor green, so SetGreenRoad changes it again.
    StopAllRoutines();
    SetSemaphoreNextOne(trigger);
    // The next update with time passed then exceeds the phase length.
    currentTime = greenTime;
}

void Intersection::SetSemaphoreInstantGreen(const IntersectionTriggerSyncronize* trigger) {
    if (GetPlayerWay(trigger) < 0)
        return;
    SetSemaphoreInstant(trigger);
    currentYellowTime = 0;
}

void Intersection::SetSemaphoreNextOne(const IntersectionTriggerSyncronize* trigger) {
    // Set to the phase before the wanted one, since SetGreenRoad adds one. With four roads, way 0
    // gives 4, which wraps to 0; way 2 gives 1.
    if (const int way = GetPlayerWay(trigger); way >= 0)
        currentGreenRoad = way == 0 ? PeoplePhase() : way - 1;
}

int Intersection::GetPlayerWay(const IntersectionTriggerSyncronize* trigger) const {
    for (int road = 0; road < PeoplePhase(); ++road) {
        if (intersectionRoads[road].intersectionTriggerSyncronize == trigger)
            return road;
    }
    return -1;
}

} // namespace fc
