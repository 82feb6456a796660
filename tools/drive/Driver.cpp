#include "drive/Driver.h"

#include "drive/Arguments.h"
#include "drive/Reports.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"

namespace fc::drive {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    Session& session;
    Hands& hands;
    Arguments arguments;
    Json answer = Json::object();

    void Post(InputEvent event) {
        Input::Post(std::move(event));
        session.RunFrame();
    }
    SaveFile NamedSaveFile() { return SaveFile(session.Settings().dataFolder + '/' + arguments.Word("FILE")); }
};

void Wait(Call& call) {
    const std::string name = call.arguments.Word("NAME");
    call.hands.Wait(name, call.arguments.Seconds(Hands::kPatienceSeconds));
}

void Drag(Call& call) {
    const std::string name = call.arguments.Word("NAME");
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
    const SaveResult result = call.NamedSaveFile().Load(
        [&](const std::string& text) { return !(call.answer["record"] = ParseJson(text)).is_discarded(); });
    if (!result)
        throw CommandError(result.message);
}

void Write(Call& call) {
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
    call.session.RunFor(seconds);
    if (!Global<AudioSystem>().SaveRecording(path))
        throw CommandError("cannot write " + path);
}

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
    {"listen", Listen},
    {"quit", [](Call& call) { call.driver.finished = true; }, false},
};

} // namespace

Json Driver::Execute(std::string_view line) {
    try {
        Call call{*this, session, hands, Arguments(line)};
        const std::string name = call.arguments.Word("the command");
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            throw CommandError("there is no command " + name);
        if (command->needsGame)
            session.Start();
        command->run(call);
        call.answer["ok"] = true;
        return std::move(call.answer);
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace fc::drive
