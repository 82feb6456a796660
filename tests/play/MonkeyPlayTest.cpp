// Seeded random input across the whole game: clicks, drags, typing, keys, the back key, focus changes, clock jumps and
// drives. After every action no resource may be missing and no fault logged; every so often the run must find its
// way back to the title screen by the back key and the screens' own close buttons, or it has met a dead end.
//
// FARECREST_MONKEY_SECONDS sets the game time (120 by default), FARECREST_MONKEY_SEED the seed (1), and
// FARECREST_MONKEY_TRACE a file that receives every command as it is given, for replaying a run that the process
// did not survive.

#include "drive/Reports.h"
#include "engine/core/Time.h"
#include "engine/ui/Inspector.h"
#include "play/PlayTest.h"
#include "support/EnvNumber.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <fmt/ranges.h>

namespace fc {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// The ways out of a screen or popup that a player in search of the title screen tries, after the back key.
constexpr std::string_view kWaysOut[] = {"CloseButton",        "BackButton",     "NoButton",     "AdCloseButton",
                                         "ResumeButton",       "ContinueButton", "DoneButton",   "SoAndSo",
                                         "ProfileCloseButton", "Great",          "DiscardButton"};

/// Popups whose way towards the title is not their back key: the pause menu leads to the title, and a question
/// whether to drop an unbought change is answered yes.
constexpr std::pair<std::string_view, std::string_view> kWaysOn[] = {{"InGameMenuPopup", "GarageButton"},
                                                                     {"CustomizeConfirmationPopup", "YesButton"}};

/// Keys that a player might press anywhere; the back key is chosen apart.
constexpr std::string_view kKeys[] = {"Up", "Down", "Left", "Right", "C", "Space", "R", "L", "H",     "Q",
                                      "E",  "X",    "I",    "B",     "M", "K",     "N", "F", "Return"};

class MonkeyPlayTest : public PlayTest {
protected:
    MonkeyPlayTest() {
        if (const char* path = std::getenv("FARECREST_MONKEY_TRACE"); path && *path)
            traceFile.open(path);
    }

    /// Gives one command; its failure is part of the game (a goal not reached, a widget gone), never of the test.
    Json Give(const std::string& command) {
        trace.push_back(command);
        if (trace.size() > 80)
            trace.pop_front();
        if (traceFile.is_open())
            traceFile << command << std::endl;
        const auto frameCount = [&] { return driver->session.HasStarted() ? Time::FrameCount() : 0; };
        const std::int64_t before = frameCount();
        Json answer = driver->Execute(command);
        frames += std::max<std::int64_t>(0, frameCount() - before);
        if (driver->IsFinished()) {
            // The player left by the exit popup: start again on the same profile, as a player would.
            ++restarts;
            Restart();
            focused = true;
            Give("step 1");
        }
        return answer;
    }

    double GameSeconds() const { return double(frames) / drive::kFramesPerSecond; }

    std::string Trace() const {
        std::string text;
        for (const std::string& command : trace)
            text += "  " + command + "\n";
        return text;
    }

    /// Fails with the trace if a resource was missing or a fault was logged.
    void ExpectClean() {
        const Json state = drive::ReportState();
        for (const Json& name : {state["scene"], state["screen"]})
            if (name.is_string())
                visited.insert(name.get<std::string>());
        for (const Json& popup : state["popups"])
            visited.insert(popup.get<std::string>());
        ASSERT_TRUE(state["missing"].empty()) << "Missing " << state["missing"].dump() << " after\n" << Trace();
        ASSERT_EQ(state["faults"], faultsAtStart) << "A fault (see the log) after\n" << Trace();
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(dice); }
    std::string Seconds(double low, double high) { return fmt::format("{:.2f}", Between(low, high)); }

    /// The pressable widgets, as `click` names them (the second of a name is NAME#2).
    std::vector<std::string> Pressables() {
        std::vector<std::string> names;
        std::map<std::string, int> seen;
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
            if (!widget.pressable || widget.name.empty())
                continue;
            const int index = ++seen[widget.name];
            names.push_back(index == 1 ? widget.name : fmt::format("{}#{}", widget.name, index));
        }
        return names;
    }

    /// Buttons, tabs and the lever move through the game; the rest are pressed less often.
    std::string ChooseWidget(const std::vector<std::string>& names) {
        std::vector<double> weights;
        for (const std::string& name : names) {
            const std::string_view plain = std::string_view(name).substr(0, name.find('#'));
            const bool moves = EndsWith(plain, "Button") || EndsWith(plain, "Tab") || plain == "DriveLever";
            weights.push_back(moves ? 4.0 : 1.0);
        }
        return names[std::discrete_distribution<int>(weights.begin(), weights.end())(dice)];
    }

    /// Letters, signs and characters of several bytes, some of which the font lacks.
    std::string RandomText() {
        static constexpr std::string_view kLetters[] = {"A",  "Z", "a", "z", "0",  "9", " ", "-", "_", ".",  "!", "'",
                                                        "\"", "<", "%", "{", "\\", "Ä", "ß", "é", "Ж", "中", "😀"};
        std::string text;
        for (int i = Pick(24); i > 0; --i)
            text += kLetters[Pick(int(std::size(kLetters)))];
        return text;
    }

    static bool InCity() {
        const Json state = drive::ReportState();
        return !state["car"].is_null() && state["level"].is_object();
    }

    /// One random action and a little time after it.
    void Act() {
        const std::vector<std::string> pressables = Pressables();
        const bool inCity = InCity();
        std::vector<std::string> fields;
        std::ranges::copy_if(pressables, std::back_inserter(fields),
                             [](const std::string& name) { return EndsWith(name, "Field"); });
        enum Action { click, drag, type, back, key, focus, skip, wait, drive, longDrive, look };
        const double weights[] = {
            pressables.empty() ? 0.0 : 50.0, // click
            3,                               // drag
            fields.empty() ? 0.0 : 10.0,     // type
            8,                               // back
            12,                              // key
            3,                               // focus
            4,                               // skip
            5,                               // wait
            inCity ? 10.0 : 0.0,             // drive
            inCity ? 1.0 : 0.0,              // longDrive
            1,                               // look
        };
        switch (std::discrete_distribution<int>(std::begin(weights), std::end(weights))(dice)) {
            case click:
                Give("click " + ChooseWidget(pressables));
                Give("step " + Seconds(0.1, 1.5));
                break;
            case drag:
                if (!pressables.empty())
                    Give(fmt::format("drag {} {:.2f} {:.2f}", pressables[Pick(int(pressables.size()))], Between(0, 1),
                                     Between(0, 1)));
                break;
            case type: Give(fmt::format("type {} {}", fields[Pick(int(fields.size()))], RandomText())); break;
            case back:
                Give("key Escape down");
                Give("key Escape up");
                Give("step " + Seconds(0.2, 1.5));
                break;
            case key: {
                const std::string_view name = kKeys[Pick(int(std::size(kKeys)))];
                Give(fmt::format("key {} down", name));
                Give("step " + Seconds(0, 3));
                Give(fmt::format("key {} up", name));
                break;
            }
            case focus:
                focused = !focused;
                Give(focused ? "focus on" : "focus off");
                Give("step " + Seconds(0.1, 2));
                break;
            case skip: {
                // Minutes to days, spread evenly over the orders of magnitude, so that timers, the daily reward and the
                // shifts all come due.
                const double seconds = std::exp(Between(std::log(60.0), std::log(3 * 24 * 3600.0)));
                Give(fmt::format("skip {:.0f}", seconds));
                Give("step 0.5");
                break;
            }
            case wait: Give("step " + Seconds(0.5, 5)); break;
            case drive: {
                static constexpr std::string_view kGoals[] = {"client", "destination", "roam",
                                                              "gas",    "service",     "wash"};
                Give(fmt::format("autopilot {} {}", kGoals[Pick(int(std::size(kGoals)))], Seconds(10, 60)));
                break;
            }
            case longDrive: Give("autopilot roam " + Seconds(120, 300)); break;
            case look:
                // Drawn now and then, so that the renderer meets whatever the screens and cities hold.
                Give(fmt::format("shot {}/look.png", dataFolder.Path()));
                break;
        }
    }

    bool AtTitleScreen() {
        const Json state = drive::ReportState();
        return state["scene"] == "Garage" && state["screen"] == "TitleScreenInterface" && state["popups"].empty();
    }

    /// The back key, the pause menu's way to the garage and the screens' close buttons, a bounded number of times.
    bool FindTheWayHome() {
        if (!focused) {
            focused = true;
            Give("focus on");
        }
        for (int round = 0; round < 40; ++round) {
            if (AtTitleScreen())
                return true;
            const Json before = drive::ReportState();
            const std::vector<std::string> pressables = Pressables();
            const auto shows = [&](std::string_view name) {
                return std::ranges::find(pressables, name) != pressables.end();
            };
            const Json& popups = before["popups"];
            const auto wayOn = std::ranges::find_if(kWaysOn, [&](const auto& way) {
                return !popups.empty() && popups.back() == way.first && shows(way.second);
            });
            if (wayOn != std::end(kWaysOn)) {
                Give(fmt::format("click {}", wayOn->second));
                Give("step 2");
                continue;
            }
            Give("key Escape down");
            Give("key Escape up");
            Give("step 1");
            const Json after = drive::ReportState();
            if (after["scene"] != before["scene"] || after["screen"] != before["screen"] ||
                after["popups"] != before["popups"])
                continue;
            for (const std::string_view way : kWaysOut)
                if (shows(way)) {
                    Give(fmt::format("click {}", way));
                    Give("step 1");
                    break;
                }
        }
        return AtTitleScreen();
    }

    std::ofstream traceFile;
    std::deque<std::string> trace;
    std::mt19937_64 dice;
    std::int64_t frames = 0;
    int restarts = 0;
    bool focused = true;
    std::set<std::string> visited;
    Json faultsAtStart;
};

TEST_F(MonkeyPlayTest, RandomInputLeavesNoFaultNoGapAndNoDeadEnd) {
    const double seconds = EnvNumber("FARECREST_MONKEY_SECONDS", 120);
    const auto seed = static_cast<std::uint64_t>(EnvNumber("FARECREST_MONKEY_SEED", 1));
    settings.seed = seed;
    dice.seed(seed);
    // Odd seeds play a first start, which greets the player with the founding of his company.
    const bool firstStart = seed % 2 == 1;
    if (firstStart)
        std::filesystem::remove(dataFolder.Path() + "/CompanyManager");
    Restart();
    if (firstStart)
        Give("step 8");
    else
        AtTitle();
    faultsAtStart = drive::ReportState()["faults"];

    int actions = 0, homecomings = 0;
    while (GameSeconds() < seconds) {
        Act();
        ++actions;
        ASSERT_NO_FATAL_FAILURE(ExpectClean());
        if (actions % 30 == 0) {
            ASSERT_TRUE(FindTheWayHome())
                << "No way back to the title screen from " << drive::ReportState().dump() << " after\n"
                << Trace();
            ASSERT_NO_FATAL_FAILURE(ExpectClean());
            ++homecomings;
        }
    }
    ASSERT_TRUE(FindTheWayHome()) << "No way back to the title screen after\n" << Trace();
    ExpectClean();
    Log::Warning(
        "Random run of seed {}: {:.0f} s of game time, {} actions, {} returns to the title, {} restarts; saw {}", seed,
        GameSeconds(), actions, homecomings, restarts, fmt::join(visited, " "));
}

} // namespace
} // namespace fc
