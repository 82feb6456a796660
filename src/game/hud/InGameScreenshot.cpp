#include "game/hud/InGameInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "game/city/level/LevelManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/hud/ScreenshotFiles.h"
#include "game/hud/ShareScreenshot.h"

// The buttons of the screenshot overlays, which the level lays over the HUD.
namespace fc {
namespace {

/// Game seconds between the capture and the look at it; the picture is written when the next frame is drawn.
constexpr float kDevelopSeconds = 1;

using widgets::Show;

GameObject* FramingOverlay() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->MakeScreenshotInterface.Get() : nullptr;
}

GameObject* ShareOverlay() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->ShareScreenshotInterface.Get() : nullptr;
}

} // namespace

void InGameInterface::TakeScreenshot() {
    path = Paths::Persistent();
    screenshotIndex = FirstFreeScreenshotIndex(path, screenshotIndex);
    filename = ScreenshotName(screenshotIndex);
    Show(FramingOverlay(), false);
    ScreenCapture::Request(path + "/" + filename);
    StartRoutine(LoadPicture(path + "/" + filename));
}

Routine InGameInterface::LoadPicture(std::string picturePath) {
    Log::Info("LOAD PICTURE{}", picturePath);
    co_await Seconds{kDevelopSeconds};
    std::optional<Bitmap> picture = Bitmap::ReadPng(picturePath);
    if (!picture) {
        Log::Error("Error loading promo image {}", picturePath);
        // Back to the framing, so that the player can try again or leave.
        ReturnToFraming();
        co_return;
    }
    GameObject* share = ShareOverlay();
    if (!share) {
        ReturnToFraming();
        co_return;
    }
    share->SetActive(true);
    if (auto* overlay = share->GetComponent<ShareScreenshot>())
        overlay->SetImage(std::make_shared<Texture>(std::move(*picture), TextureOptions{.repeat = false}));
}

void InGameInterface::ReturnToFraming() {
    Show(ShareOverlay(), false);
    Show(FramingOverlay(), true);
}

} // namespace fc
