/*
 * Drives the program frame by frame. RunFrame moves the clocks first, then runs component hooks,
 * systems and scheduled routines in a fixed order, with as many fixed steps in the middle as game
 * time has made due. Objects are swept near the end of the frame, before presentation. Focus, quit
 * and frame rate settings live in a global RunState that the static methods share.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace fc {
namespace {

// A longer frame would need so many fixed steps that the next one is late too.
constexpr float kLongestFrameSeconds = 0.1f;

struct RunState {
    bool focused = true, quitRequested = false, shuttingDown = false;
    int targetFrameRate = 0;
};

} // namespace

Engine::Engine(const EngineSettings& settings) {
    Paths::SetPersistentFolder(settings.dataFolder);
    Random() = Rng(settings.seed);
    // Mixing a constant into the seed gives this generator its own sequence, still repeatable from
    // the same seed.
    LooksRandom() = Rng(settings.seed ^ Hash("looks"));
    if (settings.simulatedClock)
        WallClock::Simulate(*settings.simulatedClock);
}

Engine::~Engine() {
    // Raised first, so that the quit hooks and the teardown after them already find IsShuttingDown
    // true.
    Global<RunState>().shuttingDown = true;
    Global<World>().Broadcast(&Component::OnApplicationQuit);
    Global<World>().DestroyEverything();
    Global<Scheduler>().DropEnded();
    Resources::ReleaseUnused();
    RunShutdownActions();
}

void Engine::RunFrame(float seconds) {
    Time::Clocks& clocks = Time::State();
    ++clocks.frameCount;
    // Only the delta is capped: a frame of 0.25 s adds 0.25 to unscaledNow but, at scale 0.5, just
    // 0.1 * 0.5 = 0.05 to game time.
    clocks.unscaledDelta = std::min(seconds, kLongestFrameSeconds);
    clocks.unscaledNow += seconds;
    clocks.delta = clocks.suspended ? 0 : clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;
    if (WallClock::IsSimulated())
        WallClock::Advance(seconds);

    World& world = Global<World>();
    Scheduler& scheduler = Global<Scheduler>();
    Scenes::CarryOutRequests();
    world.Run(World::Tick::Start);
    System::RunAll(Phase::Receive);
    System::RunAll(Phase::Input);
    RunFixedSteps();
    world.Run(World::Tick::Update);
    scheduler.RunFrame();
    System::RunAll(Phase::Animation);
    world.Run(World::Tick::LateUpdate);
    scheduler.RunEndOfFrame();
    world.Sweep();
    scheduler.DropEnded();
    System::RunAll(Phase::Presentation);
}

void Engine::RunFixedSteps() {
    Time::Clocks& clocks = Time::State();
    // Time short of a whole step stays as the gap between fixedNow and now, and counts towards the
    // next frame's steps.
    const auto stepIsDue = [&] { return clocks.fixedNow + kFixedDeltaTime <= clocks.now; };
    if (stepIsDue())
        System::RunAll(Phase::BeforeSteps);
    while (stepIsDue()) {
        clocks.fixedNow += kFixedDeltaTime;
        clocks.inFixedStep = true;
        Global<World>().Run(World::Tick::FixedUpdate);
        System::RunAll(Phase::Physics);
        Global<Scheduler>().RunFixedStep();
        clocks.inFixedStep = false;
    }
    // Runs in every frame, even one without a step, unlike BeforeSteps.
    System::RunAll(Phase::AfterSteps);
}

void Engine::RunFor(float seconds) {
    // Rounds to whole frames: 0.5 s gives 30, while 0.005 s gives 0.3 and so none.
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames)
        RunFrame();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(Global<RunState>().focused, focused) != focused)
        Global<World>().Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

bool Engine::IsFocused() {
    return Global<RunState>().focused;
}

void Engine::RequestQuit() {
    Global<RunState>().quitRequested = true;
}

bool Engine::QuitRequested() {
    return Global<RunState>().quitRequested;
}

bool Engine::IsShuttingDown() {
    return Global<RunState>().shuttingDown;
}

int Engine::TargetFrameRate() {
    return Global<RunState>().targetFrameRate;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    Global<RunState>().targetFrameRate = framesPerSecond;
}

} // namespace fc
