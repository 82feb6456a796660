#pragma once

#include "game/cloud/CloudSaveAndroidAgent.h"
#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Text;
}

/// Offers to copy the progress to the cloud slot or to restore it from there. It stays open until the cloud answers,
/// then gives way to `SaveLoadCloudPopup`, which tells how it went.
class CloudPopup final : public GenericPopup {
public:
    /// The last operation's outcome, for the result popup.
    static bool CloudOperationSuccess();
    static void SetCloudOperationSuccess(bool success);

    CloudPopup();

    Ref<ui::Text> titleText;
    Ref<ui::Text> saveGameText;
    Ref<ui::Text> loadGameText;

    void Start() override;
    void OnSaveCallback(bool saved, const std::string& error);
    void OnLoadCallback(SavedGameRequestStatus requestStatus, const CloudData* data);

private:
    void ShowResult();
};

/// Says whether the latest cloud save or load succeeded.
class SaveLoadCloudPopup final : public GenericPopup {
public:
    SaveLoadCloudPopup();

    Ref<ui::Text> stateText;

    void Start() override;
};

} // namespace fc
