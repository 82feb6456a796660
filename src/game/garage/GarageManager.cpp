/*
 * Keeps one car on a turntable and turns a camera round it, while letting the car's wheels, paint,
 * number plate and mode be changed in place. Loading runs as a routine over several frames: it
 * empties the holder, puts in the new car or wheels, then picks up again the materials being
 * painted. A single flag guards that routine, turning away further loads and holding the camera
 * still until it ends. Choosing a camera position only sets targets, and the per-frame update
 * eases the pivot towards them. The car reference may be empty after a failed load, so the code
 * that touches the car checks it first.
 */
#include "game/garage/GarageManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/input/CameraInput.h"
#include "game/vehicle/view/CarExteriorGraphics.h"

#include <cmath>

namespace fc {
namespace {

struct Showroom {
    Ref<GarageManager> instance;
};

// The path is built from the enumerator's name, so renaming a car in CarName means renaming its
// camera asset too.
std::string CameraAssetPath(CarName car) {
    return "GarageCameraAsset/" + EnumName(car) + "_CameraGarage";
}

GameMode CurrentGameMode() {
    return GameManager::Instance()->GameStatus().GameMode();
}

} // namespace

GarageManager::GarageManager() = default;
GarageManager::~GarageManager() = default;

// Null until an instance has registered in OnCreate, and again once that instance is destroyed.
GarageManager* GarageManager::Instance() {
    return Global<Showroom>().instance.Get();
}

// Sideways shift of the pivot for a camera angle; the angle's sign is ignored. Within one turn it
// is zero at 0, 90, 180 and 270 degrees and reaches the full amplitude midway between them,
// negative in the first and last quadrants and positive in the middle two. With amplitude 0.9, 30
// degrees gives -0.6, 45 gives -0.9, 60 gives -0.6 again and 135 gives +0.9, so the shift has no
// jumps at the quadrant borders.
float GarageManager::SlideOffset(float baseAngle, float amplitude) {
    const float a = std::abs(baseAngle);
    const int quadrant = static_cast<int>(std::floor(a / 90));
    const float side = quadrant == 0 || quadrant == 3 ? -1.f : 1.f;
    const bool falling = static_cast<int>(std::floor(a / 45)) % 2 == 1;
    const float start = falling ? amplitude : 0;
    const float direction = falling ? -1.f : 1.f;
    return side * (start + direction * std::fmod(a, 45.f) * amplitude / 45);
}

void GarageManager::OnCreate() {
    // The first instance to be created keeps the place; a later one does not replace it, and
    // OnDestroy therefore clears the place only for its holder.
    if (!Global<Showroom>().instance)
        Global<Showroom>().instance = *this;
}

void GarageManager::OnDestroy() {
    if (Global<Showroom>().instance.Get() == this)
        Global<Showroom>().instance = {};
    // Empty if the object is destroyed before Start has run.
    if (cameraInput)
        cameraInput->DisableInput();
}

void GarageManager::Start() {
    GameManager& game = *GameManager::Instance();
    game.SoundLoader().AddLoopSound(SoundNames::MainMenuMusic, true, true);
    carLoader = Owner().AddComponent<CarLoader>();
    StartRoutine(Load(static_cast<int>(CarDealer::ActiveCarName()), LoadType::Car));
    cameraOrbiter.SetLerpSpeed(lerpSpeed);
    cameraInput = std::make_unique<CameraInput>();
    cameraInput->InitializeInput();
    lastQualityLevel = game.SettingsManager().QualityLevel();
    // Forced, because the line above has just made the stored level equal to this one and the call
    // would otherwise return at once.
    ChangeQualitySettings(lastQualityLevel, true);
}

void GarageManager::InstantiateObject(int currentObj, LoadType loadType) {
    StartRoutine(Load(currentObj, loadType));
}

// `currentObj` is a CarName or a WheelName, depending on `loadType`. A request that arrives while
// another load is running is dropped, not queued, so a caller that needs it must ask again.
Routine GarageManager::Load(int currentObj, LoadType loadType) {
    if (instantiateIsRuning)
        co_return;
    instantiateIsRuning = true;
    Routine clearing = ClearParents(loadType);
    co_await std::move(clearing);

    if (loadType == LoadType::Car)
        LoadCar(static_cast<CarName>(currentObj));
    else if (activeCar) {
        const GameMode mode = CurrentGameMode();
        currentWheel = static_cast<WheelName>(currentObj);
        // The new wheels take the rim and caliper colours held for this car in the current game
        // mode. Without a car on the turntable a wheel request changes nothing.
        CarLoader::LoadWheels(*activeCar, currentCar, currentWheel,
                              CarDealer::GetColor(currentCar, ColorChangingParts::Rims, 0, mode),
                              CarDealer::GetColor(currentCar, ColorChangingParts::Calipers, 0, mode));
    }
    // The materials being painted belonged to what was just taken away.
    if (paintedPart)
        SwitchActiveMaterials(paintedPart->part, paintedPart->materialIndex);
    // The flag stays up for one more frame, so neither the camera nor another load starts in the
    // frame that placed the new object.
    co_await NextFrame{};
    instantiateIsRuning = false;
}

void GarageManager::LoadCar(CarName car) {
    // Both halves are needed: a model with no view to frame it, or a view with nothing in it, shows nothing sensible.
    const auto camera = Resources::Load<CameraGarageProperties>(CameraAssetPath(car));
    const GameMode mode = CurrentGameMode();
    CarExteriorGraphics* model = camera ? CarLoader::LoadGarageCar(car, carHolder, mode) : nullptr;
    if (model == nullptr) {
        Log::Warning("The showroom cannot show {}: its {} is missing", EnumName(car), camera ? "exterior" : "camera");
        // Only the car reference is cleared: `currentCar`, `currentWheel` and the camera
        // properties keep the values of the last car that loaded.
        activeCar = {};
        return;
    }
    activeCar = *model;
    model->SetCarAsUber(mode == GameMode::Uber);
    currentCar = car;
    currentWheel = CarDealer::GetSelectedWheel(car);
    // Copied before the two calls below, since both work from these properties. The camera
    // position is kept across the change, so a car loaded during the rims view is framed at its
    // own first wheel.
    camProperties = *camera;
    cameraOrbiter.InitializeValues(camProperties);
    MoveCameraInPosition(currentCameraPosition);
}

// For a car it empties the turntable; for wheels it empties each wheel holder but leaves the
// holders, which the new wheels need.
Routine GarageManager::ClearParents(LoadType loadType) {
    std::vector<Ref<GameObject>> parents;
    if (loadType == LoadType::Car)
        parents.push_back(carHolder);
    else if (activeCar)
        parents = activeCar->wheelsHolder;
    for (const Ref<GameObject>& parent : parents) {
        // One a frame, each gone at the end of its frame.
        while (parent && parent->ChildCount() > 0) {
            GameObject* first = parent->Children().front();
            Destroy(first);
            // The wait is what lets the loop end: until the frame is over the same child would
            // still be at the front. Three children take three frames, and the parent is checked
            // again after each one, as it may have gone meanwhile.
            co_await NextFrame{};
        }
    }
}

void GarageManager::ActivateGarageCamera() {
    if (cameraObject)
        cameraObject->SetActive(true);
}

void GarageManager::DeactivateGarageCamera() {
    if (cameraObject)
        cameraObject->SetActive(false);
}

void GarageManager::ChangeQualitySettings(QualityLevel quality, bool forceRun) {
    if (quality == lastQualityLevel && !forceRun)
        return;
    lastQualityLevel = quality;
    // Low, Medium, High, Ultra; nullopt leaves a set as it is. High never switches the glow.
    struct Sets {
        std::optional<bool> low, high, glow;
    };
    // The level's numeric value picks the row, so the rows must stay in the order of the enum.
    const Sets kSets[] = {{true, false, false}, {false, false, false}, {{}, true, {}}, {false, true, false}};
    const Sets& sets = kSets[static_cast<int>(quality)];
    if (lowQualityObjects && sets.low)
        lowQualityObjects->SetActive(*sets.low);
    if (highQualityObjects && sets.high)
        highQualityObjects->SetActive(*sets.high);
    if (auto* glow = cameraObject ? cameraObject->GetComponent<GlowEffect>() : nullptr; glow && sets.glow)
        glow->SetEnabled(*sets.glow);
}

void GarageManager::SwitchActiveMaterials(ColorChangingParts activeCategory, int materialIndex) {
    // Remembered even when there is no car, so that Load can collect the same part's materials
    // from the next one. The index matters only for the body.
    paintedPart = PaintedPart{activeCategory, materialIndex};
    activeMaterials.clear();
    if (!activeCar)
        return;
    switch (activeCategory) {
        case ColorChangingParts::Body: activeMaterials = activeCar->GetBodyMaterials(materialIndex); break;
        case ColorChangingParts::Rims: activeMaterials = CarLoader::GetRimsMaterials(*activeCar); break;
        case ColorChangingParts::Calipers: activeMaterials = CarLoader::GetCalipersMaterials(*activeCar); break;
    }
}

// Paints what SwitchActiveMaterials last collected, and does nothing when that list is empty. The
// colour is not stored here.
void GarageManager::ChangeColor(Color newColor) {
    for (const auto& material : activeMaterials)
        material->SetColor(newColor);
}

void GarageManager::ChangeNumberPlate(Color newColor, std::string newText) {
    if (!activeCar)
        return;
    activeCar->SetNumberPlateColor(newColor);
    activeCar->SetNumberPlateText(std::move(newText));
}

void GarageManager::SetAsUber(GameMode gameMode) {
    if (!activeCar)
        return;
    activeCar->SetCarAsUber(gameMode == GameMode::Uber);
    // Body colours are looked up per game mode, so a change of mode has to repaint the car as
    // well.
    activeCar->ApplyColors(CarDealer::GetAllBodyColors(currentCar, gameMode));
}

void GarageManager::MoveCameraInPosition(CameraPosition posEnum) {
    currentCameraPosition = posEnum;
    const GameObject* firstWheel =
        activeCar && !activeCar->wheelsHolder.empty() ? activeCar->wheelsHolder.front().Get() : nullptr;
    switch (posEnum) {
        case CameraPosition::Default:
        case CameraPosition::PaintBody:
            cameraOrbiter.AdjustBasicValues(camProperties.cameraIdle.basicValue);
            newPivotPoint = camProperties.lookAtPointPosition;
            lookAtPointCenterOffset = posEnum == CameraPosition::Default ? camProperties.lookAtPointCenterOffset
                                                                         : camProperties.lookAtPointCenterOffsetPaint;
            break;
        case CameraPosition::Rims:
        case CameraPosition::Callipers:
            cameraOrbiter.AdjustBasicValues(posEnum == CameraPosition::Rims ? camProperties.cameraRims
                                                                            : camProperties.cameraCallipers);
            // With no wheel to aim at, the pivot stays where the previous position left it; the
            // number plate below behaves the same way.
            if (firstWheel)
                newPivotPoint = firstWheel->Position();
            break;
        case CameraPosition::LicensePlate:
            cameraOrbiter.AdjustBasicValues(camProperties.cameraLicensePlate);
            if (activeCar && activeCar->textMeshPro)
                newPivotPoint = activeCar->textMeshPro->Owner().Position();
            break;
    }
}

void GarageManager::Update() {
    if (Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr) {
        constexpr float kShiftSpeed = 5;
        // Covers a share of the remaining gap each frame: at 0.02 seconds that is a tenth. The
        // clamp keeps a frame longer than 0.2 seconds from overshooting. It runs before the return
        // below, so the shift goes on during a load.
        camera->lensShift = Lerp(camera->lensShift, viewShift, std::clamp(Time::DeltaTime() * kShiftSpeed, 0.f, 1.f));
    }
    if (instantiateIsRuning || !cameraInput)
        return;
    // Automatic movement works only in the default position and replaces the player's input while
    // it lasts.
    const bool automatic = moveDirection != 0 && currentCameraPosition == CameraPosition::Default;
    if (!automatic) {
        RotateCamera(cameraInput->GetCameraInput().rotateCamera);
        return;
    }
    const float step = moveSpeed * Time::DeltaTime();
    constexpr Vec2 kMoves[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    // Directions 1 to 4 pick the four moves in order; a negative value counts as 1 and anything
    // above 4 as 4.
    RotateCamera(kMoves[std::clamp(moveDirection, 1, 4) - 1] * step);
}

// Called every frame, even with no rotation, because it also carries the pivot towards its target.
void GarageManager::RotateCamera(Vec2 rotate) {
    if (!lookAtPointTransform || !rotateAroundTransform || !zoomTransform)
        return;
    // Only x is replaced here, following the angle; y and z stay as MoveCameraInPosition set them.
    // The wheel and plate views keep their fixed point.
    if (currentCameraPosition == CameraPosition::Default || currentCameraPosition == CameraPosition::PaintBody)
        newPivotPoint.x = SlideOffset(cameraOrbiter.GetBaseAngle(), lookAtPointCenterOffset);

    const float t = std::clamp(Time::DeltaTime() * lerpSpeed, 0.f, 1.f);
    const Vec3 pivot = Lerp(lookAtPointTransform->Position(), newPivotPoint, t);
    lookAtPointTransform->SetPosition(pivot);
    // The arm moves with the pivot, so the local position set next is an offset from the point
    // being looked at.
    if (GameObject* arm = rotateAroundTransform->Parent())
        arm->SetPosition(pivot);
    rotateAroundTransform->SetLocalPosition(cameraOrbiter.SphericalToCartesian(rotate));
    // Done last, with the pivot already moved for this frame, so that the view aims at where the
    // pivot is now.
    zoomTransform->LookAt(pivot, kUp);
}

} // namespace fc
