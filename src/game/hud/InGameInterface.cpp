#include "game/hud/InGameInterface.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/storage/Disk.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/MissionManager.h"
#include "game/career/RideResult.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/city/level/LevelManager.h"
#include "game/city/stations/CarService.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/hud/MinimapReferences.h"
#include "game/outreach/GameplayIntestitialsHandler.h"
#include "game/outreach/ShareWrapper.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/view/Needle.h"

// The HUD's life and what it opens. The rest of the class is in the other InGame*.cpp files.
namespace fc {
namespace {

constexpr float kInitControlDelaySeconds = 0.1f;
/// The fixed face of an electric car's power meter.
constexpr float kElectricRevSweep = -243;

void SetText(ui::Text* label, std::string text) {
    if (label)
        label->text = std::move(text);
}

using widgets::Show;

} // namespace

InGameInterface::InGameInterface() {
    OnClick("PauseButton", [this] {
        OpenPopupAndPause(PopupNames::InGameMenuPopup);
        PlaySound(SoundNames::ButtonClick);
    });
    OnClick("MapBG", [this] { OpenPopupAndPause(PopupNames::MapPopup); });
    OnClick("CameraButton", [] {
        if (LevelManager* level = LevelManager::Instance()) {
            level->ChangeCamera();
            level->SetCameraNumberOnScreenshot(level->GetCameraNumber());
        }
    });
    OnClick("BackButton", [] {
        if (LevelManager* level = LevelManager::Instance())
            level->ShowInterface();
    });
    OnClick("ZoomIn", [this] { SetZoomLevel(1); });
    OnClick("ZoomOut", [this] { SetZoomLevel(-1); });
    OnClick("AcceptClient", [this] {
        if (MissionManager* rides = MissionManager::Instance())
            rides->SetDestinationFromCall();
        HideClientCall();
    });
    OnClick("RejectClient", [this] { HideClientCall(); });
    OnClick("TakeScreenshot", [this] { TakeScreenshot(); });
    OnClick("ShareButton", [this] {
        ShareWrapper::SharePicture(path, filename);
        ReturnToFraming();
    });
    OnClick("SaveButton", [this] {
        ++screenshotIndex;
        ReturnToFraming();
    });
    OnClick("DiscardButton", [this] {
        Disk::Real().Remove(path + "/" + filename);
        ReturnToFraming();
    });
}

void InGameInterface::OnCreate() {
    GenericInterfaceController::OnCreate();
    GameplayIntestitialsHandler::InterstitialDisplayedAfterDelay.Add(this, &InGameInterface::StartAdNotice);
}

void InGameInterface::Initialize(int maxRPMOfCar) {
    AssetsLoaderManager::onMiddleTransitionReached.Add(this, &InGameInterface::ContinueTransition);
    onShowMessage.Add(this, &InGameInterface::AddMessage);
    onAnimateBlinker.Add(this, &InGameInterface::AnimateBlinker);

    currentZoomLevel = 0;
    isElectricCar = CarDefaults::GetCarCaracteristics(CarDealer::ActiveCarName()).isElectric;
    if (isElectricCar)
        rpmNeedleProperties.degreesToRotate = kElectricRevSweep;

    GameObject& self = Owner();
    revNeedle = self.AddComponent<Needle>().Initialize(rpmNeedleProperties, 10, true);
    fuelNeedle = self.AddComponent<Needle>().Initialize(fuelNeedleProperties, 1, true);
    damageNeedle = self.AddComponent<Needle>().Initialize(damageNeedleProperties, 1.1f, true);
    cleanNeedle = self.AddComponent<Needle>().Initialize(cleanNeedleProperties, 1.2f, true);

    maxRPM = maxRPMOfCar;
    if (messageBox) {
        // The box waits above its place in the template until a notice brings it down.
        messageBoxFinalPosition = messageBox->LocalPosition();
        messageBoxInitialPosition = messageBoxFinalPosition + Vec3{0, messageBoxLift, 0};
        messageBox->SetLocalPosition(messageBoxInitialPosition);
    }
    Show(messageBox, false);
    Show(clientCall, false);
    InitializeChat();

    RefreshTexts();
    TextLoaderManager::onLanguageChanged.Add(this, &InGameInterface::RefreshTexts);
    Show(warningLightFuel, false);
    Show(warningLightDamage, false);

    if (minimap)
        minimap->Initialzie(GameStatus().CurrentCity(), GameStatus().timeOfDay);
    SwitchIndicatorsGraphics(isElectricCar);
    SetZoomLevel(0);
    PathTargetChanged(PathTargets::None, {}, {}, SocialStatus::Regular);

    GasStation::onFuelNeeded.Add(this, [this] { OpenPopupAndPause(PopupNames::RefillPopup); });
    CarService::onServiceNeeded.Add(this, [this] { OpenPopupAndPause(PopupNames::RepairPopup); });
    CarWash::onCarWashed.Add(this, [this] { OpenPopupAndPause(PopupNames::CleanPopup); });

    EnableMissionUI(false);
    UpdateTimeTextColor(std::numeric_limits<float>::max());

    money.Reset(GameStatus().TotalMoney());
    SetText(moneyAmount, FormatNumber(money.Shown()));
    SetText(adShowingInText, "");
    initialized = true;
}

void InGameInterface::RefreshTexts() {
    SetText(metricText, GeneralFunctions::GetSpeedUnit());
    SetText(clientMessage, TextLoaderManager::GetText(TextIds::NewClient));
    SetText(clientMessageAccept, TextLoaderManager::GetText(TextIds::Accept));
    SetText(clientMessageReject, TextLoaderManager::GetText(TextIds::Cancel));
    SetText(fareText, TextLoaderManager::GetText(TextIds::Fare));
    SetText(timeText, TextLoaderManager::GetText(TextIds::Time));
    SetText(damageText, TextLoaderManager::GetText(TextIds::Damage));
    SetText(cleanText, TextLoaderManager::GetText(TextIds::Clean));
    SetHappinessLevel(happinessLevel);
    if (boxMessageActive && messageText)
        messageText->text = MessageQueue::TextOf(shownNotice);
}

void InGameInterface::AllWasLoaded() {
    GenericInterfaceController::AllWasLoaded();
    UpdateLever(true);
    Invoke("InitControl", kInitControlDelaySeconds, [] {
        if (LevelManager* level = LevelManager::Instance())
            level->InitializeControl();
    });
}

void InGameInterface::MakeActions() {
    // A second call while a popup covers the HUD, as when the level shows a HUD that it made itself and the loader
    // finishes the transition as well, waits for that popup to close.
    if (popUpIsActive)
        return;
    if (LevelManager* level = LevelManager::Instance())
        level->GameResume();
    GenericInterfaceController::MakeActions();
    ShowFirstRunPopup();
    if (!popUpIsActive)
        ShowMessage();
}

void InGameInterface::ShowFirstRunPopup() {
    GameStatusTracker& status = GameStatus();
    const bool career = status.gameType == GameType::Career;
    const bool uber = status.GameMode() == GameMode::Uber;
    const struct {
        bool applies;
        ShowOneTime item;
        PopupNames popup;
    } kFirstRun[] = {
        {true, ShowOneTime::ControlSelect, PopupNames::ControlSelectPopup},
        {career && !uber, ShowOneTime::TutorialTaxi, PopupNames::TutorialTaxiPopup},
        {career && uber, ShowOneTime::TutorialUber, PopupNames::TutorialUberPopup},
    };
    for (const auto& [applies, item, popup] : kFirstRun) {
        if (!applies || !status.CanShow(item))
            continue;
        OpenPopup(popup);
        status.MarkAsSeen(item);
        status.SaveGameStatus(false);
        return;
    }
}

void InGameInterface::OpenPopupAndPause(PopupNames popup) {
    OpenPopup(popup);
    // A popup that could not be made would leave the game paused under nothing.
    if (popUpIsActive)
        if (LevelManager* level = LevelManager::Instance())
            level->GamePause();
}

void InGameInterface::LevelComplete() {
    OpenPopup(PopupNames::LevelCompletePopup,
              {{std::string(RideResult::kMetadataName), RideResult::TakeFromController()}});
}

void InGameInterface::PopupIsActive(GenericPopup& popupScript) {
    openPopups.emplace_back(popupScript);
    GenericInterfaceController::PopupIsActive(popupScript);
}

void InGameInterface::PopupWasClosed(const std::string& name) {
    // The ride's clock starts with the card's closing, whatever else is still open.
    if (name == EnumName(PopupNames::ClientProfilePopup))
        MissionManager::TriggerStartCountTimeEvent();
    // The event names the popup that closed; one that gave way to another is gone already.
    std::erase_if(openPopups, [](const Ref<GenericPopup>& popup) { return !popup; });
    if (const auto closed = std::ranges::find_if(
            openPopups, [&](const Ref<GenericPopup>& popup) { return popup->Owner().Name() == name; });
        closed != openPopups.end())
        openPopups.erase(closed);
    if (!openPopups.empty())
        return;
    GenericInterfaceController::PopupWasClosed(name);
}

void InGameInterface::SetCameraNumber(int number) {
    SetText(cameraNumberText, std::to_string(number + 1));
    const bool inCockpit = number == ToInt(GameplayCameras::InteriorCamera);
    for (const Ref<GameObject>& dial : hiddenInCockpit)
        if (dial)
            dial->SetActive(!inCockpit);
}

void InGameInterface::OnDestroy() {
    StopAllRoutines();
    GenericInterfaceController::OnDestroy();
}

} // namespace fc
