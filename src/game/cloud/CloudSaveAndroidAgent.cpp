/*
 * Runs a load or a save as a chain of callbacks: Begin claims the agent, the slot is opened,
 * SavedGameOpened branches on m_saving to read or write, and FinishLoad or FinishSave frees the
 * agent and raises the event. Both directions share m_saving and saveData, which is why busy has
 * to be held from Begin to the finish. Each path out of a started operation must end in one of the
 * two finishing methods, or every later call would be refused.
 */
#include "game/cloud/CloudSaveAndroidAgent.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "services/Services.h"

namespace fc {
namespace {

services::SavedGames& Slots() {
    return *services::Get().savedGames;
}

} // namespace

CloudSaveAndroidAgent& CloudSaveAndroidAgent::Instance() {
    return Global<CloudSaveAndroidAgent>();
}

bool CloudSaveAndroidAgent::Authenticated() {
    return services::Get().gameServices->PlayerId().has_value();
}

// A refused call raises no event, so its caller hears only the event of the operation already
// running.
bool CloudSaveAndroidAgent::Begin() {
    if (busy) {
        Log::Warning("A cloud operation is under way; the new one is ignored");
        return false;
    }
    busy = true;
    return true;
}

void CloudSaveAndroidAgent::LoadFromCloud() {
    if (!Begin())
        return;
    // Tested after Begin, so FinishLoad has a busy flag to clear; listeners are called before this
    // method returns.
    if (!Authenticated()) {
        Log::Info("Not authenticated!");
        return FinishLoad(SavedGameRequestStatus::InternalError, nullptr);
    }
    Log::Info("Loading game progress from the cloud.");
    m_saving = false;
    Slots().Open(m_saveName,
                 WhileAlive(this, [this](SavedGameRequestStatus status, const services::SavedGameSlot& slot) {
                     SavedGameOpened(status, slot);
                 }));
}

void CloudSaveAndroidAgent::SaveToCloud() {
    if (!Begin())
        return;
    if (!Authenticated()) {
        Log::Info("Not authenticated!");
        return FinishSave(false, "Not authenticated!");
    }
    Log::Info("Saving progress to the cloud... filename: {}", m_saveName);
    m_saving = true;
    Slots().Open(m_saveName,
                 WhileAlive(this, [this](SavedGameRequestStatus status, const services::SavedGameSlot& slot) {
                     SavedGameOpened(status, slot);
                 }));
}

// The shared second step of both operations. m_saving tells them apart, and also decides which
// event reports a failure to open.
void CloudSaveAndroidAgent::SavedGameOpened(SavedGameRequestStatus status, const services::SavedGameSlot& slot) {
    if (status != SavedGameRequestStatus::Success) {
        const std::string message = "Error opening game: " + EnumName(status);
        Log::Warning("{}", message);
        return m_saving ? FinishSave(false, message) : FinishLoad(status, nullptr);
    }
    if (!m_saving) {
        Slots().ReadBinaryData(slot, WhileAlive(this, [this](SavedGameRequestStatus status, const std::string& bytes) {
                                   SavedGameLoaded(status, bytes);
                               }));
        return;
    }
    // The game state's pending changes go into the bundle as the player sees them.
    saveData = CloudData::FetchLocalData();
    Slots().CommitUpdate(
        slot, saveData->ToBytes(),
        WhileAlive(this, [this](SavedGameRequestStatus status, const services::SavedGameSlot& written) {
            SavedGameWritten(status, written);
        }));
}

void CloudSaveAndroidAgent::SavedGameLoaded(SavedGameRequestStatus status, const std::string& bytes) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Warning("Error reading game: {}", EnumName(status));
        return FinishLoad(status, nullptr);
    }
    Log::Info("SaveGameLoaded, success={}", EnumName(status));
    if (!ProcessCloudData(bytes))
        return FinishLoad(SavedGameRequestStatus::InternalError, nullptr);
    // An empty slot is a success without a bundle. The null matters because saveData may still
    // hold the bundle of an earlier operation.
    FinishLoad(SavedGameRequestStatus::Success, bytes.empty() ? nullptr : &*saveData);
}

bool CloudSaveAndroidAgent::ProcessCloudData(const std::string& bytes) {
    if (bytes.empty()) {
        Log::Info("No data saved to the cloud yet...");
        return true;
    }
    Log::Info("Decoding cloud data from bytes.");
    std::string error;
    // Decoded into a local first, so bytes that fail leave both saveData and the live records as
    // they were.
    std::optional<CloudData> data = CloudData::FromBytes(bytes, error);
    if (!data) {
        Log::Warning("Error decoding game: {}; nothing was changed", error);
        return false;
    }
    Log::Info("Merging with existing game progress.");
    MergeWith(std::move(*data));
    return true;
}

// Nothing is combined field by field: the bundle replaces the progress outright. It is stored
// first because SaveDataLocal reads from saveData.
void CloudSaveAndroidAgent::MergeWith(CloudData data) {
    saveData = std::move(data);
    SaveDataLocal();
}

void CloudSaveAndroidAgent::SaveDataLocal() {
    // Each owner takes a copy of its own, so nothing of this run's records survives anywhere. The six files land
    // together: a crash part way leaves the old progress or the restored one, never a mix.
    RecordBatch batch;
    GameManager& game = *GameManager::Instance();
    game.ChallengesManager().SetChallengesSavedProperties(saveData->Challenges);
    CarDealer::SetUserSavedProperties(saveData->PlayersCars);
    CarUpgradesManager::SetCarsUpgrades(saveData->CarsUpgrades);
    CompanyManager::ReplaceData(saveData->CompanyManager);
    GameStatusTracker& status = game.GameStatus();
    status.SetSavedGameProperties(saveData->GameProperties);
    status.SetUserSavedProperties(saveData->PlayerProperties);
    // The shifts' starts came back with the player record.
    game.CompanyManager().ResumeShifts();
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);
}

void CloudSaveAndroidAgent::SavedGameWritten(SavedGameRequestStatus status, const services::SavedGameSlot& slot) {
    if (status != SavedGameRequestStatus::Success) {
        const std::string message = "Error saving game: " + EnumName(status);
        Log::Warning("{}", message);
        return FinishSave(false, message);
    }
    Log::Info("Game {} written", slot.description);
    FinishSave(true, "");
}

// The pointer leads into saveData, so a listener that wants the bundle beyond the call should copy
// it; the next operation can overwrite it.
void CloudSaveAndroidAgent::FinishLoad(SavedGameRequestStatus status, const CloudData* data) {
    // Cleared before the event is raised, so a listener may start the next operation from inside
    // its handler. FinishSave does the same.
    busy = false;
    OnDataLoaded.Raise(status, data);
}

void CloudSaveAndroidAgent::FinishSave(bool saved, const std::string& message) {
    busy = false;
    OnDataSaved.Raise(saved, message);
}

} // namespace fc
