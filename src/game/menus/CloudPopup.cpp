/*
 * Starts a cloud save or load from a button press, waits for the agent's answer, then gives way to
 * a popup that reports the outcome. A press subscribes a callback and then starts the operation;
 * the callback unsubscribes itself, records the outcome in a shared global and closes the popup.
 * The result popup reads that global when it starts, so the outcome has to be written before the
 * close begins.
 */
#include "game/menus/CloudPopup.h"

#include "engine/core/Global.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
using widgets::SetText;
namespace {

// Lives outside both popups, so neither needs a reference to the other to pass the outcome on. It
// reads as a failure until an outcome is first set.
struct LastCloudOperation {
    bool success = false;
};

void GoBack() {
    AssetsLoaderManager::Instance()->Load(EnumName(PopupNames::ParentPopup), nullptr);
}

} // namespace

bool CloudPopup::CloudOperationSuccess() {
    return Global<LastCloudOperation>().success;
}

void CloudPopup::SetCloudOperationSuccess(bool success) {
    Global<LastCloudOperation>().success = success;
}

CloudPopup::CloudPopup() {
    OnClick("CloseButton", GoBack);
    // A press while the cloud is busy would be ignored by it, and leave this popup waiting for an answer twice.
    OnClick("SaveGameButton", [this] {
        CloudSaveAndroidAgent& agent = CloudSaveAndroidAgent::Instance();
        if (agent.Busy())
            return;
        // Subscribed before the save starts, so that even an answer raised during the call reaches
        // this popup.
        CloudSaveAndroidAgent::OnDataSaved.Add(this, &CloudPopup::OnSaveCallback);
        agent.SaveToCloud();
    });
    OnClick("LoadGameButton", [this] {
        CloudSaveAndroidAgent& agent = CloudSaveAndroidAgent::Instance();
        if (agent.Busy())
            return;
        CloudSaveAndroidAgent::OnDataLoaded.Add(this, &CloudPopup::OnLoadCallback);
        agent.LoadFromCloud();
    });
}

void CloudPopup::Start() {
    GenericPopup::Start();
    SetText(titleText, TextLoaderManager::GetText("CloudSaveGame"));
    SetText(saveGameText, TextLoaderManager::GetText("SaveGame"));
    SetText(loadGameText, TextLoaderManager::GetText("LoadGame"));
}

void CloudPopup::OnSaveCallback(bool saved, const std::string& /*error*/) {
    // Dropped on each answer, because the next press adds it again and a leftover would run the
    // callback twice.
    CloudSaveAndroidAgent::OnDataSaved.Remove(this, &CloudPopup::OnSaveCallback);
    SetCloudOperationSuccess(saved);
    ShowResult();
}

void CloudPopup::OnLoadCallback(SavedGameRequestStatus requestStatus, const CloudData* data) {
    CloudSaveAndroidAgent::OnDataLoaded.Remove(this, &CloudPopup::OnLoadCallback);
    // An empty slot restored nothing, and the player should not be told otherwise.
    SetCloudOperationSuccess(requestStatus == SavedGameRequestStatus::Success && data);
    ShowResult();
}

void CloudPopup::ShowResult() {
    // The follow-up captures nothing, so it does not depend on this popup still existing when it
    // runs.
    ClosePopup(false, [] {
        AssetsLoaderManager& loader = *AssetsLoaderManager::Instance();
        loader.Load(EnumName(PopupNames::SaveLoadCloudPopup), loader.CurrentScreen());
    });
}

SaveLoadCloudPopup::SaveLoadCloudPopup() {
    OnClick("CloseButton", GoBack);
}

void SaveLoadCloudPopup::Start() {
    GenericPopup::Start();
    if (stateText)
        stateText->text =
            TextLoaderManager::GetText(CloudPopup::CloudOperationSuccess() ? TextIds::Successful : TextIds::Failed);
}

} // namespace fc
