#pragma once

#include "engine/core/Event.h"
#include "game/cloud/CloudData.h"
#include "services/saved_games/SavedGames.h"

namespace fc {

using services::SavedGameRequestStatus;

/// Copies the player's progress to the saved-games slot and back. One operation at a time: a call while one is under
/// way is ignored. Subscribe to the event that the operation raises before starting it; every operation raises
/// exactly one, on the main thread: at once when the player is signed out, else in a later frame.
///
/// A load replaces the six records only when the slot holds a whole bundle of them; anything else reports an error
/// and changes nothing.
class CloudSaveAndroidAgent final : public Tracked {
public:
    static constexpr std::string_view m_saveName = "fare_crest_data";

    /// The bundle is null when nothing was restored: after a failure, and after reading a slot that is empty.
    static inline Event<SavedGameRequestStatus, const CloudData*> OnDataLoaded;
    /// The message is empty on success.
    static inline Event<bool, const std::string&> OnDataSaved;

    /// Made on first use; ends with the engine.
    static CloudSaveAndroidAgent& Instance();

    /// The game services' player is signed in.
    static bool Authenticated();
    void LoadFromCloud();
    void SaveToCloud();
    bool Busy() const { return busy; }
    /// The bundle last written or restored.
    const std::optional<CloudData>& SaveData() const { return saveData; }

private:
    bool Begin();
    void SavedGameOpened(SavedGameRequestStatus status, const services::SavedGameSlot& slot);
    void SavedGameLoaded(SavedGameRequestStatus status, const std::string& bytes);
    void SavedGameWritten(SavedGameRequestStatus status, const services::SavedGameSlot& slot);
    /// Gives whether the bytes were empty or a whole bundle, which is then in place.
    bool ProcessCloudData(const std::string& bytes);
    void MergeWith(CloudData data);
    void SaveDataLocal();
    void FinishLoad(SavedGameRequestStatus status, const CloudData* data);
    void FinishSave(bool saved, const std::string& message);

    bool m_saving = false;
    bool busy = false;
    std::optional<CloudData> saveData;
};

} // namespace fc
