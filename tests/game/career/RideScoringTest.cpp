// The numbers of a ride: fines and penalty score, mood, time limit and stars, fare, clients' cards.

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "game/career/ClientManager.h"
#include "game/career/GetEnumMember.h"
#include "game/career/scoring/HappinessManager.h"
#include "game/career/scoring/PenaltyManager.h"
#include "game/career/scoring/PrizeManager.h"
#include "game/career/scoring/RideTimeManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/hud/InGameInterface.h"
#include "game/people/WalkMan.h"
#include "support/GameTest.h"

#include <array>
#include <map>

namespace fc {
namespace {

// A started game with a level object that holds the scoring managers, a known balance and a record
// of the messages shown to the player. Tests add the further managers they need to the same level.
class RideScoringTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        level = &GameObject::Create("Level");
        penalties = &level->AddComponent<PenaltyManager>();
        listener = &GameObject::Create("Listener");
        // Enough for the whole table of penalties below, whose fines come to 230. A balance that
        // ran out would make the later fines look smaller than they are.
        Status().SetTotalMoney(1000);
        InGameInterface::onShowMessage.Add(listener, [this](const std::string& text, MessageInfoType type) {
            notices.push_back({text, type});
        });
    }

    GameObject* level = nullptr;
    PenaltyManager* penalties = nullptr;
    GameObject* listener = nullptr;
    std::vector<std::pair<std::string, MessageInfoType>> notices;
};

TEST_F(RideScoringTest, EachPenaltyCostsWhatThePersonalityMinds) {
    struct Case {
        PenaltyReason reason;
        Personality personality;
        int fine, score;
    };
    // Fine and score change separately. Hitting a man costs 30 and 3 points with a normal client;
    // a hurried one makes it 20 and 1, a sensitive one 40 and still 3.
    const Case cases[] = {
        {PenaltyReason::HitMan, Personality::Hurried, 20, 1},
        {PenaltyReason::HitMan, Personality::Sensitive, 40, 3},
        {PenaltyReason::HitMan, Personality::Normal, 30, 3},
        {PenaltyReason::HitMan, Personality::VeryHurried, 30, 3},
        {PenaltyReason::KillMan, Personality::Undecided, 50, 10},
        {PenaltyReason::HitCar, Personality::Sensitive, 30, 1},
        {PenaltyReason::HitMotorcycle, Personality::Normal, 20, 2},
        {PenaltyReason::HighSpeed, Personality::Sensitive, 10, 2},
        {PenaltyReason::HighSpeed, Personality::Hurried, 0, 0},
        {PenaltyReason::TrafficLights, Personality::Sensitive, 0, 0},
    };
    for (const Case& each : cases) {
        // The balance carries over from case to case, so the fine is measured as a difference.
        const int before = Status().TotalMoney();
        notices.clear();
        // The call does more than its name says: besides returning the score it takes the fine
        // from the balance and shows a message, and the next checks look at both.
        EXPECT_EQ(penalties->CalculateScore(each.reason, each.personality), each.score)
            << EnumName(each.reason) << " " << EnumName(each.personality);
        EXPECT_EQ(before - Status().TotalMoney(), each.fine)
            << EnumName(each.reason) << " " << EnumName(each.personality);
        EXPECT_EQ(notices.size(), each.fine > 0 ? 1u : 0u) << "a free penalty says nothing";
        if (each.fine > 0) {
            EXPECT_NE(notices.front().first.find(std::to_string(each.fine)), std::string::npos)
                << notices.front().first;
        }
    }
}

TEST_F(RideScoringTest, AFineLargerThanTheBalanceLeavesNothing) {
    // The fine is 30, so the balance stops at 0 and does not fall to -5.
    Status().SetTotalMoney(25);
    penalties->PenaltyManager_onPenalty(PenaltyReason::HitMan, Personality::Normal);
    EXPECT_EQ(Status().TotalMoney(), 0);
}

TEST_F(RideScoringTest, TheMoodFallsTenPointsABand) {
    HappinessManager& mood = level->AddComponent<HappinessManager>();
    for (int hit = 0; hit < 3; ++hit)
        penalties->PenaltyManager_onPenalty(PenaltyReason::HitMan, Personality::Normal);
    // The mood does not read the penalties here; it gets the total score by this call, which has
    // to be repeated after each new penalty. Three hits at 3 points give 9, still under the first
    // limit of 10, and the fourth gives 12.
    mood.SetHappinessLevel(penalties->penaltyScore);
    EXPECT_EQ(penalties->penaltyScore, 9);
    EXPECT_EQ(mood.happinessLevel, ToInt(HappinessLevel::Happy));
    penalties->PenaltyManager_onPenalty(PenaltyReason::HitMan, Personality::Normal);
    mood.SetHappinessLevel(penalties->penaltyScore);
    EXPECT_EQ(mood.happinessLevel, ToInt(HappinessLevel::Shocked));
    // 19 and 20 are the two sides of one limit, and 99 shows that nothing lies beyond Angry.
    const std::pair<int, HappinessLevel> bands[] = {{19, HappinessLevel::Shocked},
                                                    {20, HappinessLevel::Sad},
                                                    {30, HappinessLevel::Angry},
                                                    {99, HappinessLevel::Angry}};
    // In this loop `level` is the expected mood and hides the fixture's object of the same name.
    for (const auto& [score, level] : bands) {
        mood.SetHappinessLevel(score);
        EXPECT_EQ(mood.happinessLevel, ToInt(level)) << score;
    }
}

TEST_F(RideScoringTest, StarsCountHalvingsOfTheTimeLeft) {
    RideTimeManager& clock = level->AddComponent<RideTimeManager>();
    EXPECT_FLOAT_EQ(RideTimeManager::GetTime(1), 450);
    // A route of length 1 has 450 seconds, so this one has 100. The limits are its halvings cut to
    // whole seconds: 50, 25, 12 from 12.5, and 6.
    clock.StartTimer(100.0f / 450, false);
    EXPECT_EQ(clock.timeLimits, (std::array<int, 4>{50, 25, 12, 6}));
    // A limit counts as soon as the time left is equal to it: 26 seconds have passed only the
    // limit of 50 and give 1 star, 25 give 2. At 0 all four are passed.
    const std::pair<float, int> cases[] = {{51, 0}, {50, 1}, {26, 1}, {25, 2}, {7, 3}, {6, 4}, {0, 4}};
    for (const auto& [left, stars] : cases) {
        // Only the time left is changed; the limits stay those set by StartTimer.
        clock.currentTime = left;
        EXPECT_EQ(clock.GetStars(), stars) << left;
    }
    // Seconds are cut and not rounded, as 59.99 would otherwise read as a full minute. 125.7 is 2
    // minutes and 5 seconds, with the 5 padded to two digits.
    clock.currentTime = 59.99f;
    EXPECT_EQ(clock.GetFormattedTime(), "0:59");
    clock.currentTime = 125.7f;
    EXPECT_EQ(clock.GetFormattedTime(), "2:05");

    // The cut is random, so it is tried 20 times. What is left of 450 seconds lies between 157.5
    // and 292.5, with 0.01 allowed for float rounding.
    for (int ride = 0; ride < 20; ++ride) {
        clock.StartTimer(1, true);
        EXPECT_GE(clock.currentTime, 450 * 0.35f - 0.01f);
        EXPECT_LE(clock.currentTime, 450 * 0.65f + 0.01f) << "an urgent ride loses 35 to 65 %";
    }
    clock.StopTimer();
    clock.UpdateRideTime(10);
    const float held = clock.currentTime;
    clock.ResumeTimer();
    // 1000 seconds are more than the 292.5 an urgent ride can have at most, so the clock must stop
    // at exactly 0.
    clock.UpdateRideTime(1000);
    EXPECT_GT(held, 0);
    EXPECT_EQ(clock.currentTime, 0) << "never below 0";
}

TEST_F(RideScoringTest, TheFarePaysOnlyForGettingNearerThanEver) {
    PrizeManager& fare = level->AddComponent<PrizeManager>().Initialize(CarCategory::Regular);
    // Two points on a straight line, so the length of the route is just the x of the second.
    const auto route = [](float length) { return std::vector<Vec2>{{0, 0}, {length, 0}}; };
    fare.UpdateDistance(route(0.2f));
    EXPECT_EQ(fare.currentPrize, 0) << "nothing before the ride";
    fare.SetMission(route(0.5f));
    // The route got 0.05 shorter, and 0.05 x 600 is 30.
    fare.UpdateDistance(route(0.45f));
    EXPECT_EQ(fare.currentPrize, 30) << "600 a route unit in a regular car";

    // A new mission starts the fare from 0: the next step is worth 0.125 x 600 = 75, and the 30
    // from before is not added.
    fare.SetMission(route(0.5f));
    fare.UpdateDistance(route(0.375f));
    EXPECT_EQ(fare.currentPrize, 75);
    fare.UpdateDistance(route(0.6f));
    EXPECT_EQ(fare.currentPrize, 75) << "a detour pays nothing";
    // Paid from the shortest route so far, 0.375, and not from the detour of 0.6: 0.125 more gives
    // 75, for 150 in all. Measured from the detour it would add 210.
    fare.UpdateDistance(route(0.25f));
    EXPECT_EQ(fare.currentPrize, 150) << "only what is new";
    // The longer route becomes the new starting point. Without that, 0.625 would count as farther
    // away than the old best of 0.25 and pay nothing.
    fare.UpdateMission(route(0.75f));
    EXPECT_EQ(fare.currentPrize, 150) << "a new destination keeps the fare";
    fare.UpdateDistance(route(0.625f));
    EXPECT_EQ(fare.currentPrize, 225);

    PrizeManager& limousine = level->AddComponent<PrizeManager>().Initialize(CarCategory::Limousine);
    limousine.SetMission(route(0.5f));
    limousine.UpdateDistance(route(0.375f));
    // The same 0.125 pays 450 here, or 3600 a route unit, six times the regular rate. This manager
    // keeps its own fare beside the first one.
    EXPECT_EQ(limousine.currentPrize, 450);
}

TEST_F(RideScoringTest, ClientsAreDrawnFromTheirCitysNamesAndTheWeights) {
    GameObject& person = GameObject::Create("Person");
    ClientProfile& profile = person.AddComponent<ClientProfile>();
    const auto miami = ClientProfile::Names(GameCities::Miami, Gender::Female);
    EXPECT_EQ(miami.size(), 19u);
    std::map<Personality, int> personalities;
    for (int draw = 0; draw < 600; ++draw) {
        // Drawn for Los Angeles but looked up in the list for Miami, so both cities have to share
        // their names.
        profile.Initialize(Gender::Female, SocialStatus::Regular, GameCities::LosAngeles);
        EXPECT_NE(std::ranges::find(miami, profile.card.clientName), miami.end()) << profile.card.clientName;
        ++personalities[profile.card.personality];
    }
    // Five personalities drawn evenly give 600 / 5 = 120 each. Chance usually moves that by about
    // 10, so 45 leaves ample room and still shows a wrong weight.
    for (const Personality personality : EnumValues<Personality>())
        EXPECT_NEAR(personalities[personality], 120, 45) << EnumName(personality);

    int vips = 0;
    for (int draw = 0; draw < 1200; ++draw)
        vips += ClientManager::GenerateSocialStatus() == SocialStatus::VIP;
    // 1200 / 6 is 200, with a usual spread of about 13.
    EXPECT_NEAR(vips, 200, 50) << "one in six";
    EXPECT_EQ(GetEnumMember::GetMemberUsingPercent<Personality>(std::array{1, 2}), Personality::Normal)
        << "a table of the wrong length gives the first";
}

TEST_F(RideScoringTest, AClientsCardGoesOnceTheCamerasLoseSightOfHim) {
    GameObject& eye = GameObject::Create("Camera");
    eye.AddComponent<Camera>();
    GameObject& person = GameObject::Create("Person");
    person.SetPosition({0, 0, 10});
    // Gives the person something to be drawn, as the card depends on whether a camera sees him.
    person.AddComponent<MeshRenderer>(MeshBuilder().Box({0, 1, 0}, {0.5f, 1.8f, 0.3f}).Build());
    ClientManager rides;
    EXPECT_EQ(rides.GetPersonality(), Personality::Normal) << "before the first client";
    // Puts a new card on the person and hands it to the manager. The drawn personality is replaced
    // by a fixed one so that the checks do not depend on chance, and the name is returned because
    // the card may be gone when it is compared.
    const auto board = [&] {
        ClientProfile& profile =
            person.AddComponent<ClientProfile>().Initialize(Gender::Male, SocialStatus::VIP, GameCities::Rome);
        profile.card.personality = Personality::VeryHurried;
        rides.SetClient(&profile);
        return profile.card.clientName;
    };

    const std::string name = board();
    // Some frames pass with the camera on him first, so that turning it away is a real loss of
    // sight.
    RunFrames(3);
    EXPECT_EQ(rides.GetPersonality(), Personality::VeryHurried) << "in sight";
    eye.SetRotation(Euler({0, 180, 0}));
    RunFrames(2);
    EXPECT_EQ(person.GetComponent<ClientProfile>(), nullptr) << "the card goes once he is out of sight";
    EXPECT_EQ(rides.GetPersonality(), Personality::Normal) << "so a fine after the ride takes no account of him";
    EXPECT_EQ(rides.GetSocialStatus(), SocialStatus::VIP) << "his status and name stay as they were";
    EXPECT_EQ(rides.GetClientProfile()->clientName, name);

    eye.SetRotation(Euler({0, 0, 0}));
    WalkMan& walker = person.AddComponent<WalkMan>();
    // A sitting client is taken as riding, which holds the card even when no camera sees him.
    walker.CharacterState = ManState::Sit;
    board();
    RunFrames(2);
    eye.SetRotation(Euler({0, 180, 0}));
    RunFrames(2);
    EXPECT_EQ(rides.GetPersonality(), Personality::VeryHurried) << "whoever looks, the card stays while he rides";
    // The camera is still turned away, so the change of state alone is enough to let the card go.
    walker.CharacterState = ManState::FindingPath;
    RunFrames(2);
    EXPECT_EQ(rides.GetPersonality(), Personality::Normal) << "and goes once he walks off unseen";

    eye.SetRotation(Euler({0, 0, 0}));
    // The last card is gone, so he needs a new one before this last way of losing it.
    board();
    RunFrames(2);
    // The camera faces him this time; switching him off has to count as going out of sight as
    // well.
    person.SetActive(false);
    RunFrames();
    EXPECT_EQ(rides.GetPersonality(), Personality::Normal) << "nor once he has left the street";
}

} // namespace
} // namespace fc
