// People in a real city: they keep to the pavements, and a client waves, walks to the taxi, gets in and out again.
// FARECREST_PICTURES=folder keeps the street views and the boarding strip.

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/core/GameLayers.h"
#include "game/people/CabMan.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/vehicle/Car.h"
#include "play/PlayTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

/// Pavements stand a kerb's height above the carriageway.
constexpr float kAboveTheRoadMetres = 0.06f;
// Game time between two pictures of the boarding strip. The client has at most 30 such steps, or
// 18 seconds, to reach his seat, and the way out is watched for 10 steps, or 6 seconds.
constexpr float kFrameSeconds = 0.6f;

// Puts each test into New York at midday, the default hour of EnterCity, on a profile with a
// company already founded.
class PeoplePlayTest : public PlayTest {
protected:
    void SetUp() override {
        EnterCity(GameCities::NewYork);
        CloseGreetingPopups();
    }

    // Both accessors go through the level's instance at each call and dereference it unchecked, so
    // they may only be used once a city is loaded, as SetUp sees to.
    static TrafficPeopleManager& People() { return *LevelManager::Instance()->trafficPeopleManager; }
    static Car& PlayerCar() { return *LevelManager::Instance()->playerCar; }
};

TEST_F(PeoplePlayTest, WalkersKeepToThePavementsAndLookLikePeople) {
    Do("step 20");
    const auto& people = People().PeopleInfoList();
    // Without this floor an empty street would leave the loops below with nothing to check.
    ASSERT_GE(people.size(), 6u);
    int checked = 0;
    for (int second = 0; second < 30; ++second) {
        Do("step 1");
        // The list is fetched afresh each second, since people may come and go while the game
        // steps.
        for (const ManInfo& info : People().PeopleInfoList()) {
            const GenericMan* man = info.man;
            // Between two points of the pavement, as opposed to on a crossing.
            if (!man || !man->target || !man->prevTarget || man->target->intersection || man->prevTarget->intersection)
                continue;
            const Vec3 at = man->Owner().Position();
            // The ray starts above the walker's position and points down, so it also finds ground
            // level with his feet. The mask leaves only the road layer, so neither his own body
            // nor a passing car is taken for ground on another layer.
            const auto ground = Physics::Raycast(at + kUp, -kUp, 3, MaskOf(GameLayers::roadLayer));
            ASSERT_TRUE(ground.has_value()) << man->Owner().Name() << " has fallen through the street";
            // This is the height of the ground under him, not his own, so a walker in mid-step
            // cannot blur the result. It is an absolute height, which takes the carriageway to lie
            // near zero.
            EXPECT_GT(ground->point.y, kAboveTheRoadMetres)
                << man->Owner().Name() << " is on the carriageway at " << at.x << ", " << at.z << " going from "
                << man->prevTarget->Owner().Name() << " " << man->prevTarget->Position().x << ","
                << man->prevTarget->Position().z << " to " << man->target->Owner().Name() << " "
                << man->target->Position().x << "," << man->target->Position().z << " avoiding "
                << man->avoidingDirectionMan.x << "," << man->avoidingDirectionMan.z << " "
                << EnumName(man->CharacterState);
            ++checked;
        }
    }
    // Walkers on crossings or without two points are skipped above, so the count proves that
    // enough were left: over 30 passes, more than three a second on average.
    EXPECT_GT(checked, 100);
    std::vector<Bitmap> views;
    for (const ManInfo& info : People().PeopleInfoList()) {
        if (!info.man || views.size() >= 4)
            continue;
        const GameObject& body = info.man->Owner();
        const Vec3 at = body.Position() + Vec3{0, 0.9f, 0};
        // The camera stands ahead of him and to his right, a little above the point it looks at,
        // so that his face and one side are seen.
        views.push_back(Snapshot(at + body.Forward() * 4.5f + body.Right() * 2.5f + Vec3{0, 0.8f, 0}, at, 640, 360));
    }
    KeepPicture(ContactSheet(views, 2), "people-street");
}

TEST_F(PeoplePlayTest, WalkersOpenTheirUmbrellasWhenItRains) {
    Do("step 10");
    // The order goes straight to the manager, so the test does not depend on the weather the city
    // was entered with.
    People().UpdatePeopleUmbrella(true);
    std::vector<Bitmap> views;
    int open = 0;
    for (const ManInfo& info : People().PeopleInfoList()) {
        // The cast gives null both for an empty entry and for a person of another kind, so one
        // check skips the two.
        const auto* walker = dynamic_cast<const CabMan*>(info.man.Get());
        if (!walker)
            continue;
        EXPECT_TRUE(walker->umbrella->IsActive()) << walker->Owner().Name();
        ++open;
        if (views.size() < 2) {
            Do("step 0.5");
            const GameObject& body = walker->Owner();
            const Vec3 at = body.Position() + Vec3{0, 1.2f, 0};
            views.push_back(
                Snapshot(at + body.Forward() * 4.0f + body.Right() * 2.0f + Vec3{0, 0.6f, 0}, at, 640, 360));
        }
    }
    // Needs at least four people looked at, or the umbrella check could pass by never running.
    EXPECT_GT(open, 3);
    KeepPicture(ContactSheet(views, 2), "people-umbrellas");
}

// Does not build on PeoplePlayTest, whose SetUp would already have entered New York by day.
class PeopleAtNightTest : public PlayTest {};

TEST_F(PeopleAtNightTest, TheStreetsFillAgainWhenTheNightEnds) {
    EnterCity(GameCities::Rome, TimeOfDay::Night);
    Do("step 5");
    LevelManager& level = *LevelManager::Instance();
    TrafficPeopleManager& people = *level.trafficPeopleManager;
    EXPECT_TRUE(people.IsNight());
    // Rain is left to the level, so the manager is compared with it and not with a fixed answer.
    EXPECT_EQ(people.IsRaining(), level.isRaining);
    // Nobody may be out at this hour; then the picture is left out and the test goes on.
    if (const GenericMan* man = people.PeopleNumber() > 0 ? people.PeopleInfoList().front().man.Get() : nullptr) {
        const GameObject& body = man->Owner();
        const Vec3 at = body.Position() + Vec3{0, 1, 0};
        KeepPicture(Snapshot(at + body.Forward() * 5.0f + body.Right() * 2.0f + Vec3{0, 0.8f, 0}, at, 640, 360),
                    "people-night");
    }
    level.ChangeLightmap();
    Do("step 2");
    EXPECT_TRUE(people.IsNight()) << "the spawner keeps the hour it was built for";
    EXPECT_FALSE(people.IsRaining()) << "and the rain has stopped";
    const auto walkers =
        std::ranges::find(people.TrafficBalanceList(), TrafficParticipants::PeopleWalk, &TrafficBalance::type);
    ASSERT_NE(walkers, people.TrafficBalanceList().end());
    // This is the number the spawner aims for, not the people already out, so two seconds are
    // enough and nobody has to have appeared yet.
    EXPECT_EQ(walkers->participantsNumberToReach, 8);
}

TEST_F(PeoplePlayTest, AClientWavesGetsInSitsAndGetsOut) {
    // The kerbside point nearest the car, and the car drawn up beside it.
    Car& car = PlayerCar();
    WaypointPeople* stop = nullptr;
    for (WaypointPeople* point : GameObject::FindComponents<WaypointPeople>()) {
        // A result of 0 means that the name begins with the prefix; a name that has it further on,
        // or not at all, is passed over.
        if (point->Owner().Name().find("Client_") != 0)
            continue;
        if (!stop ||
            Distance(point->Position(), car.GetCarPosition()) < Distance(stop->Position(), car.GetCarPosition()))
            stop = point;
    }
    ASSERT_NE(stop, nullptr);
    const GameObject& kerb = stop->Owner();
    const Vec3 along = kerb.Right();
    // The point's forward is taken to face the road: the car stands 3.2 out from the kerb and 1.5
    // back along it, parallel to the pavement.
    car.Respawn(kerb.Position() + kerb.Forward() * 3.2f - along * 1.5f, LookRotation(along));
    Do("step 2");

    GenericMan* client = People().AddHuman(*stop, car.GetCarTransform(), SocialStatus::Regular);
    ASSERT_NE(client, nullptr);
    std::vector<Bitmap> frames;
    std::vector<std::string> captions;
    // From the pavement, looking at the door he makes for, or at him while he waits.
    const auto shoot = [&] {
        const CabMan& cab = dynamic_cast<const CabMan&>(*client);
        const Vec3 door = cab.ChosenDoor() ? cab.ChosenDoor()->carDoorTrigger->Position() : client->Owner().Position();
        // Flattened, this points from the middle of the car out through the chosen door, so the
        // camera ends up outside on the boarding side, whether that is left or right.
        const Vec3 out = Normalized(Flat(door - car.GetCarPosition()));
        const Vec3 look = door + Vec3{0, 0.9f, 0};
        frames.push_back(Snapshot(look + out * 4.2f + car.GetCarTransform().Forward() * 1.6f + Vec3{0, 0.9f, 0}, look,
                                  400, 300, 55));
        // One caption goes with each frame. The selection at the end pairs the two lists by index,
        // so they must grow together.
        captions.push_back(EnumName(client->CharacterState));
    };
    // Close up, from the road: he hails the taxi at once.
    const Animator& body = client->Owner().Require<Animator>();
    std::vector<Bitmap> waving;
    for (int frame = 0; frame < 5; ++frame) {
        Do("step 0.25");
        const Vec3 face = client->Owner().Position() + Vec3{0, 1.4f, 0};
        waving.push_back(Snapshot(face + client->Owner().Forward() * 2.6f + Vec3{0, -0.2f, 0}, face, 300, 300, 50));
        EXPECT_EQ(client->CharacterState, ManState::WaitForCab);
    }
    // Read after 1.25 seconds of waiting, which gives the animator time to reach the wave.
    EXPECT_EQ(body.StateName(), "Wave");
    KeepPicture(ContactSheet(waving, 5), "people-waving");
    shoot();

    // The manager picks by the car's position and must settle on this very client, as everything
    // below follows him.
    ASSERT_EQ(People().GetAManInCab(car.GetCarPosition()), client);
    bool sat = false;
    for (int frame = 0; frame < 30 && !sat; ++frame) {
        Do(fmt::format("step {}", kFrameSeconds));
        shoot();
        // Tested after the picture, so the frame in which he first sits is in the strip too.
        sat = client->CharacterState == ManState::Sit;
    }
    EXPECT_TRUE(sat) << EnumName(client->CharacterState);
    const Animator& animator = client->Owner().Require<Animator>();
    // The test does not fix which side he boards from, so both flags must be down.
    EXPECT_FALSE(animator.GetBool("GetInVehicleL") || animator.GetBool("GetInVehicleR")) << "cleared once used";
    Do("step 1.5");
    shoot();

    People().GetOutOfCab();
    for (int frame = 0; frame < 10; ++frame) {
        Do(fmt::format("step {}", kFrameSeconds));
        shoot();
    }
    EXPECT_FALSE(People().gointGoPath) << EnumName(client->CharacterState);
    KeepPicture(ContactSheet(frames, 6, captions), "people-boarding");
    // Closer: the moments at the door.
    std::vector<Bitmap> door;
    std::vector<std::string> doorCaptions;
    // Picks frames by the state names written as captions, which must match the enum's names
    // letter for letter.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (captions[i] == "GetInCab" || captions[i] == "SetManInCar" || captions[i] == "ResumingPath") {
            door.push_back(frames[i]);
            doorCaptions.push_back(captions[i]);
        }
    }
    KeepPicture(ContactSheet(door, 3, doorCaptions), "people-at-the-door");
}

} // namespace
} // namespace fc
