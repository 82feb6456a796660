/*
 * Checks how graphics, language and unit choices are suggested, saved and applied. Device and
 * screen values go in, the settings manager keeps the choice, and the tests read the effect from
 * the render scale, the objects that are shown or a formatted figure. Screen size, device and
 * render scale are global, so a test that wants a start to see them sets them before that start.
 */
#include "engine/core/Screen.h"
#include "engine/render/Quality.h"
#include "engine/scene/Template.h"
#include "game/core/settings/FpsCounter.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/LanguageDetection.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/garage/GarageManager.h"
#include "support/GameTest.h"

namespace fc {
namespace {

using enum QualityLevel;
using SettingsTest = GameTest;

TEST(DeviceQualityTest, TheFirstSettingsFollowTheDevice) {
    // Rows sit on both sides of the limits: 1900 against 1899 in the second value moves quality
    // from High to Medium, and 4000 against 3999 of memory moves resolution from High to Medium.
    // The third value counts too, as 3000 with 40 earns Medium quality while 4000 with 35 gets
    // Low. With 2999 of memory both levels are Low, even beside 4000 and 50.
    const struct {
        DeviceValues device;
        QualityLevel quality, resolution;
    } cases[] = {
        {{8000, 1900, 50}, High, High}, {{8000, 1899, 50}, Medium, High}, {{6000, 0, 30}, Medium, High},
        {{4000, 0, 35}, Low, High},     {{3999, 0, 35}, Low, Medium},     {{3000, 0, 40}, Medium, Medium},
        {{2999, 4000, 50}, Low, Low},
    };
    for (const auto& [device, quality, resolution] : cases) {
        EXPECT_EQ(SuggestedQualityLevel(device), quality) << device.ram;
        EXPECT_EQ(SuggestedResolutionLevel(device), resolution) << device.ram;
    }
    // The preset depends on memory as well as on the level, and 1300 itself still falls on the
    // lower side of the limit.
    EXPECT_EQ(QualityPresetIndex({.ram = 1300}, Medium), 3);
    EXPECT_EQ(QualityPresetIndex({.ram = 1301}, Medium), 1);
}

TEST_F(SettingsTest, SavedGraphicsReachTheRendererAtTheNextStart) {
    Screen::SetSize(2560, 1440);
    StartGame();
    EXPECT_EQ(Quality::RenderScale(), 0.75f);
    Game().SettingsManager().SetResolutionLevel(Medium);
    Game().SettingsManager().SetQualityLevel(Ultra);
    Game().SettingsManager().Save();

    RestartGame();
    EXPECT_EQ(Quality::RenderScale(), 0.62f);
    EXPECT_EQ(Quality::Level(), 3);
    // 2560 * 0.62 is 1587.2 and 1440 * 0.62 is 892.8, so only the height tells cutting from
    // rounding.
    EXPECT_EQ(Quality::RenderPixels(2560), 1587);
    EXPECT_EQ(Quality::RenderPixels(1440), 892) << "cut toward zero, not rounded";
}

TEST_F(SettingsTest, TheNativeSizeIsScaledAndCutTowardZero) {
    const struct {
        int width, height;
        QualityLevel level;
        int renderWidth, renderHeight;
    } cases[] = {
        {2560, 1440, Medium, 1587, 892}, {1280, 720, High, 1280, 720},   {1600, 900, High, 1440, 810},
        {1920, 1080, Low, 1248, 702},    {1366, 768, Medium, 1024, 576},
    };
    for (const auto& [width, height, level, renderWidth, renderHeight] : cases) {
        // The scale is worked out from the width alone and then serves both sides: 1600 at High
        // gives 0.9, hence 1440 by 810. 1366 at Medium gives 0.75, and 1024.5 is cut to 1024.
        Quality::SetRenderScale(ResolutionScale(static_cast<float>(width), level));
        EXPECT_EQ(Quality::RenderPixels(width), renderWidth) << width;
        EXPECT_EQ(Quality::RenderPixels(height), renderHeight) << width;
    }
    // The scale outlives the test, so it goes back to full size for the tests that follow.
    Quality::SetRenderScale(1);
}

TEST_F(SettingsTest, TheFirstStartsScreenAndTheDevicesLanguageStaySuggested) {
    Screen::SetSize(2560, 1440);
    Global<Device>().language = "de";
    StartGame();
    // The second start meets a smaller screen, yet the default resolution must remain that of the
    // first start.
    Screen::SetSize(1280, 720);
    RestartGame();
    const SettingsManager& settings = Game().SettingsManager();
    EXPECT_EQ(settings.GetDefaultResolution().width, 2560);
    EXPECT_EQ(settings.GetDefaultResolution().height, 1440);
    EXPECT_EQ(SettingsManager::SetDefaultLanguage(), SuportedLanguages::EN) << "the tests start in English";
    // The device is read at each call, so the answer changes from EN to DE without another start.
    Global<Device>().language = "de";
    EXPECT_EQ(SettingsManager::SetDefaultLanguage(), SuportedLanguages::DE);
    EXPECT_FALSE(SettingsManager::GetShadowValueAtStart());
}

TEST_F(SettingsTest, OnlySomeSystemLanguagesAreTakenOver) {
    Global<Device>().language = "pt";
    EXPECT_EQ(LanguageDetection::GetDeviceLanguage(), SuportedLanguages::PT);
    // Russian is among the game's languages, but a device set to it still gets English.
    Global<Device>().language = "ru";
    EXPECT_EQ(LanguageDetection::GetDeviceLanguage(), SuportedLanguages::EN);
}

TEST_F(SettingsTest, TheProbeChoosesQualityFromTheFrameRate) {
    StartGame();
    RegisterTemplate("PerformanceTest/ObjectsForPerformanceTest", [](GameObject&) {});
    auto& probe = GameObject::Create("Probe").AddComponent<FpsCounter>().Init();
    // A showroom of nothing but its two sets of objects, which follow the choice.
    auto& garage = GameObject::Create("Showroom").AddComponent<GarageManager>();
    garage.SetEnabled(false);
    // Both sets begin inactive, so the first round, High, has to switch its set on.
    for (Ref<GameObject>* set : {&garage.lowQualityObjects, &garage.highQualityObjects}) {
        *set = GameObject::Create("QualityObjects");
        (*set)->SetActive(false);
    }
    // The rates fall from round to round, so each choice must also undo the one before: High shows
    // one set, Medium neither, Low the other.
    for (const auto& [fps, quality] : {std::pair{46.0f, High}, {44.0f, Medium}, {29.0f, Low}}) {
        probe.StartCalculateFps();
        // The frame length sets the rate, about 21.7 ms for 46 frames a second, so the result does
        // not hang on the speed of the machine.
        for (int frame = 0; frame < 10; ++frame)
            engine->RunFrame(1 / fps);
        probe.SetQualityLevel();
        EXPECT_EQ(Game().SettingsManager().QualityLevel(), quality) << fps;
        EXPECT_EQ(Game().SettingsManager().Mirror(), quality == High) << fps;
        EXPECT_EQ(garage.highQualityObjects->IsActive(), quality == High) << fps;
        EXPECT_EQ(garage.lowQualityObjects->IsActive(), quality == Low) << fps;
    }
}

TEST_F(SettingsTest, FiguresAreShownInTheChosenUnits) {
    using namespace GeneralFunctions;
    StartGame();
    // The fraction is cut, not rounded, and GetSpeed yields a whole number, or std::to_string
    // would add decimals.
    EXPECT_EQ(std::to_string(GetSpeed(100.9f)) + GetSpeedUnit(), "100KMH");
    Game().SettingsManager().SetMetric(Metrics::Imperial);
    EXPECT_EQ(std::to_string(GetSpeed(100)) + GetSpeedUnit(), "62MPH");
    EXPECT_FLOAT_EQ(GetAtmosphericPressure(760), 29.92f);
}

} // namespace

} // namespace fc
