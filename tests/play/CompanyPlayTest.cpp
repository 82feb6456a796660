// The taxi company by clicks alone: founding it, and shifts that run on while the game is closed.

#include "play/PlayTest.h"

namespace fc {
namespace {

/// What the starting taxi clears on a whole shift.
constexpr int kWholeShift = 265;

class CompanyPlayTest : public PlayTest {
protected:
    void EnterGarage() {
        AtTitle();
        Do("click GarageButton; wait SendToWorkButton; step 0.5");
    }
    int Money() { return State()["money"]; }
};

TEST_F(CompanyPlayTest, ANewPlayerFoundsTheCompanyFirst) {
    Do(R"(write CompanyManager {"CompanyCreated":false})");
    Do("wait CompanyNameField 60");
    EXPECT_EQ(State()["popups"], Json::array({"CompanyCreationPopup"}));
    EXPECT_FALSE(Try("wait CreateButton 0.5")) << "no name, no company";
    Do("type CompanyNameField Crest Cabs");

    Do("click ChooseCompanyLogoButton; click LogoButton_5; click DoneButton; wait CreateButton");
    Do("click ChooseAvatarButton; click AvatarButton_4; key Escape down; key Escape up; wait CreateButton");
    EXPECT_EQ(TextOf("CompanyNameField"), "Crest Cabs");
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
        EXPECT_FALSE(widget.clipped) << widget.name;

    Do("click CreateButton; wait GarageButton");
    const Json record = Do("read CompanyManager")["record"];
    EXPECT_TRUE(record["CompanyCreated"]);
    EXPECT_EQ(record["CompanyName"], "Crest Cabs");
}

TEST_F(CompanyPlayTest, ACarOutOnAShiftDrivesInNoRoom) {
    EnterGarage();
    Do("click SendToWorkButton; step 0.5");
    Do("key Escape down; key Escape up; click MultiplayerButton; wait PlayerNameField; step 2");
    EXPECT_FALSE(Try("wait CreateRoom 2"));
    EXPECT_FALSE(TextOf("CarOnShift").empty());

    // Called back, it may go online.
    Do("click BackButton; click GarageButton; wait PlayButton; click PlayButton; wait ClaimButton; click ClaimButton");
    Do("click CloseButton; step 1; key Escape down; key Escape up; click MultiplayerButton; wait CreateRoom");
    EXPECT_THROW(TextOf("CarOnShift"), std::runtime_error);
}

TEST_F(CompanyPlayTest, FreeRideTakesACarOutOnAShiftToTheGarageInstead) {
    EnterGarage();
    Do("click SendToWorkButton; step 0.5");
    Do("key Escape down; key Escape up; click FreeRideButton; wait PlayButton");
    EXPECT_EQ(TextOf("PlayButton"), "CANCEL SHIFT") << "the garage shows the car at work";
    EXPECT_FALSE(Try("wait Button_TimeOfDay_0 1"));
}

TEST_F(CompanyPlayTest, AShiftPaysInPartWhenCutShortAndInFullWhenFinished) {
    EnterGarage();
    Do("click SendToWorkButton; step 0.5");
    EXPECT_EQ(TextOf("PlayButton"), "CANCEL SHIFT");

    // Five minutes later, in a new run, the shift is cut short for a third of its pay.
    Do("skip 300; quit");
    Restart();
    EnterGarage();
    EXPECT_EQ(TextOf("PlayButton"), "CANCEL SHIFT");
    int before = Money();
    Do("click PlayButton; wait ClaimButton; click ClaimButton; wait CloseButton");
    EXPECT_NEAR(Money() - before, kWholeShift / 3, 3);
    Do("click CloseButton; wait SendToWorkButton");
    EXPECT_EQ(TextOf("PlayButton"), "DRIVE");

    // Sent again, it finishes while the game is closed, and is still finished a run later.
    Do("click SendToWorkButton; step 0.5; skip 1200; quit");
    Restart();
    AtTitle();
    Do("step 1; quit");
    Restart();
    EnterGarage();
    EXPECT_EQ(TextOf("PlayButton"), "CLAIM");
    EXPECT_EQ(TextOf("SendToWorkButton"), "00:00:00");
    before = Money();
    Do("click PlayButton; wait ClaimButton; click ClaimButton; wait CloseButton");
    EXPECT_EQ(Money() - before, kWholeShift);

    // The claim is saved with the money.
    Do("quit");
    Restart();
    EXPECT_EQ(Do("read PlayerTaxi")["record"]["totalMoney"], before + kWholeShift);
}

} // namespace
} // namespace fc
