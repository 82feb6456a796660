/*
 * Runs the pause menu of a ride: resume, respawn, screenshot, keyboard input, radio and the way
 * back to the garage. The banner is hidden when the menu starts, and the buttons that return to
 * the ride bring it back after closing the menu. Radio changes go to the saved status and, if
 * there is one, to the running radio. Leaving takes a path of its own, which depends on the game
 * type.
 */
#include "game/menus/InGameMenuPopup.h"
#include "game/multiplayer/PhotonWrapper.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "game/city/level/LevelManager.h"
#include "game/city/sound/RadioManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/AdsManager.h"

namespace fc {
namespace {

using widgets::SetText;

/// The menu hid the banner while it was up.
void ShowBanner() {
    AdsManager::ShowBanner(BannerPosition::TOP);
}

} // namespace

InGameMenuPopup::InGameMenuPopup() {
    OnClick("RespawnButton", [this] {
        if (LevelManager* level = LevelManager::Instance()) {
            level->ShowRespawnInterstitial();
            level->Respawn();
        }
        ClosePopup();
        ShowBanner();
    });
    OnClick("GarageButton", [this] { Leave(); });
    OnClick("ResumeButton", [this] {
        GameStatus().SaveGameStatus(false);
        ClosePopup();
        ShowBanner();
    });
    OnClick("ScreenShotButton", [this] {
        if (LevelManager* level = LevelManager::Instance())
            level->StartTakingPicture();
        ClosePopup();
        ShowBanner();
    });
    OnClick("KeyBoardButton", [this] {
        SettingsManager().SetSelectedInput(InputOptions::Keyboard);
        ClosePopup();
        if (LevelManager* level = LevelManager::Instance())
            level->UpdateInput();
        ShowBanner();
    });
    OnClick("LeftRadioButton", [this] { UpdateRadio(-1); });
    OnClick("RightRadioButton", [this] { UpdateRadio(1); });
}

void InGameMenuPopup::Start() {
    AdsManager::HideBanner();
    GenericPopup::Start();
    currentRadioStation = GameStatus().CurrentRadioStation();
    // The count bounds the station index in UpdateRadio, so it must be set before the first call.
    radioStationNumber = static_cast<int>(EnumValues<RadioName>().size());
    SetText(titleText, TextIds::Pause);
    SetText(continueText, TextIds::Continue);
    SetText(garageText, TextIds::MainMenu);
    SetText(respawnText, TextIds::Respawn);
    SetText(screenshootText, TextIds::Screenshot);
    if (keyboardButton)
        keyboardButton->SetActive(false);
    if (volumeSlider) {
        // The stored volume is put on the slider before the handler is added, so this first value
        // is not written back as a change by the player.
        volumeSlider->SetValue(GameStatus().RadioVolume());
        volumeSlider->onValueChanged.Add(this, &InGameMenuPopup::UpdateVolumeValue);
    }
    // A step of 0 draws the current station without changing or saving it.
    UpdateRadio(0);
}

void InGameMenuPopup::UpdateRadio(int val) {
    // Stepping wraps at both ends: with 5 stations, 4 + 1 becomes 0 and 0 - 1 becomes 4. This
    // relies on the enum values running from 0 without gaps.
    int station = ToInt(currentRadioStation) + val;
    if (station >= radioStationNumber)
        station = 0;
    else if (station < 0)
        station = radioStationNumber - 1;
    currentRadioStation = static_cast<RadioName>(station);

    const auto picture = std::ranges::find(radioImages, currentRadioStation, &RadioStruct::radioName);
    // A station with no picture in the list leaves the previous picture in place, while its name
    // is still updated.
    if (radioImage && picture != radioImages.end())
        radioImage->sprite = picture->radioImage;
    SetText(radioNameText, GeneralFunctions::AddSpaceInString(EnumName(currentRadioStation)));
    if (val != 0) {
        GameStatus().SetCurrentRadioStation(currentRadioStation);
        GameStatus().SaveGameStatus(false);
        if (RadioManager* radio = RadioManager::Instance())
            radio->UpdateRadioStation(currentRadioStation);
    }
}

void InGameMenuPopup::UpdateVolumeValue(float val) {
    // The slider can report many values in one drag, so the status is only updated here and not
    // saved each time.
    GameStatus().SetRadioVolume(val);
    if (RadioManager* radio = RadioManager::Instance())
        radio->UpdateVolume(val);
}

void InGameMenuPopup::Leave() {
    // The first press sets the flag and later ones return here, so the interstitial and the scene
    // load are not started twice.
    if (std::exchange(leaving, true))
        return;
    LevelManager* level = LevelManager::Instance();
    if (level)
        level->PauseSpecialSounds();
    LevelManager::ShowExitInterstitial();
    GameStatusTracker& status = GameStatus();
    // A multiplayer ride goes back to the multiplayer interface and gives up its room; any other
    // type goes to the title screen.
    if (status.gameType == GameType::Multiplayer) {
        if (level)
            level->runUpdates = false;
        AssetsLoader().Load(EnumName(SceneNames::Garage), EnumName(GUIInterfaceNames::MultiplayerInterface),
                            InterfaceLoadingType::UseLoadingScreen);
        // Back in the lobby the player is in no room, free to make or join another.
        PhotonWrapper::LeaveRoom();
        return;
    }
    AssetsLoader().Load(EnumName(SceneNames::Garage), EnumName(GUIInterfaceNames::TitleScreenInterface),
                        InterfaceLoadingType::UseLoadingScreen);
}

void InGameMenuPopup::DestroyPopup() {
    GenericPopup::DestroyPopup();
    // Takes this popup's handler off the slider, so that no later value change calls into a
    // destroyed popup.
    if (volumeSlider)
        volumeSlider->onValueChanged.RemoveAll(this);
}

} // namespace fc
