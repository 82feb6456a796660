/*
 * Turns one command line into one JSON answer. Execute reads the command's name, finds its handler
 * in kCommands, starts the game if the handler needs it, and runs it on a Call. The handlers take
 * their arguments from the Call in the order of the line, act through the session, the hands or
 * the autopilot, and fill in the answer. They report failure by throwing, which Execute turns into
 * an answer with ok false. The autopilot stays in the Driver between commands, so driving and
 * benchmarking can carry on with the same one.
 */
#include "drive/Driver.h"

#include "drive/Arguments.h"
#include "drive/Autopilot.h"
#include "drive/Reports.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"

#include <chrono>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace fc::drive {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    Session& session;
    Hands& hands;
    // Reading uses the line up from the left, so a handler must ask for its arguments in the order
    // they are written.
    Arguments arguments;
    Json answer = Json::object();

    // Runs one frame after queueing the event, so that the game has had a frame to take it in
    // before the command answers.
    void Post(InputEvent event) {
        Input::Post(std::move(event));
        session.RunFrame();
    }
    SaveFile NamedSaveFile() { return SaveFile(session.Settings().dataFolder + '/' + arguments.Word("FILE")); }
    /// The autopilot of the last command if it can go on, else a new one.
    Autopilot& Pilot(AutopilotGoal goal) {
        // The old autopilot goes before the new one is made: its destructor lets go of every key,
        // which would otherwise happen after the new one's constructor. If that constructor
        // throws, no autopilot is left behind.
        if (!driver.pilot || !driver.pilot->CanGoOn(goal)) {
            driver.pilot.reset();
            driver.pilot = std::make_unique<Autopilot>(goal, session.Settings().seed);
        }
        return *driver.pilot;
    }
};

void Wait(Call& call) {
    const std::string name = call.arguments.Word("NAME");
    call.hands.Wait(name, call.arguments.Seconds(Hands::kPatienceSeconds));
}

void Drag(Call& call) {
    const std::string name = call.arguments.Word("NAME");
    // The braces matter: they guarantee that X is read before Y, which the arguments of an
    // ordinary call would not.
    call.hands.Drag(name, Vec2{call.arguments.Number("X"), call.arguments.Number("Y")});
}

void Type(Call& call) {
    const std::string name = call.arguments.Word("NAME");
    call.hands.Type(name, call.arguments.Rest());
}

void Key(Call& call) {
    const bool down = call.arguments.Switch("down", "up");
    call.Post(KeyEvent{call.arguments.Rest("KEY"), down});
}

void Read(Call& call) {
    // The check that Load is given also stores the parsed record, so the text is parsed just once.
    // On a failure the throw discards the whole answer, unusable record included.
    const SaveResult result = call.NamedSaveFile().Load(
        [&](const std::string& text) { return !(call.answer["record"] = ParseJson(text)).is_discarded(); });
    if (!result)
        throw CommandError(result.message);
}

void Write(Call& call) {
    // This command does not start the game, so it can run beforehand; once the game has started it
    // is refused.
    if (call.session.HasStarted())
        throw CommandError("the game has started already");
    const SaveFile file = call.NamedSaveFile();
    const Json record = ParseJson(call.arguments.Rest("JSON"));
    if (record.is_discarded())
        throw CommandError("that is not JSON");
    if (const SaveResult result = file.Save(JsonText(record)); !result)
        throw CommandError(result.message);
}

void Shot(Call& call) {
    const std::string path = call.arguments.Rest("PATH");
    if (!call.session.Capture().WritePng(path))
        throw CommandError("cannot write " + path);
}

void Listen(Call& call) {
    const float seconds = call.arguments.Seconds();
    const std::string path = call.arguments.Rest("PATH");
    if (!Global<AudioSystem>().StartRecording())
        throw CommandError("the sound cannot be recorded");
    // Recording has to begin before these frames and be saved after them, since they are the
    // stretch of play asked for.
    call.session.RunFor(seconds);
    if (!Global<AudioSystem>().SaveRecording(path))
        throw CommandError("cannot write " + path);
}

/// The autopilot gives up on a goal after so long.
constexpr float kAutopilotPatienceSeconds = 600;

void Drive(Call& call) {
    const std::string name = call.arguments.Word("GOAL");
    const std::optional<AutopilotGoal> goal = ParseEnum<AutopilotGoal>(name);
    if (!goal)
        throw CommandError("there is no goal " + name);
    const float seconds = call.arguments.Seconds(kAutopilotPatienceSeconds);
    Autopilot& pilot = call.Pilot(*goal);
    // These two totals run on across commands, so the answer gives differences: 1200 metres before
    // and 1530 after are reported as 330.
    const float metresBefore = pilot.Metres();
    const int recoveriesBefore = pilot.Recoveries();
    // Taking the two maxima sets them back to 0, so that a kept autopilot does not report the
    // worst of an earlier drive.
    pilot.TakeLongestHoldUp();
    pilot.TakeWidestOfTheLane();
    std::optional<std::string> popup;
    // Also when the goal is lost on the way.
    const std::unique_ptr<Autopilot, void (*)(Autopilot*)> letGo(&pilot, [](Autopilot* held) { held->ReleaseAll(); });
    const bool reached = call.session.RunUntil(
        [&] {
            // Looked up before steering, so with a popup open the autopilot does not touch the
            // controls. It ends the run just as arriving does.
            popup = OpenPopup();
            return popup || pilot.Steer();
        },
        seconds);
    pilot.ReleaseAll();
    // A roam never arrives, so running out of time is its normal end and no error.
    if (!reached && *goal != AutopilotGoal::roam)
        throw CommandError(fmt::format("the {} was not reached in {} s{}", name, seconds,
                                       pilot.HeldBy().empty() ? "" : ", held up by " + pilot.HeldBy()));
    // RunUntil is also true when a popup ended the drive, which is not an arrival.
    call.answer["reached"] = reached && !popup;
    call.answer["popup"] = popup ? Json(*popup) : Json();
    call.answer["metres"] = RoundToInt(pilot.Metres() - metresBefore);
    call.answer["recoveries"] = pilot.Recoveries() - recoveriesBefore;
    call.answer["held_up_s"] = pilot.TakeLongestHoldUp();
    call.answer["off_lane_m"] = pilot.TakeWidestOfTheLane();
    call.answer["held_by"] = pilot.HeldBy();
    if (const std::optional<Vec3> aim = pilot.AimedAt())
        call.answer["aimed_at"] = {aim->x, aim->y, aim->z};
}

/// Of a run of samples in milliseconds.
Json Spread(std::vector<double> samples) {
    // Without samples there is nothing to divide by and no element to point at.
    if (samples.empty())
        return {{"mean", 0}, {"p99", 0}};
    double total = 0;
    for (const double sample : samples)
        total += sample;
    // The index is rounded down: of 200 samples it is 197, which leaves two larger ones; of a
    // single sample it is 0.
    const auto p99 = samples.begin() + static_cast<std::ptrdiff_t>(0.99 * double(samples.size() - 1));
    // Puts the right value at that place without sorting the rest. It reorders the samples, which
    // is why they are taken by value.
    std::ranges::nth_element(samples, p99);
    return {{"mean", total / double(samples.size())}, {"p99", *p99}};
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    // The file counts in pages, the total size first and the resident part second; the first is
    // read only to get past it.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // With pages of 4096 bytes, 25600 resident pages make 100 MB.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Bench(Call& call) {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    // At least one frame, because the averages below divide by this count.
    const int frames = std::max(1, RoundToInt(call.arguments.Seconds() * kFramesPerSecond));
    Autopilot& pilot = call.Pilot(AutopilotGoal::roam);
    const float metresBefore = pilot.Metres();
    std::vector<double> updates, draws;
    double drawCalls = 0, triangles = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Steering comes before the clock starts, so its cost is not part of the update time.
        pilot.Steer();
        const Clock::time_point start = Clock::now();
        call.session.RunFrame();
        // One reading ends the update and begins the draw, so no time between them is lost.
        const Clock::time_point updated = Clock::now();
        const RenderStats stats = call.session.DrawOverlapped();
        updates.push_back(milliseconds(updated - start));
        draws.push_back(milliseconds(Clock::now() - updated));
        drawCalls += stats.drawCalls;
        triangles += stats.triangles;
    }
    call.answer["update_ms"] = Spread(std::move(updates));
    call.answer["draw_ms"] = Spread(std::move(draws));
    call.answer["draw_calls"] = drawCalls / frames;
    call.answer["triangles"] = triangles / frames;
    call.answer["rss_mb"] = RoundToInt(float(ResidentMegabytes()));
    call.answer["metres"] = RoundToInt(pilot.Metres() - metresBefore);
    const std::optional<double> load = call.session.CityLoadSeconds();
    call.answer["load_s"] = load ? Json(*load) : Json();
    // The autopilot outlives the command, so its destructor does not let go of the keys here.
    pilot.ReleaseAll();
}

/// The heap that the allocator has handed out and not had back, and the resident size once it has given back what it
/// can: for following the game's memory over a long run.
void Memory(Call& call) {
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    call.answer["heap_mb"] = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    call.answer["rss_mb"] = ResidentMegabytes();
}

/// Every frame for that long, the cars as `ReportCarsNow` has them: for traces of the cars across machines.
void Trace(Call& call) {
    Json frames = Json::array();
    // The condition is never true, so the run lasts the full time and the condition serves to
    // collect the reports.
    call.session.RunUntil(
        [&] {
            frames.push_back(ReportCarsNow());
            return false;
        },
        call.arguments.Seconds());
    call.answer["frames"] = std::move(frames);
}

// A command gets a started game unless its entry says otherwise. The handler is a plain function
// pointer, so it has only the Call to work with.
struct Command {
    std::string_view name;
    void (*run)(Call&);
    bool needsGame = true;
};

constexpr Command kCommands[]{
    {"step", [](Call& call) { call.session.RunFor(call.arguments.Seconds()); }},
    {"wait", Wait},
    {"click", [](Call& call) { call.hands.Click(call.arguments.Rest("NAME")); }},
    {"down", [](Call& call) { call.hands.Down(call.arguments.Rest("NAME")); }},
    {"up", [](Call& call) { call.hands.Up(call.arguments.Rest("NAME")); }},
    {"drag", Drag},
    {"type", Type},
    {"key", Key},
    {"tilt",
     [](Call& call) {
         call.Post(TiltEvent{{call.arguments.Number("X"), 0, 0}});
     }},
    {"focus", [](Call& call) { call.Post(FocusEvent{call.arguments.Switch("on", "off")}); }},
    {"skip", [](Call& call) { call.session.Skip(call.arguments.Seconds()); }, false},
    {"state", [](Call& call) { call.answer = ReportState(); }},
    {"ui", [](Call& call) { call.answer["widgets"] = ReportWidgets(); }},
    {"read", Read, false},
    {"write", Write, false},
    {"shot", Shot},
    {"autopilot", Drive},
    {"bench", Bench},
    {"listen", Listen},
    {"trace", Trace},
    {"memory", Memory, false},
    {"quit", [](Call& call) { call.driver.finished = true; }, false},
};

} // namespace

Json Driver::Execute(std::string_view line) {
    try {
        // Built inside the try, so that a line that cannot be taken apart also gets an error
        // answer.
        Call call{*this, session, hands, Arguments(line)};
        const std::string name = call.arguments.Word("the command");
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            throw CommandError("there is no command " + name);
        // Reached for every such command, so Start has to put up with a game that is already
        // running.
        if (command->needsGame)
            session.Start();
        command->run(call);
        // Set after the handler, because some, such as state, replace the whole answer.
        call.answer["ok"] = true;
        return std::move(call.answer);
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace fc::drive
