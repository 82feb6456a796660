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

#include <functional>

namespace fc {
namespace {

class MenuPopupsWalkTest : public WalkTest {
protected:
    std::function<void()> Clicking(std::string widget) {
        return [this, widget] { Do("click " + widget); };
    }

    /// In every language: opens it, looks, leaves by its button; opens it again and leaves by the back key. `after`
    /// is what takes input once it has gone.
    void WalkInEveryLanguage(const std::string& name, const std::function<void()>& open, std::string_view leave,
                             std::string_view after) {
        for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
            SetLanguage(each);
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
    Do("click GarageButton; wait SendToWorkButton; click SendToWorkButton; step 0.5");
    // The car on show is at work: its play button offers to end the shift, and the fleet's claim is at hand.
    WalkInEveryLanguage("ClaimShiftProfitPopup", Clicking("PlayButton"), "CloseButton", "SendToWorkButton");
    WalkInEveryLanguage("ClaimAllShiftProfitPopup", Clicking("ClaimAllButton"), "CloseButton", "SendToWorkButton");
    Finally();
}

TEST_F(MenuPopupsWalkTest, AChangeLeftUnbought) {
    StartInEveryShape();
    AtTitle();
    Do("click GarageButton; click RimsButton; wait NextButton; click NextButton; step 1");
    // Leaving with a rim tried on asks first; no, by its button or the back key, stays.
    WalkInEveryLanguage("CustomizeConfirmationPopup", Clicking("BackButton"), "NoButton", "NextButton");
    Do("click BackButton; wait YesButton; click YesButton; wait SendToWorkButton");
    Finally();
}

TEST_F(MenuPopupsWalkTest, TheCloudsAnswers) {
    StartInEveryShape();
    AtTitle();
    const auto ask = [this](const char* button, TextIds answer) {
        return [this, button, answer] {
            Do(fmt::format("click CloudSaveButton; click {}", button));
            for (int i = 0; i < 100 && !IsOpen("SaveLoadCloudPopup"); ++i)
                Do("step 0.1");
            Do("wait CloseButton; step 0.3");
            EXPECT_EQ(TextOf("StateText"), TextLoaderManager::GetText(answer)) << button << " in " << language;
        };
    };
    // An empty slot reads without fault and changes nothing; once saved, it reads the game back.
    WalkInEveryLanguage("SaveLoadCloudPopup", ask("LoadGameButton", TextIds::Successful), "CloseButton",
                        "CloudSaveButton");
    WalkInEveryLanguage("SaveLoadCloudPopup", ask("SaveGameButton", TextIds::Successful), "CloseButton",
                        "CloudSaveButton");
    WalkInEveryLanguage("SaveLoadCloudPopup", ask("LoadGameButton", TextIds::Successful), "CloseButton",
                        "CloudSaveButton");
    Finally();
}

TEST_F(MenuPopupsWalkTest, TheLobbysErrors) {
    StartInEveryShape();
    AtTitle();
    Do("click MultiplayerButton; wait CreateRoom 30");
    // No room of that name.
    WalkInEveryLanguage(
        "PrivateRoomErrorPopup",
        [this] {
            Do("type RoomNameField Nowhere_Room; click JoinPrivate");
            for (int i = 0; i < 100 && !IsOpen("PrivateRoomErrorPopup"); ++i)
                Do("step 0.1");
            Do("step 0.5");
            const Json widgets = Widgets();
            const Json told = TextLoaderManager::GetText(TextIds::PrivateRoomErrorText);
            EXPECT_TRUE(std::ranges::any_of(widgets, [&](const Json& widget) { return widget["text"] == told; }))
                << "the refusal in the player's words: " << told;
        },
        "CloseButton", "JoinPrivate");
    // The connection is lost; the lobby shows it, and the player leaves.
    WalkInEveryLanguage(
        "MultiplayerErrorPopup",
        [] { Global<services::RoomClient>().onDisconnected.Raise(services::DisconnectCause::ConnectionLost); },
        "CloseButton", "BackButton");
    Do("click BackButton; wait GarageButton 30");
    Finally();
}

} // namespace
} // namespace fc
