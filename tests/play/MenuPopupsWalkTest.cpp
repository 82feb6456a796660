// The menus' popups that only a player's history brings: founding the company, a shift at work, changes left unbought,
// the cloud's answers and the lobby's errors. Each opens in the state that brings it, in every language and window
// shape, is left by its button and by the back key, and shows no clipped text and no missing letter.

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/multiplayer/MultiplayerInterface.h"
#include "play/WalkTest.h"
#include "services/rooms/RoomClient.h"

#include <fstream>
#include <functional>

namespace fc {
namespace {

class MenuPopupsWalkTest : public WalkTest {
protected:
    std::function<void()> Clicking(std::string widget) {
        return [this, widget] { Do("click " + widget); };
    }

    /// In every language: `enter` brings the screen below into being in it, as a player who set the language at the
    /// title and came back does; then the popup opens, is looked at and left by its button, and opens again and is
    /// left by the back key. `after` is what takes input once it has gone.
    void WalkInEveryLanguage(const std::string& name, const std::function<void()>& enter,
                             const std::function<void()>& open, std::string_view leave, std::string_view after) {
        for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
            SetLanguage(each);
            enter();
            for (const bool byBackKey : {false, true}) {
                open();
                Do(fmt::format("wait {} 30; step 0.3", leave));
                ExpectOpen(name);
                if (byBackKey) {
                    PressBack();
                } else {
                    ExpectReadableInEveryShape(name);
                    Do(fmt::format("click {}", leave));
                }
                Do(fmt::format("wait {} 30", after));
                ExpectClosed(name);
            }
        }
        SetLanguage(SuportedLanguages::EN);
        walked.insert(name);
    }

    /// From the title screen or from a screen whose back button leads there, into the garage.
    void EnterGarage() {
        if (!Try("wait GarageButton 1"))
            Do("click BackButton");
        Do("wait GarageButton 30; click GarageButton; wait SendToWorkButton 30; step 0.5");
    }

    void Finally() {
        EXPECT_EQ(State()["faults"], 0);
        EXPECT_EQ(State()["missing"], Json::array());
    }
};

TEST_F(MenuPopupsWalkTest, FoundingTheCompany) {
    StartInEveryShape();
    Do(R"(write CompanyManager {"CompanyCreated":false})");
    // The title screen asks for the company at once; the walk asks again in each language, as a new start does.
    Do("wait CompanyNameField 30");
    const auto ask = [] {
        if (!GameObject::FindComponent<GenericPopup>())
            GameManager::Instance()->AssetsLoader().Load("CompanyCreationPopup", nullptr);
    };
    for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
        SetLanguage(each);
        ask();
        Do("wait CompanyNameField 30; step 0.3");
        ExpectOpen("CompanyCreationPopup");
        ExpectReadableInEveryShape("CompanyCreationPopup");
        // The emblem's chooser goes back to the founding by its button, the driver's by the back key.
        Do("click ChooseCompanyLogoButton; wait DoneButton; step 0.3");
        ExpectOpen("CompanyLogosPopup");
        ExpectReadableInEveryShape("CompanyLogosPopup-Emblem");
        Do("click DoneButton; wait ChooseAvatarButton; click ChooseAvatarButton; wait DoneButton; step 0.3");
        ExpectReadableInEveryShape("CompanyLogosPopup-Driver");
        PressBack();
        Do("wait CompanyNameField");
        ExpectClosed("CompanyLogosPopup");
        // Put off by the back key, it comes again at the next start; the name typed is kept.
        if (each != SuportedLanguages::KR) {
            Do("type CompanyNameField Crest Cabs; step 0.3");
            PressBack();
            Do("wait GarageButton");
            ExpectClosed("CompanyCreationPopup");
        }
    }
    Do("click CreateButton; wait GarageButton");
    EXPECT_TRUE(Do("read CompanyManager")["record"]["CompanyCreated"]);
    walked.insert("CompanyLogosPopup");
    Finally();
}

TEST_F(MenuPopupsWalkTest, AShiftAtWork) {
    StartInEveryShape();
    AtTitle();
    EnterGarage();
    Do("click SendToWorkButton; step 0.5");
    // The car on show is at work: its play button offers to end the shift, and the fleet's claim is at hand, which
    // names the cars that it covers in the company's own words.
    asTheyStand = {"SelectedCarsValue"};
    WalkInEveryLanguage(
        "ClaimShiftProfitPopup", [this] { EnterGarage(); }, Clicking("PlayButton"), "CloseButton", "SendToWorkButton");
    WalkInEveryLanguage(
        "ClaimAllShiftProfitPopup", [this] { EnterGarage(); }, Clicking("ClaimAllButton"), "CloseButton",
        "SendToWorkButton");
    Finally();
}

TEST_F(MenuPopupsWalkTest, AChangeLeftUnbought) {
    StartInEveryShape();
    AtTitle();
    // Leaving with a rim tried on asks first; no, by its button or the back key, stays.
    const auto tryARim = [this] {
        if (Try("wait NextButton 1"))
            Do("click BackButton; wait YesButton; click YesButton");
        EnterGarage();
        Do("click RimsButton; wait NextButton; click NextButton; step 1");
    };
    WalkInEveryLanguage("CustomizeConfirmationPopup", tryARim, Clicking("BackButton"), "NoButton", "NextButton");
    Do("click BackButton; wait YesButton; click YesButton; wait SendToWorkButton");
    Finally();
}

TEST_F(MenuPopupsWalkTest, TheCloudsAnswers) {
    const auto ask = [this](const char* button, TextIds answer) {
        return [this, button, answer] {
            Do(fmt::format("click CloudSaveButton; click {}", button));
            for (int i = 0; i < 100 && !IsOpen("SaveLoadCloudPopup"); ++i)
                Do("step 0.1");
            Do("wait CloseButton; step 0.3");
            EXPECT_EQ(TextOf("StateText"), TextLoaderManager::GetText(answer)) << button << " in " << language;
        };
    };
    const auto atTitle = [this] { Do("wait CloudSaveButton 30"); };
    // A folder for the slots that cannot be made, as on a full or read-only disk: the copy fails.
    std::ofstream(dataFolder.Path() + "/services.json")
        << fmt::format(R"({{"cloud_dir": "{}/services.json/slots"}})", dataFolder.Path());
    StartInEveryShape();
    AtTitle();
    WalkInEveryLanguage("SaveLoadCloudPopup", atTitle, ask("SaveGameButton", TextIds::Failed), "CloseButton",
                        "CloudSaveButton");
    // Where it can be written, it is; and what was copied comes back.
    std::ofstream(dataFolder.Path() + "/services.json")
        << fmt::format(R"({{"cloud_dir": "{}/slots"}})", dataFolder.Path());
    StartInEveryShape();
    AtTitle();
    WalkInEveryLanguage("SaveLoadCloudPopup", atTitle, ask("SaveGameButton", TextIds::Successful), "CloseButton",
                        "CloudSaveButton");
    WalkInEveryLanguage("SaveLoadCloudPopup", atTitle, ask("LoadGameButton", TextIds::Successful), "CloseButton",
                        "CloudSaveButton");
    Finally();
}

TEST_F(MenuPopupsWalkTest, TheLobbysErrors) {
    UsePrivateRoomServer();
    StartInEveryShape();
    AtTitle();
    // Into the lobby afresh in each language, as from the title screen.
    const auto enterLobby = [this] {
        if (!Try("wait MultiplayerButton 1"))
            Do("click BackButton; wait MultiplayerButton 30");
        Do("click MultiplayerButton");
        AwaitOnline("CreateRoom");
    };
    // No room of that name.
    WalkInEveryLanguage(
        "PrivateRoomErrorPopup", enterLobby,
        [this] {
            Do("type RoomNameField Nowhere_Room; click JoinPrivate");
            AwaitOnline("CloseButton");
            Do("step 0.5");
            const Json widgets = Widgets();
            const Json told = std::string(services::Describe(services::Refusal::NoSuchRoom));
            EXPECT_TRUE(std::ranges::any_of(widgets, [&](const Json& widget) { return widget["text"] == told; }))
                << "the refusal in the server's words: " << told;
        },
        "CloseButton", "JoinPrivate");
    // The connection is lost; the lobby shows it, and the player leaves.
    WalkInEveryLanguage(
        "MultiplayerErrorPopup", enterLobby,
        [] { Global<services::RoomClient>().onDisconnected.Raise(services::DisconnectCause::ConnectionLost); },
        "CloseButton", "BackButton");
    Do("click BackButton; wait GarageButton 30");
    Finally();
}

} // namespace
} // namespace fc
