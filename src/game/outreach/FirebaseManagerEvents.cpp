/*
 * Sends game events to the analytics service, with names that are fixed here or given by the
 * caller. Whatever is sent passes through SendEventInternal, which makes the service call and logs
 * the outcome. The methods with a fixed name get there through SendCustomEvent, save for the end
 * of a ride, whose parameters are first joined from two models.
 */
#include "game/outreach/FirebaseManager.h"

#include "engine/core/Log.h"
#include "game/outreach/analytics/FirebaseParamterNames.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/PlayModels.h"
#include "services/Services.h"

namespace fc {
namespace {

// A std::exception from the service is logged and goes no further, so a failed report does not
// interrupt the game code that sent it.
void SendEventInternal(std::string_view name, const services::EventParameters& parameters) {
    try {
        services::Get().analytics->LogEvent(name, parameters);
        Log::Info("FIREBASE EVENT SENT, event name: {}", name);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace

void FirebaseManager::SendSinkEvent(const IFirebaseModel& model) {
    SendCustomEvent("spend_virtual_currency", model);
}

void FirebaseManager::SendSourceEvent(const IFirebaseModel& model) {
    SendCustomEvent("earn_virtual_currency", model);
}

void FirebaseManager::SendMissionStartedEvent(const FirebaseMissionStart& start) {
    // Like the other flags of the session, it tells whether it ever happened in this run.
    FirebaseSessionInformation::Current().InMission = true;
    SendCustomEvent("level_start", start);
}

void FirebaseManager::SendMissionEndedEvent(const FirebaseMissionStart* start, const FirebaseMissionEnd& end) {
    if (!start) {
        Log::Error("Null parameter array!");
        return;
    }
    // The ride's description comes first and its result after it, so one event carries all seven
    // values: level, position, car and mode, then success, canceled and experience.
    services::EventParameters parameters = start->GetFirebaseParameters();
    std::ranges::move(end.GetFirebaseParameters(), std::back_inserter(parameters));
    SendEventInternal("level_end", parameters);
}

void FirebaseManager::SendGameplayStartEvent(const FirebaseLevelEnteredModel& model) {
    SendCustomEvent(FirebaseParamterNames::GAMEPLAY_START, model);
}

void FirebaseManager::SendExitEvent() {
    SendCustomEvent(FirebaseParamterNames::EXIT_GAME, FirebaseExitGame());
}

void FirebaseManager::SendCustomEvent(std::string_view name, const IFirebaseModel& model) {
    SendEventInternal(name, model.GetFirebaseParameters());
}

// Every value goes out as text, even one that looks like a number.
void FirebaseManager::SendCustomEvent(std::string_view name, const TextParameters& parameters) {
    services::EventParameters typed;
    for (const auto& [key, text] : parameters)
        typed.push_back({key, text});
    SendEventInternal(name, typed);
}

} // namespace fc
