// Real rooms: a room server and separate game processes, each played from its own script in real time.

#include "engine/core/Math.h"
#include "engine/storage/Disk.h"
#include "play/GameProcess.h"

#include <set>
#include <thread>

namespace fc {
namespace {

using namespace std::chrono_literals;

TEST(OnlineRooms, FourDriveTogetherChatOutliveTheirMasterAndReturnWhenTheServerDies) {
    Process server({Paths::Program("farecrest-server"), "--port", "0"});
    const std::string listening = server.ReadLine();
    ASSERT_TRUE(listening.starts_with("Listening on ")) << listening;
    const std::string address = listening.substr(listening.find("127.0.0.1"));

    Player ann("Ann", address), bob("Bob", address);
    ann.OpenLobby();
    bob.OpenLobby();
    // An empty list says what to do.
    EXPECT_TRUE(bob.Await([&](const Json&) { return !bob.WidgetText("NoRooms").empty(); }, 10));
    ann.Do("click CreateRoom");
    ann.Arrive();

    // Bob finds the room in his list, made by Ann, and joins it.
    bob.Do("wait Join 30");
    EXPECT_TRUE(bob.Await([&](const Json&) { return bob.WidgetText("PlayerCounts") == "1/4"; }, 10));
    EXPECT_EQ(bob.WidgetText("NoRooms"), "");
    bob.Do("click Join");
    bob.Arrive();
    EXPECT_EQ(bob.State()["scene"], ann.State()["scene"]);

    // Each sees the other's car, in the colour that the master gave it and the paint that its owner chose.
    ASSERT_TRUE(bob.Await([](const Json& state) { return !RemoteCar(state, "Ann").is_null(); }));
    ASSERT_TRUE(ann.Await([](const Json& state) { return !RemoteCar(state, "Bob").is_null(); }));
    ASSERT_TRUE(bob.Await([](const Json& state) { return RemoteCar(state, "Ann")["color"] != "None"; }));
    const Json annAsSeen = RemoteCar(bob.State(), "Ann");
    const Json annsRoom = ann.State()["room"];
    for (const Json& player : annsRoom["players"]) {
        if (player["name"] == "Ann") {
            EXPECT_EQ(annAsSeen["color"], player["color"]);
        }
    }
    const Json annsCars = ann.Do("read Cars")["record"]["ownedCars"][0]["upgradeVisual"]["bodyColor"][0];
    EXPECT_EQ(annAsSeen["paint"], (Json{annsCars["r"], annsCars["g"], annsCars["b"]}));
    EXPECT_EQ(annAsSeen["name"], ann.State()["car"]["name"]);

    // Ann drives off with her lights on; Bob sees the car go and the lamps come on.
    ann.Do("key L down");
    ann.Do("key L up");
    ann.Do("key Up down");
    const Json start = RemoteCar(bob.State(), "Ann")["position"];
    EXPECT_TRUE(
        bob.Await([&](const Json& state) { return Distance(RemoteCar(state, "Ann")["position"], start) > 5; }, 20));
    EXPECT_TRUE(bob.Await([](const Json& state) { return RemoteCar(state, "Ann")["lights"] != 0; }, 10));
    ann.Do("key Up up");

    // A chat line reaches the room, stamped with its sender, and markup stays text.
    ann.Do("click ChatButton");
    ann.Do("type ChatField hello <b>Bob");
    EXPECT_TRUE(bob.Await([&](const Json&) { return bob.WidgetText("InGameChat") == "Ann: hello ‹b›Bob"; }, 10));
    // The back key closes the chat as it does a popup, and the line over the drive, which stays away while the chat
    // is open, then shows the room's lines so far.
    bob.Do("click ChatButton");
    bob.Do("type ChatField hi");
    const std::string lines = "Ann: hello ‹b›Bob\nBob: hi";
    EXPECT_TRUE(ann.Await([&](const Json&) { return ann.WidgetText("ChatText") == lines; }, 10));
    EXPECT_EQ(ann.WidgetText("InGameChat"), "");
    ann.Do("key Escape down");
    ann.Do("key Escape up");
    ann.Do("step 0.3");
    EXPECT_EQ(ann.State()["popups"], Json::array());
    EXPECT_FALSE(ann.Try("wait ChatField 1")["ok"].get<bool>());
    EXPECT_EQ(ann.WidgetText("InGameChat"), lines);

    // Two more fill the room, one of them a second Bob, whom everyone sees under a name of his own; the fifth finds
    // the room neither listed nor open.
    Player carol("Carol", address), dan("Bob", address), eve("Eve", address);
    for (Player* joiner : {&carol, &dan}) {
        joiner->OpenLobby();
        joiner->Do("wait Join 30");
        joiner->Do("click Join");
        joiner->Arrive();
    }
    ASSERT_TRUE(ann.Await([](const Json& state) { return state["level"]["remote_cars"].size() == 3; }));
    dan.name = "Bob_1";
    for (Player* player : {&ann, &dan}) {
        std::multiset<std::string> names;
        const Json state = player->State();
        for (const Json& each : state["room"]["players"])
            names.insert(each["name"]);
        EXPECT_EQ(names, (std::multiset<std::string>{"Ann", "Bob", "Bob_1", "Carol"}));
    }

    // However the start points were drawn, no two cars stand on one: a later player's car gives way to an earlier
    // one's before it has moved, and is seen where it went.
    const auto apart = [&] {
        std::vector<Json> at;
        for (Player* player : {&ann, &bob, &carol, &dan})
            at.push_back(player->State()["car"]["position"]);
        for (std::size_t i = 0; i < at.size(); ++i)
            for (std::size_t j = i + 1; j < at.size(); ++j)
                if (Distance(Json{at[i][0], 0, at[i][2]}, Json{at[j][0], 0, at[j][2]}) < 6)
                    return false;
        return true;
    };
    EXPECT_TRUE(ann.Await([&](const Json&) { return apart(); }, 10));
    for (Player* player : {&bob, &carol, &dan}) {
        EXPECT_TRUE(ann.Await([&](const Json& state) {
            const Json copy = RemoteCar(state, player->name);
            return !copy.is_null() && Distance(copy["position"], player->State()["car"]["position"]) < 3;
        })) << player->name;
    }
    eve.OpenLobby();
    eve.Do("step 2");
    EXPECT_FALSE(eve.Try("wait Join 2")["ok"].get<bool>());
    eve.Do("type RoomNameField Ann_Room");
    eve.Do("click JoinPrivate");
    EXPECT_TRUE(eve.Await([](const Json& state) { return state["popups"] == Json{"PrivateRoomErrorPopup"}; }));
    EXPECT_EQ(eve.WidgetText("Message"), "The room is full");
    eve.Do("click CloseButton");
    EXPECT_TRUE(eve.Await([](const Json& state) { return state["popups"].empty(); }));
    EXPECT_EQ(eve.Quit(), 0);

    // The master leaves: another takes over, and the room goes on without her car.
    EXPECT_EQ(ann.Quit(), 0);
    ASSERT_TRUE(bob.Await([](const Json& state) { return state["level"]["remote_cars"].size() == 2; }));
    const auto masters = [&] {
        int count = 0;
        for (Player* player : {&bob, &carol, &dan})
            count += player->State()["room"]["master"].get<bool>();
        return count;
    };
    EXPECT_EQ(masters(), 1);
    carol.Do("key Up down");
    const Json carolAt = RemoteCar(dan.State(), "Carol")["position"];
    EXPECT_TRUE(
        dan.Await([&](const Json& state) { return Distance(RemoteCar(state, "Carol")["position"], carolAt) > 3; }, 20));
    carol.Do("key Up up");

    // A server that dies takes everyone back to the lobby.
    server.Kill();
    for (Player* player : {&bob, &carol, &dan}) {
        EXPECT_TRUE(player->Await([](const Json& state) { return state["screen"] == "MultiplayerInterface"; }, 60))
            << player->name;
        EXPECT_EQ(player->State()["faults"], 0);
        EXPECT_EQ(player->State()["missing"], Json::array());
    }
}

/// One player's trace of a car: real seconds and positions.
struct Trace {
    std::vector<double> t;
    std::vector<Vec3> p;

    /// Where the car was at that moment, between the frames on either side.
    std::optional<Vec3> At(double when) const {
        const auto after = std::ranges::upper_bound(t, when);
        if (after == t.begin() || after == t.end())
            return std::nullopt;
        const std::size_t i = static_cast<std::size_t>(after - t.begin());
        const double share = (when - t[i - 1]) / (t[i] - t[i - 1]);
        return glm::mix(p[i - 1], p[i], static_cast<float>(share));
    }
};

Trace TraceOf(const Json& frames, const std::string& owner) {
    Trace trace;
    for (const Json& frame : frames) {
        const Json position = owner.empty() ? frame["car"] : frame["remote"].value(owner, Json());
        if (!position.is_array())
            continue;
        trace.t.push_back(frame["t"]);
        trace.p.push_back({position[0].get<float>(), position[1].get<float>(), position[2].get<float>()});
    }
    return trace;
}

TEST(OnlineRooms, ARemoteCarMovesSmoothlyOverALossyLaggyLink) {
    Process server({Paths::Program("farecrest-server"), "--port", "0"});
    const std::string listening = server.ReadLine();
    ASSERT_TRUE(listening.starts_with("Listening on ")) << listening;
    const std::string address = listening.substr(listening.find("127.0.0.1"));

    // Bob's link loses a tenth of the states and holds everything back by 150 ms. His seed starts him where Ann
    // started, so Ann moves up the street before he comes, and he finds her ahead of him.
    Player ann("Ann", address), bob("Bob", address, 3);
    ASSERT_FALSE(
        Disk::Real().Write(bob.folder.Path() + "/services.json", R"({"room_lost_states": 0.1, "room_delay_ms": 150})"));
    ann.OpenLobby();
    bob.OpenLobby();
    ann.Do("click CreateRoom");
    ann.Arrive();
    ann.Do("key Up down");
    std::this_thread::sleep_for(4s);
    ann.Do("key Up up");
    ann.Do("key Down down");
    std::this_thread::sleep_for(2s);
    ann.Do("key Down up");
    bob.Do("wait Join 30");
    bob.Do("click Join");
    bob.Arrive();
    ASSERT_TRUE(bob.Await([](const Json& state) { return !RemoteCar(state, "Ann").is_null(); }));
    bob.Do("step 1");
    if (const char* pictures = std::getenv("FARECREST_PICTURES")) {
        bob.Do(fmt::format("shot {}/RemoteCarOverALossyLink.png", pictures));
        // The picture held Bob's game up; his copy of Ann's car settles before the trace.
        bob.Do("step 1");
    }

    // Ann drives off and round; both trace her car at once, each on his own machine.
    ann.Do("key Up down");
    ann.Do("key Right down");
    constexpr double kSeconds = 8;
    ann.game.WriteLine(fmt::format("trace {}", kSeconds));
    bob.game.WriteLine(fmt::format("trace {}", kSeconds));
    const Json truth = ParseJson(ann.game.ReadLine());
    const Json seen = ParseJson(bob.game.ReadLine());
    ann.Do("key Right up");
    ann.Do("key Up up");
    ASSERT_TRUE(truth["ok"].get<bool>() && seen["ok"].get<bool>());
    const Trace path = TraceOf(truth["frames"], "");
    const Trace copy = TraceOf(seen["frames"], "Ann");
    ASSERT_GT(path.t.size(), 200u);
    ASSERT_GT(copy.t.size(), 200u);

    float fastest = 0;
    for (std::size_t i = 1; i < path.t.size(); ++i)
        fastest = std::max(fastest, glm::distance(path.p[i], path.p[i - 1]) / float(path.t[i] - path.t[i - 1]));
    ASSERT_GT(fastest, 5) << "Ann should have got going";

    // No jumps: over any tenth of a second the copy never goes much faster than the car itself ever did. (Frame by
    // frame, a busy machine's uneven frame times would read as speed; a jump of a metre still shows over a tenth.)
    // `spans[i]` is the frame a tenth of a second or more before frame i, or i where there is none.
    constexpr double kSpanSeconds = 0.1;
    std::vector<std::size_t> spans(copy.t.size());
    for (std::size_t i = 0, from = 0; i < copy.t.size(); ++i) {
        while (from + 1 < i && copy.t[i] - copy.t[from + 1] >= kSpanSeconds)
            ++from;
        spans[i] = copy.t[i] - copy.t[from] >= kSpanSeconds ? from : i;
    }
    const auto copySpeed = [&](std::size_t i) {
        return glm::distance(copy.p[i], copy.p[spans[i]]) / float(copy.t[i] - copy.t[spans[i]]);
    };
    float copyFastest = 0;
    for (std::size_t i = 0; i < copy.t.size(); ++i)
        if (spans[i] != i)
            copyFastest = std::max(copyFastest, copySpeed(i));
    EXPECT_LT(copyFastest, 1.5f * fastest + 1) << "the car's top speed was " << fastest << " m/s";

    // Bounded error: at the best single delay, the copy stays close to where the car was.
    double bestLag = 0, bestWorst = 1e9;
    for (double lag = 0; lag <= 0.6; lag += 0.01) {
        double worst = 0;
        for (std::size_t i = 0; i < copy.t.size(); ++i)
            if (const std::optional<Vec3> was = path.At(copy.t[i] - lag))
                worst = std::max(worst, double(glm::distance(*was, copy.p[i])));
        if (worst < bestWorst)
            std::tie(bestLag, bestWorst) = std::pair(lag, worst);
    }
    EXPECT_LT(bestWorst, 2.0) << "behind by " << bestLag << " s";
    EXPECT_LT(bestLag, 0.45);

    // Nor stalls: while the car goes, so does its copy, a lost state or not.
    int stalls = 0;
    for (std::size_t i = 0; i < copy.t.size(); ++i) {
        if (spans[i] == i)
            continue;
        const std::optional<Vec3> from = path.At(copy.t[spans[i]] - bestLag), to = path.At(copy.t[i] - bestLag);
        const float speed = from && to ? glm::distance(*from, *to) / float(copy.t[i] - copy.t[spans[i]]) : 0;
        stalls += speed > 3 && copySpeed(i) < 0.4f * speed;
    }
    // The smoothing that carried no state over a loss stalled 17 times in 8 s. A frame or two late on a busy machine,
    // where both games share the processors with other tests, is no fault of the link.
    EXPECT_LE(stalls, 3);
    std::cout << fmt::format("Ann's top speed {:.1f} m/s, her copy's {:.1f} m/s; the copy is {:.2f} s behind and "
                             "at most {:.2f} m off her path; {} stalls\n",
                             fastest, copyFastest, bestLag, bestWorst, stalls);

    if (const char* pictures = std::getenv("FARECREST_PICTURES")) {
        Disk::Real().Write(fmt::format("{}/RemoteCarTraces.json", pictures),
                           JsonText({{"truth", truth["frames"]}, {"seen", seen["frames"]}}));
    }
    EXPECT_EQ(bob.State()["faults"], 0);
}

} // namespace
} // namespace fc
