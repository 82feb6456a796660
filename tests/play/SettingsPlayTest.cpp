// The settings popup as a player uses it: every setting is seen or heard at once, and is still there after a restart.

#include "engine/audio/Wav.h"
#include "game/core/text/SuportedLanguages.h"
#include "play/PlayTest.h"

#include <cmath>

namespace fc {
namespace {

class SettingsPlayTest : public PlayTest {
protected:
    /// The loudness of the next seconds of the game's sound.
    float Loudness(float seconds) {
        const std::string path = dataFolder.Path() + "/heard.wav";
        Do(fmt::format("listen {} {}", seconds, path));
        const std::vector<std::int16_t> samples = ReadWavSamples(path);
        double sum = 0;
        for (const std::int16_t sample : samples)
            sum += static_cast<double>(sample) * sample;
        return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }

    Json SavedSettings() { return Do("read GameTaxi")["record"]["settings"]; }

    /// Triangles drawn a frame on a short drive, which also tells how long the city took to load.
    double TrianglesOnTheRoad() {
        const Json bench = Do("bench 2");
        EXPECT_GT(bench["load_s"].get<double>(), 0.5) << "the loading screen's fades alone take longer";
        return bench["triangles"];
    }

    void OpenSettings() { Do("click SettingsButton; wait CloseButton"); }
    void CloseSettings() { Do("click CloseButton; wait SettingsButton"); }
    /// From the title into Miami, past the first drive's choice of controls, which keeps the setting.
    void DriveInMiami() {
        EnterCity(GameCities::Miami);
        if (Try("wait SteerRight 20"))
            Do("click CloseButton");
        Do("wait PauseButton 30");
    }
    void BackToTitle() { Do("click PauseButton; click GarageButton; wait SettingsButton 60"); }
};

TEST_F(SettingsPlayTest, EverySettingActsAtOnceAndSurvivesARestart) {
    Do("wait SettingsButton; step 1");
    const float loud = Loudness(2);
    ASSERT_GT(loud, 100) << "the title's music plays";

    OpenSettings();
    Do("drag VolumeSlider 0.25 0.5; step 0.5");
    EXPECT_LT(Loudness(2), loud * 0.5f) << "the music is quieter while the popup is still open";

    // French, miles, the wheel on the right, low detail, no auto-rotation but the mirror and slider pedals on.
    Do("click RightArrowLanguageButton");
    EXPECT_EQ(TextOf("LanguageTitle"), "LANGUE") << "the popup speaks the new language at once";
    EXPECT_EQ(TextOf("LanguageName"), "FRANÇAIS");
    Do("click RightArrowUnitsButton; click LeftArrowSteeringButton; click LeftArrowSteeringButton");
    Do("click LeftArrowGraphicsButton");
    EXPECT_EQ(TextOf("GraphicsValue"), "FAIBLES"); // Agrees with "graphismes".
    Do("click RightArrowMirrorButton; click LeftArrowSliderPedalsButton");
    CloseSettings();
    EXPECT_EQ(TextOf("FreeRideButton"), "BALADE LIBRE") << "the title speaks the new language";

    const Json saved = SavedSettings();
    EXPECT_NEAR(saved["soundVolume"].get<float>(), 0.25f, 0.1f);
    EXPECT_EQ(saved["language"], ToInt(SuportedLanguages::FR));
    EXPECT_EQ(saved["metric"], ToInt(Metrics::Imperial));
    EXPECT_EQ(saved["input"], ToInt(InputOptions::WheelRight));
    EXPECT_EQ(saved["quality"]["qualityLevel"], ToInt(QualityLevel::Low));
    EXPECT_TRUE(saved["mirror"]);
    EXPECT_TRUE(saved["sliderPedals"]);

    // On the road: the wheel on the right, no arrows, miles an hour, and the low detail.
    DriveInMiami();
    const Json hud = Do("ui")["widgets"];
    // Where a finger can press it: the keys' own hidden controls do not count.
    const auto pressable = [&](std::string_view name) -> std::optional<int> {
        for (const Json& widget : hud)
            if (widget["name"] == name && widget["pressable"])
                return widget["rect"][0].get<int>();
        return std::nullopt;
    };
    ASSERT_TRUE(pressable("SteeringWheelUI"));
    EXPECT_GT(*pressable("SteeringWheelUI"), settings.width / 2) << "the wheel is on the right";
    EXPECT_FALSE(pressable("TurnLeft")) << "and there are no arrows";
    EXPECT_TRUE(std::ranges::any_of(hud, [](const Json& widget) { return widget["text"] == "MPH"; }));
    Do(fmt::format("shot {}/low.png", dataFolder.Path()));
    const double lowTriangles = TrianglesOnTheRoad();
    BackToTitle();

    // The next start keeps all of it; a higher preset draws more of the city.
    Restart();
    // The second start asks for a rating first.
    Do("click SoAndSo; wait SettingsButton");
    EXPECT_EQ(TextOf("FreeRideButton"), "BALADE LIBRE");
    OpenSettings();
    EXPECT_EQ(TextOf("LanguageName"), "FRANÇAIS");
    EXPECT_EQ(TextOf("UnitsValue"), "MPH");
    EXPECT_EQ(TextOf("MirrorValue"), "ACTIVÉ");
    Do("click RightArrowGraphicsButton; click RightArrowGraphicsButton");
    CloseSettings();
    EXPECT_EQ(SavedSettings()["quality"]["qualityLevel"], ToInt(QualityLevel::High));
    EXPECT_LT(Loudness(2), loud * 0.5f) << "the volume stays down";
    DriveInMiami();
    Do(fmt::format("shot {}/high.png", dataFolder.Path()));
    EXPECT_GT(TrianglesOnTheRoad(), lowTriangles * 1.3);
    EXPECT_EQ(State()["faults"], 0);
}

} // namespace
} // namespace fc
