/*
 * Opens the popups of the title screen one at a time, clicks their buttons by name and checks what
 * that did to the settings, the player status and the widgets. The fixture restarts the game and
 * arrives at the title before each test. Most tests then pair Open, which waits for a button on
 * the popup, with ClosedBy, which clicks a way out and waits for SettingsButton. That button
 * serves as the sign that the title is in front again, so a popup that stays up fails the wait.
 */
#include "engine/scene/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/menus/SettingsPopup.h"
#include "game/menus/SubscribePopup.h"
#include "game/menus/TitleScreenInterface.h"
#include "game/outreach/CrossPromo.h"
#include "services/Services.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class MenuPopupsTest : public GameTest {
protected:
    // The ASSERT inside Restart counts here too: gtest skips the test body once a fatal failure is
    // recorded during SetUp.
    void SetUp() override { Restart(); }

    void Restart() {
        RestartGame();
        // Set before the title loads. Otherwise the rating popup or the company's creation could
        // greet the arrival and cover the button waited for below.
        Status().SetRateSeen(true);
        Game().CompanyManager().CompanyCreated();
        Game().AssetsLoader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(WaitFor("SettingsButton"));
    }

    /// Opens a popup over the title, as the title's own chain does.
    void Open(PopupNames popup, std::string_view readyWhen) {
        // The enumerator's name is what the loader is asked for, so renaming a PopupNames value
        // changes which popup is requested.
        Game().AssetsLoader().Load(EnumName(popup), GameObject::FindComponent<TitleScreenInterface>());
        ASSERT_TRUE(WaitFor(readyWhen));
    }
    // Takes whichever button leads back to the title, not just a close button: "Great", "BG" and
    // the social page buttons work as well. A failed ASSERT leaves this helper only, and the
    // calling test goes on with its next statement.
    void ClosedBy(std::string_view button) {
        Click(button);
        ASSERT_TRUE(WaitFor("SettingsButton"));
    }

    static fc::SettingsManager& Settings() { return Game().SettingsManager(); }
    // The popup must be open, as the component found is dereferenced at once.
    static SettingsPopup& Popup() { return *GameObject::FindComponent<SettingsPopup>(); }
};

TEST_F(MenuPopupsTest, EverySettingComesRoundAtBothEnds) {
    struct Case {
        const char* button;
        // Puts the setting at the value to step from; gives then tells whether one click led to
        // the expected value.
        std::function<void()> from;
        std::function<bool()> gives;
    };
    using enum SuportedLanguages;
    fc::SettingsManager& settings = Settings();
    // Language shows the ring: right from KR gives EN and left from EN gives KR, so those two are
    // its ends. Steering runs the same way between WheelLeft and TiltRight.
    const Case cases[] = {
        {"RightArrowLanguageButton", [&] { settings.SetLanguage(KR); }, [&] { return settings.Language() == EN; }},
        {"LeftArrowLanguageButton", [&] { settings.SetLanguage(EN); }, [&] { return settings.Language() == KR; }},
        {"RightArrowUnitsButton", [&] { settings.SetMetric(Metrics::Imperial); },
         [&] { return settings.Metric() == Metrics::Metric; }},
        {"LeftArrowUnitsButton", [&] { settings.SetMetric(Metrics::Metric); },
         [&] { return settings.Metric() == Metrics::Imperial; }},
        {"RightArrowGraphicsButton", [&] { settings.SetQualityLevel(QualityLevel::Ultra); },
         [&] { return settings.QualityLevel() == QualityLevel::Low; }},
        {"LeftArrowGraphicsButton", [&] { settings.SetQualityLevel(QualityLevel::Low); },
         [&] { return settings.QualityLevel() == QualityLevel::Ultra; }},
        {"LeftArrowResolutionButton", [&] { settings.SetResolutionLevel(QualityLevel::Low); },
         [&] { return settings.ResolutionLevel() == QualityLevel::Ultra; }},
        {"LeftArrowSteeringButton", [&] { settings.SetSelectedInput(InputOptions::WheelLeft); },
         [&] { return settings.SelectedInput() == InputOptions::TiltRight; }},
        {"RightArrowSteeringButton", [&] { settings.SetSelectedInput(InputOptions::TiltRight); },
         [&] { return settings.SelectedInput() == InputOptions::WheelLeft; }},
        // The keys drive in every layout, so the keyboard is never one to step to or from.
        {"LeftArrowSteeringButton", [&] { settings.SetSelectedInput(InputOptions::Keyboard); },
         [&] { return settings.SelectedInput() == InputOptions::TiltRight; }},
        {"LeftArrowMirrorButton", [&] { settings.SetMirror(true); }, [&] { return !settings.Mirror(); }},
        {"RightArrowMirrorButton", [&] { settings.SetMirror(false); }, [&] { return settings.Mirror(); }},
        {"RightArrowAutoRotateCameraButton", [&] { settings.SetCameraAutoRotate(false); },
         [&] { return settings.CameraAutoRotate(); }},
        {"LeftArrowSliderPedalsButton", [&] { settings.SetSliderPedals(true); },
         [&] { return !settings.SliderPedals(); }},
    };
    for (const Case& each : cases) {
        // Runs before the popup opens, so the popup starts from this value and not from what the
        // previous case left.
        each.from();
        Open(PopupNames::SettingsPopup, each.button);
        Click(each.button);
        // Read while the popup is still open, so the click itself has to change the setting.
        // EXPECT lets the remaining cases run after a miss.
        EXPECT_TRUE(each.gives()) << each.button;
        ClosedBy("CloseButton");
    }
}

TEST_F(MenuPopupsTest, TheSettingsPopupShowsEachValueAndSpeaksTheLanguageItSwitchesTo) {
    Open(PopupNames::SettingsPopup, "CloseButton");
    // Stays valid through the language switch, which rewrites the texts of the open popup instead
    // of opening a new one.
    SettingsPopup& popup = Popup();
    EXPECT_EQ(popup.unitsStructure.value->text, "KMH");
    EXPECT_EQ(popup.graphicsStructure.value->text, "MEDIUM");
    EXPECT_EQ(popup.mirrorStructure.value->text, "OFF");
    // Both sprites are kept by value. A reference to the widget's field would follow the change
    // and always compare equal later.
    const ui::Sprite english = popup.languageStructure.flagHolder->sprite;
    const ui::Sprite arrows = popup.steeringStructure.valueImage->sprite;

    Click("RightArrowLanguageButton");
    EXPECT_EQ(TextLoaderManager::GetCurrentLanguage(), SuportedLanguages::FR);
    EXPECT_EQ(popup.titleText->text, "RÉGLAGES");
    EXPECT_EQ(popup.graphicsStructure.title->text, "GRAPHISMES");
    // Each value agrees with its own setting: "graphismes" is masculine plural, "résolution" feminine.
    EXPECT_EQ(popup.graphicsStructure.value->text, "MOYENS");
    EXPECT_EQ(popup.resolutionStructure.title->text, "RÉSOLUTION");
    // Only the ending is checked, so the test does not depend on the level the resolution starts
    // at.
    EXPECT_TRUE(popup.resolutionStructure.value->text.ends_with("E")) << popup.resolutionStructure.value->text;
    EXPECT_NE(popup.languageStructure.flagHolder->sprite, english);
    Click("RightArrowUnitsButton");
    EXPECT_EQ(popup.unitsStructure.value->text, "MPH");
    Click("RightArrowSteeringButton");
    EXPECT_NE(popup.steeringStructure.valueImage->sprite, arrows);
    Click("RightArrowMirrorButton");
    // A value changed after the switch has to come out in the new language too, not just the texts
    // redrawn by the switch.
    EXPECT_EQ(popup.mirrorStructure.value->text, "ACTIVÉ");
    ClosedBy("CloseButton");
}

TEST_F(MenuPopupsTest, TheSettingsReachTheDiskWhenThePopupGoesEvenUntouchedOrByTheBackKey) {
    // Changed behind the popup's back, in memory only.
    Settings().SetTiltSensitivity(1.25f);
    Open(PopupNames::SettingsPopup, "CloseButton");
    PressBack();
    ASSERT_TRUE(WaitFor("SettingsButton"));
    // The new run reads the settings afresh. No popup button touched the 1.25, so it survives only
    // if closing the popup wrote it out.
    Restart();
    EXPECT_FLOAT_EQ(Settings().TiltSensitivity(), 1.25f);
}

TEST_F(MenuPopupsTest, OnlyAHappyAnswerEndsTheRatingQuestions) {
    Open(PopupNames::RatePopup, "SoAndSo");
    ClosedBy("SoAndSo");
    // Restart marks the question as seen. Unless that is undone, the flag would be true whatever
    // the answers do.
    Status().SetRateSeen(false);
    Open(PopupNames::RatePopup, "SoAndSo");
    ClosedBy("SoAndSo");
    EXPECT_FALSE(Status().RateSeen());
    Open(PopupNames::RatePopup, "Great");
    ClosedBy("Great");
    EXPECT_TRUE(Status().RateSeen());
}

TEST_F(MenuPopupsTest, EveryCloseButtonOfTheTitlePopupsClosesItsPopup) {
    // A close button that nothing handles leaves the player behind the popup; one without a close button goes by
    // the back key.
    const std::pair<PopupNames, const char*> popups[] = {
        {PopupNames::RatePopup, "Great"},
        {PopupNames::CrossPromoPopup, "BG"},
        {PopupNames::UpdateNewPopup, "CloseButton"},
        {PopupNames::SubscribePopup, "CloseButton"},
        {PopupNames::SettingsPopup, "CloseButton"},
        {PopupNames::AboutPopup, "CloseButton"},
    };
    for (const auto& [popup, readyWhen] : popups) {
        Open(popup, readyWhen);
        // Looked up at run time, so a new entry in the list needs just a button to wait for,
        // whichever way its popup closes.
        if (PressablePoint("CloseButton"))
            Click("CloseButton");
        else
            PressBack();
        // Stops at the first popup that stays, because the next one would open on top of it.
        ASSERT_TRUE(WaitFor("SettingsButton")) << EnumName(popup) << " stays open";
    }
}

TEST_F(MenuPopupsTest, EachSocialPagePaysItsCoinsOnce) {
    services::Get().config.links = {{"youtube", "https://example.com/channel"},
                                    {"instagram", "https://example.com/photos"},
                                    {"facebook", "https://example.com/page"}};
    const int coins = Status().TotalCoins();
    const int allTime = Status().AllTimeCoins();
    // YouTube is visited twice and Facebook once: 30 + 0 + 30 gives the 60 expected below.
    // Instagram is left out to show how an unpaid page looks.
    for (const char* page : {"SubscribeYoutubeButton", "SubscribeYoutubeButton", "LikeOnFacebookButton"}) {
        Open(PopupNames::SubscribePopup, page);
        // The page button also closes the popup, so each round opens it again.
        ClosedBy(page);
    }
    EXPECT_EQ(Status().TotalCoins(), coins + 60) << "a second visit pays nothing";
    EXPECT_EQ(Status().AllTimeCoins(), allTime) << "a gift is not an earning";
    EXPECT_TRUE(Status().FreeCoinsWasGived(FreeCoinsCategory::SubscribeYoutube));
    EXPECT_FALSE(Status().FreeCoinsWasGived(FreeCoinsCategory::SubscribeInstagram));

    // Opened anew to see the holders after the payments: a paid page shows the plain one, an
    // unpaid page the one with the prize.
    Open(PopupNames::SubscribePopup, "CloseButton");
    const SubscribePopup& popup = *GameObject::FindComponent<SubscribePopup>();
    EXPECT_FALSE(popup.youtube.rewardHolder->IsActive());
    EXPECT_TRUE(popup.youtube.plainHolder->IsActive());
    EXPECT_TRUE(popup.instagram.rewardHolder->IsActive());
    EXPECT_EQ(popup.instagram.prizeText->text, "+30");
    EXPECT_EQ(popup.instagram.title->text, "FOLLOW US ON INSTAGRAM");
    ClosedBy("CloseButton");
}

TEST_F(MenuPopupsTest, TappingThePromotionEndsItsShowingsAndClosingItDoesNot) {
    CrossPromo& promo = *CrossPromo::Instance();
    // Closing comes first, while the count is still 0. After a tap has moved it to 5, an unchanged
    // count would be harder to tell apart.
    Open(PopupNames::CrossPromoPopup, "CloseButton");
    ClosedBy("CloseButton");
    EXPECT_EQ(promo.GetNumberOfGameEntries(), 0);
    Open(PopupNames::CrossPromoPopup, "BG");
    ClosedBy("BG");
    EXPECT_EQ(promo.GetNumberOfGameEntries(), 5);
}

TEST_F(MenuPopupsTest, YesLeavesTheGameAndNoStays) {
    Click("ExitButton");
    ClosedBy("NoButton");
    // Checked before Yes is clicked, since the request is kept by the engine and not by the popup.
    EXPECT_FALSE(Engine::QuitRequested());
    Click("ExitButton");
    Click("YesButton");
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(MenuPopupsTest, AnUpdateIsAnnouncedOnceAtTheNextArrival) {
    Status().showUpdatePopup = 1;
    // The fixture has already arrived at the title once without a notice, so a second arrival is
    // needed to bring it up.
    Game().AssetsLoader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
    ASSERT_TRUE(WaitFor("CloseButton"));
    EXPECT_EQ(Status().UpdatePopupNumber(), 1);
    ClosedBy("CloseButton");
    // Another popup is opened and closed to give the title one more return at which the notice
    // could show again.
    Click("AboutButton");
    ClosedBy("CloseButton");
    EXPECT_EQ(GameObject::FindComponents<GenericPopup>().size(), 0u) << "the notice does not come back";
}

} // namespace
} // namespace fc
