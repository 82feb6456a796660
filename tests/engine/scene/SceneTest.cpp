/*
 * Runs game objects, routines, events and scene loads frame by frame and checks what happened and
 * in which order. Components append letters to a string that the test owns, so one string
 * comparison covers both the calls made and the calls that must not come. The components hold that
 * string, or an event, by reference, so it has to outlive them. Many effects wait for a frame,
 * which is why RunFrames stands between an action and its check.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using SceneTest = EngineTest;

/// Writes a letter for each hook.
class Witness : public Component {
public:
    explicit Witness(std::string& diary) : diary(diary) {}

    // Writes before it waits, so the first letter comes as soon as the routine starts, and one
    // more frame passes after the last letter.
    Routine Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            diary += 'r';
            co_await NextFrame{};
        }
    }
    Routine CountTwiceThenWait() {
        co_await Count(2);
        co_await Seconds{1};
        diary += 'w';
    }
    void Hear() { diary += 'h'; }

    std::string& diary;
};

class HookWitness : public Witness {
public:
    using Witness::Witness;

private:
    // The capital tells that the child was already there, although the template adds it after this
    // component.
    void OnCreate() override { diary += Owner().ChildCount() > 0 ? 'C' : 'c'; }
    void OnEnable() override { diary += 'e'; }
    void Start() override { diary += 's'; }
    void FixedUpdate() override { diary += Time::DeltaTime() == kFixedDeltaTime ? 'f' : '?'; }
    void Update() override { diary += 'u'; }
    void LateUpdate() override { diary += 'l'; }
    void OnDisable() override { diary += 'd'; }
    void OnDestroy() override { diary += 'x'; }
};

TEST_F(SceneTest, HooksRunInOrderAndATemplateIsWholeBeforeItsFirst) {
    std::string diary;
    const Template source{"Thing", [&](GameObject& root) {
                              root.AddComponent<HookWitness>(diary);
                              root.CreateChild("Late");
                          }};
    const Ref<GameObject> thing = Instantiate(source);
    RunFrames(2);
    // Creation and enabling come first, then start, update and late update in the first frame. The
    // second frame has a fixed step before its update, and no second start.
    EXPECT_EQ(std::exchange(diary, {}), "Cesulful");

    thing->SetActive(false);
    const Ref<GameObject> copy = Clone(*thing, nullptr);
    Destroy(copy);
    RunFrames(1);
    thing->SetActive(true);
    Destroy(thing);
    // Destroy only marks the object: the reference holds until the frame has run.
    EXPECT_TRUE(thing);
    RunFrames(1);
    // Enabling again brings an e but no s, and the doomed object still gets its full frame before
    // d and x. The clone of an inactive object adds no letter, not even at its destruction.
    EXPECT_EQ(diary, "defuldx");
    EXPECT_FALSE(thing || copy);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
    GameObject& cab = GameObject::Create("Cab");
    cab.SetPose({10, 0, 0}, Euler(0, 90, 0));
    cab.SetLocalScale(Vec3{2});
    GameObject& rider = GameObject::Create("Rider");
    rider.SetPosition({14, 0, 0});
    rider.SetParent(&cab);
    // The rider is 4 along world x from the cab. A quarter turn makes that the cab's z, and its
    // scale of 2 halves it to 2.
    EXPECT_LT(Distance(rider.LocalPosition(), {0, 0, 2}), 1e-4f);
    EXPECT_LT(Distance(rider.WorldScale(), Vec3{1}), 1e-4f);
    cab.SetEulerAngles({});
    // With the turn undone, local z is world z again: 2 times the scale of 2 puts the rider 4 from
    // the cab.
    EXPECT_LT(Distance(rider.Position(), {10, 0, 4}), 1e-4f);
}

TEST_F(SceneTest, RoutinesAndDelayedCallsFollowScaledTimeAndTheirOwner) {
    std::string diary;
    Witness& witness = GameObject::Create("Thing").AddComponent<Witness>(diary);
    const RoutineHandle routine = witness.StartRoutine(witness.CountTwiceThenWait());
    witness.InvokeRepeating("Hear", 0.5f, 1, [&] { witness.Hear(); });
    EXPECT_EQ(diary, "r");
    Time::SetScale(0);
    RunFor(5);
    // Frames go on at scale 0, so the second r comes, but the wait in seconds and the repeating
    // call stand still.
    EXPECT_EQ(diary, "rr");
    Time::SetScale(1);
    RunFor(2);
    // Over two scaled seconds the repeating call lands at 0.5 and 1.5, with the end of the one
    // second wait between them.
    EXPECT_EQ(std::exchange(diary, {}), "rrhwh");
    EXPECT_FALSE(routine.IsRunning());

    witness.StartRoutine(witness.Count(100));
    witness.Owner().SetActive(false);
    witness.Owner().SetActive(true);
    witness.CancelInvoke("Hear");
    RunFor(2);
    // The one r was written at the start. Deactivating the owner ends the routine for good, and
    // activating it again does not resume it.
    EXPECT_EQ(diary, "r");
}

TEST_F(SceneTest, ARaiseCallsTheHandlersOfThatMoment) {
    std::string diary;
    Witness& witness = GameObject::Create("Thing").AddComponent<Witness>(diary);
    Event<> event;
    event.Add(&witness, [&] { event.Remove(&witness, &Witness::Hear); });
    event.Add(&witness, &Witness::Hear);
    event.Add(&witness, &Witness::Hear);
    // The first raise still calls both copies although its first handler removes one. The second
    // calls the one left while that is removed, and the third finds none, where a further removal
    // does nothing.
    for (const char* expected : {"hh", "h", ""}) {
        event.Raise();
        EXPECT_EQ(std::exchange(diary, {}), expected);
    }
}

/// Raises its event in its teardown hook.
class Announcer : public Component {
public:
    explicit Announcer(Event<>& event) : event(event) {}
    void OnDestroy() override { event.Raise(); }
    Event<>& event;
};

class Listener : public Witness {
public:
    using Witness::Witness;
    void OnDestroy() override { diary += 'd'; }
};

TEST_F(SceneTest, AHandlerEndsAsItsOwnersTeardownBeginsThoughNothingRemovesIt) {
    std::string diary;
    Event<> event;
    GameObject& parent = GameObject::Create("Parent");
    // The listener is torn down before the announcer, on the same object and on a child.
    for (GameObject* holder : {&parent, &parent.CreateChild("Child")})
        event.Add(&holder->AddComponent<Listener>(diary), &Witness::Hear);
    parent.AddComponent<Announcer>(event);
    // Proves that both handlers work, so that an h missing during teardown means something.
    event.Raise();
    EXPECT_EQ(std::exchange(diary, {}), "hh");
    Destroy(&parent);
    RunFrames(1);
    // An h here would mean that the announcer's raise reached a listener already torn down.
    EXPECT_EQ(diary, "dd");
    EXPECT_FALSE(event.HasHandlers());
}

// The second call is the trap: it must not come if the first destroyed the routine's owner.
Routine CallNextFrame(std::function<void()> call) {
    co_await NextFrame{};
    call();
    co_await NextFrame{};
    call();
}

TEST_F(SceneTest, WhatIsDestroyedInTheMiddleOfACallIsNeverTouchedAgain) {
    using Call = std::function<void()>;
    Event<> event;
    const std::vector<std::function<void(Witness&, const Call&)>> carriers{
        [&](Witness& owner, const Call& call) { event.Add(&owner, call); },
        [](Witness& owner, const Call& call) { owner.StartRoutine(CallNextFrame(call)); },
        [](Witness& owner, const Call& call) { owner.InvokeRepeating("Call", 0, 0.01f, call); },
        [](Witness& owner, const Call& call) { Tween::Progress(owner, 0, [=](float) { call(); }).OnComplete(call); },
        [](Witness& owner, const Call& call) { Tween::Sequence(owner).AppendCallback(call).AppendCallback(call); },
    };
    for (const auto& carry : carriers) {
        std::string diary;
        GameObject& parent = GameObject::Create("Parent");
        for (int i = 0; i < 2; ++i) {
            Witness& owner = parent.CreateChild("Child").AddComponent<Witness>(diary);
            // The first call to run destroys both children, its own owner included, and then still
            // uses that owner. The component must therefore stay usable until the call returns.
            carry(owner, [&owner, &parent] {
                DestroyImmediate(&parent);
                owner.Hear();
            });
        }
        // More frames than any carrier needs for its second call, so a late one would show. The
        // raise matters only to the event carrier.
        for (int frame = 0; frame < 4; ++frame) {
            event.Raise();
            RunFrames(1);
        }
        // One h for two owners with repeated calls: neither the sibling's call nor a later one
        // ran.
        EXPECT_EQ(diary, "h") << "carrier " << &carry - carriers.data();
    }
}

TEST_F(SceneTest, ASingleLoadEndsScenesAndUnusedAssetsButNotSurvivors) {
    int builds = 0;
    // Each build returns the next number, so the value read tells how often the asset was built.
    Resources::Register<int>("Numbers/Next", [&] { return ++builds; });
    Scenes::Register("Town", [] { GameObject::Create("Street"); });
    Scenes::Register("Night", [] { GameObject::Create("Moon"); });
    DontDestroyOnLoad(GameObject::Create("Root"));

    Scenes::Load("Town");
    const SceneOperation night = Scenes::Load("Night", LoadMode::Additive);
    EXPECT_FALSE(night.IsDone());
    RunFrames(1);
    EXPECT_TRUE(night.IsDone());
    const Ref<GameObject> street = GameObject::Find("Street"), moon = GameObject::Find("Moon");
    EXPECT_EQ(*Resources::LoadAll<int>("Numbers").at(0), 1);
    Scenes::Unload("Night");
    Scenes::Load("Nowhere");
    RunFrames(1);
    EXPECT_TRUE(street && !moon);
    // A scene nobody registered is noted as missing, and the failed load leaves the street and the
    // built asset in place.
    EXPECT_EQ(Resources::Missing(), std::vector<std::string>{"Nowhere"});
    EXPECT_EQ(*Resources::Load<int>("Numbers/Next"), 1);

    Scenes::LoadNow("Night");
    EXPECT_TRUE(!street && GameObject::Find("Root"));
    // The single load dropped the asset, which nothing held, so this load builds it a second time.
    EXPECT_EQ(*Resources::Load<int>("Numbers/Next"), 2);

    RestartEngine();
    EXPECT_FALSE(GameObject::Find("Root") || Resources::Exists<int>("Numbers/Next"));
}

} // namespace
} // namespace fc
