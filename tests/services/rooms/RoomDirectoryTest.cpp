/*
 * Drives a RoomDirectory by hand: tests encode client messages, hand them to Handle as transport
 * events, and read what the two callbacks recorded. Nothing here touches a network or a real
 * clock, since `now` moves only when a test moves it. Replies pile up in one inbox per peer until
 * Heard takes them out, after giving Tend a turn. The cases cover the lobby, matchmaking, who may
 * say what, dropping of peers, names, and finally a long run of mutated packets.
 */
#include "services/rooms/host/RoomDirectory.h"

#include <gtest/gtest.h>

#include <set>

namespace fc::services::protocol {
namespace {

using enum TransportEvent::Kind;

class RoomDirectoryTest : public testing::Test {
protected:
    void Say(PeerId peer, ClientMessage message) {
        directory.Handle({Received, peer, EncodeForServer(std::move(message)).bytes}, now);
    }
    void Connect(PeerId peer, const std::string& version = "1") {
        directory.Handle({Connected, peer}, now);
        Say(peer, Hello{version});
        Say(peer, JoinLobby{});
    }
    // Connects anew on each call, so a test can use the same peer for several attempts. Peer 3
    // asks for the nickname "P3" and also brings a "Color", which other players should not get to
    // see.
    void Enter(PeerId peer, RoomRequest request, const RoomInfo& room = {"Taxi"}) {
        Connect(peer);
        Say(peer, EnterRoom{request, room, {0, "P" + std::to_string(peer), {{"Car", "mine"}, {"Color", 1}}}});
    }
    /// Takes the messages of that type which the peer has been sent.
    template <class Message>
    std::vector<Message> Heard(PeerId peer) {
        // Tending comes first, so that whatever the directory does on its turn at this `now` is in
        // the inbox too. Some tests call Heard for this alone.
        directory.Tend(now);
        std::vector<Message> heard;
        // The predicate copies a match out as it marks it for removal. A second call therefore
        // gives only what came since, and messages of other types stay in order.
        std::erase_if(inboxes[peer], [&](const ServerMessage& message) {
            if (const auto* match = std::get_if<Message>(&message))
                heard.push_back(*match);
            return std::holds_alternative<Message>(message);
        });
        return heard;
    }

    double now = 0;
    std::map<PeerId, std::vector<ServerMessage>> inboxes;
    // Every parting lands in `dropped`; `letGo` holds just those that were for idleness.
    std::set<PeerId> dropped, letGo;
    // Declared after the inboxes and sets, which its callbacks write to, so that it is destroyed
    // before them. Decoding with value() also checks each outgoing packet: one that a client could
    // not read throws. The 3 is the most rooms, as MatchmakingRefusals shows.
    RoomDirectory directory{
        {[this](PeerId peer, const Packet& packet) { inboxes[peer].push_back(DecodeFromServer(packet.bytes).value()); },
         [this](PeerId peer, Parting why) {
             dropped.insert(peer);
             if (why == Parting::Idle)
                 letGo.insert(peer);
         }},
        3,
        kMostPeers};
    static constexpr int kMostPeers = 40;
};

TEST_F(RoomDirectoryTest, TheLobbyShowsOnlyPublicRoomsOfItsVersionThatHaveASeat) {
    Connect(8);
    Connect(9, "2");
    // Takes the lists sent so far, so that at(0) below is the next change.
    Heard<RoomList>(8);
    Heard<RoomList>(9);
    Enter(0, RoomRequest::Create);
    Enter(7, RoomRequest::Create, {.name = "Secret", .visible = false});
    const std::vector<RoomInfo> listed = Heard<RoomList>(8).at(0).rooms;
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].name, "Taxi");

    // Peers 1, 2 and 3 fill the room beside peer 0, so the fourth to ask is refused. The lobby
    // hears of a full room as a removed one.
    for (const PeerId peer : {1, 2, 3, 4})
        Enter(peer, RoomRequest::Join);
    EXPECT_EQ(Heard<Refused>(4).at(0).reason, Refusal::RoomFull);
    EXPECT_TRUE(Heard<RoomList>(8).at(0).rooms.at(0).removed);
    // One seat comes free in Taxi, which is listed again with 3 players. The end of the hidden
    // room must not show in the list.
    directory.Handle({Disconnected, 0}, now);
    directory.Handle({Disconnected, 7}, now);
    const std::vector<RoomInfo> relisted = Heard<RoomList>(8).at(0).rooms;
    ASSERT_EQ(relisted.size(), 1U);
    EXPECT_EQ(relisted[0].playerCount, 3);

    // The room exists, but for version "1"; to a peer of version "2" it is as if there were none.
    Say(9, EnterRoom{RoomRequest::Join, {"Taxi"}});
    EXPECT_EQ(Heard<Refused>(9).at(0).reason, Refusal::NoSuchRoom);
    EXPECT_TRUE(Heard<RoomList>(9).empty());
}

TEST_F(RoomDirectoryTest, MatchmakingRefusals) {
    Enter(0, RoomRequest::Create, {.name = "Taxi", .properties = {{"city", 1}, {"visible", true}}});
    Enter(1, RoomRequest::Create, {.name = "Secret", .visible = false, .properties = {{"city", 2}}});
    Enter(2, RoomRequest::Create, {"Closed"});
    Say(2, RoomFlags{false, true});
    // All three rooms are taken by now. "Taxi" must still give NameTaken, so the name is judged
    // before the number of rooms. The only room with city 2 is hidden, so a random join finds no
    // match.
    const std::vector<std::tuple<RoomRequest, RoomInfo, Refusal>> cases{
        {RoomRequest::Create, {"Taxi"}, Refusal::NameTaken},
        {RoomRequest::Create, {"Fourth"}, Refusal::ServerFull},
        {RoomRequest::Join, {"Closed"}, Refusal::RoomClosed},
        {RoomRequest::JoinRandom, {.properties = {{"city", 2}}}, Refusal::NoMatch}};
    for (const auto& [request, room, refusal] : cases) {
        Enter(3, request, room);
        EXPECT_EQ(Heard<Refused>(3).at(0).reason, refusal);
    }
    Enter(3, RoomRequest::JoinRandom, {.properties = {{"city", 1}}});
    EXPECT_EQ(Heard<Joined>(3).at(0).room.name, "Taxi");
}

TEST_F(RoomDirectoryTest, NobodySpeaksForAnotherOrForTheMaster) {
    Enter(0, RoomRequest::Create);
    Enter(1, RoomRequest::Join);
    Enter(2, RoomRequest::Join);
    Connect(5);
    EXPECT_FALSE(Heard<Joined>(2).at(0).players.at(1).properties.contains("Color"));

    // Rights of the master, who is peer 0 until it leaves. Peer 1 is an ordinary player and peer 5
    // is in no room.
    const std::vector<ClientMessage> mastersRights{RoomFlags{}, PlayerProperty{2, "Color", 3}, RemoteCall{"Call"}};
    const auto rightsHeard = [&] {
        for (const ClientMessage& message : mastersRights)
            for (const PeerId sender : {1, 5})
                Say(sender, message);
        return Heard<RoomFlags>(2).size() + Heard<PlayerProperty>(2).size() + Heard<RemoteCall>(2).size();
    };
    // Not even the master may change another player's car. Had this been passed on, the count
    // below would be 1.
    Say(0, PlayerProperty{2, "Car", "stolen"});
    EXPECT_EQ(rightsHeard(), 0U);

    Say(0, Spawn{1, 0, "Car"});
    Say(1, ObjectState{1, 0, 0, {true}});
    EXPECT_TRUE(Heard<ObjectState>(2).empty());
    Say(5, ChatLine{"P0", "from outside"});
    Say(1, ChatLine{"P0", "<b>hi\n\xFF"});
    // The line from outside would have come first had it been let in. The claimed sender "P0"
    // gives way to the real one, the angle brackets are replaced, and the newline and the invalid
    // byte are gone.
    const ChatLine line = Heard<ChatLine>(2).at(0);
    EXPECT_EQ(line.sender + line.text, "P1‹b›hi");

    Say(0, LeaveRoom{});
    // Peer 1 has become master, so its three messages pass while the same three from peer 5 still
    // do not.
    EXPECT_EQ(rightsHeard(), 3U);
    EXPECT_TRUE(dropped.empty());
}

TEST_F(RoomDirectoryTest, GarbageFloodsAndSilenceDropOnlyTheirSender) {
    Enter(0, RoomRequest::Create);
    Enter(1, RoomRequest::Join);
    Enter(2, RoomRequest::Join);
    directory.Handle({Connected, 3}, now);
    // One byte too many after a valid message makes the whole packet garbage.
    directory.Handle({Received, 1, EncodeForServer(Spawn{}).bytes + "x"}, now);
    for (int i = 0; i < 1000; ++i)
        Say(2, ChatLine{"", "spam"});
    now += 60;
    // Peers 1 and 2 left the room. Peer 3, which never said hello, was in none and is dropped
    // without a PlayerLeft.
    EXPECT_EQ(Heard<PlayerLeft>(0).size(), 2U);
    EXPECT_LE(Heard<ChatLine>(0).size(), 5U);
    EXPECT_EQ(dropped, (std::set{1, 2, 3}));
}

TEST_F(RoomDirectoryTest, NamesInARoomAreUniqueAndShowNoInvisibleMarks) {
    // Wished and given names. The third is "Bob" once its marks are stripped, and Bob_1 is taken,
    // so it becomes Bob_2. The fourth wishes for a taken name and gets a suffix on the whole of
    // it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Bob", "Bob"}, {"Bob", "Bob_1"}, {"B\u200Eo\u202Eb\u2066", "Bob_2"}, {"Bob_1", "Bob_1_1"}};
    for (PeerId peer = 0; peer < std::ssize(cases); ++peer) {
        Connect(peer);
        Say(peer, EnterRoom{peer == 0 ? RoomRequest::Create : RoomRequest::Join, {"Taxi"}, {0, cases[peer].first}});
    }
    const std::vector<RoomPlayer> players = Heard<Joined>(3).at(0).players;
    ASSERT_EQ(players.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(players[i].nickname, cases[i].second);

    Say(1, ChatLine{"Bob", "\u200Fhi\u200B"});
    const ChatLine line = Heard<ChatLine>(0).at(0);
    EXPECT_EQ(line.sender + ": " + line.text, "Bob_1: hi");
}

TEST_F(RoomDirectoryTest, IdlePeersOutsideRoomsAreLetGoSoThatPlayersCanComeIn) {
    Enter(0, RoomRequest::Create);
    for (PeerId peer = 1; peer < kMostPeers; ++peer)
        Connect(peer);
    // The server is full with 40 peers, but half a second is too short to count as idle.
    now += 0.5;
    Heard<RoomList>(1);
    EXPECT_TRUE(letGo.empty());

    // A full server lets the longest idle go, whatever else they are doing.
    now += 2;
    Say(1, Ping{});
    Say(2, EnterRoom{RoomRequest::Join, {"Nowhere"}});
    Heard<Refused>(2);
    // Two of 40 go, which leaves 38. Peer 0 is in a room, and peer 2 has just asked for one, even
    // if in vain.
    EXPECT_EQ(letGo.size(), 2U);
    EXPECT_FALSE(letGo.contains(0) || letGo.contains(2));
    // And keeps that room for the next.
    Connect(kMostPeers);
    Heard<RoomList>(kMostPeers);
    EXPECT_EQ(letGo.size(), 3U);

    // Anyone in no room goes after a minute without asking; a quiet driver stays.
    now += 61;
    Heard<PlayerLeft>(0);
    // Peers 0 to 40 make 41 in all, and everyone but peer 0 has gone by now.
    EXPECT_EQ(letGo.size(), std::size_t{kMostPeers});
    EXPECT_FALSE(letGo.contains(0));
    EXPECT_EQ(letGo, dropped);
}

TEST_F(RoomDirectoryTest, AMillionMutatedPacketsDoNoHarm) {
    const RoomPlayer player{1, "Ann", {{"Car", "abc"}}};
    const RoomInfo room{.name = "Taxi", .properties = {{"city", 1}, {"player", "Ann"}, {"visible", true}}};
    const ObjectState state{1, 0, 2.5, {Vec3{}, Quat{}, true, 7}};
    std::vector<std::string> seeds;
    for (const ClientMessage& message : std::vector<ClientMessage>{
             EnterRoom{RoomRequest::Create, room, player}, EnterRoom{RoomRequest::Join, room, player}, JoinLobby{},
             Ping{}, RoomFlags{}, PlayerProperty{1, "Color", 2}, Spawn{1, 0, "Car"}, state, ChatLine{"a", "b"}})
        seeds.push_back(EncodeForServer(message).bytes);
    for (const ServerMessage& message : std::vector<ServerMessage>{RoomList{{room}}, Joined{room, {player}}, state})
        seeds.push_back(EncodeForClient(message).bytes);

    Rng rng(1);
    int accepted = 0;
    // Makes the first pass connect the four peers. Later passes bring back whoever was dropped;
    // the set is swapped out first, since connecting may itself add to it.
    dropped = {0, 1, 2, 3};
    for (int i = 0; i < 1'000'000; ++i) {
        for (const PeerId peer : std::exchange(dropped, {}))
            Connect(peer);
        std::string bytes = rng.Pick(seeds);
        for (int edits = rng.Range(0, 3); edits > 0; --edits)
            rng.Pick(bytes) = static_cast<char>(rng.Chance(0.5f) ? rng.Range(0, 4) : rng.Range(0, 256));
        // Cutting comes after the edits, as it may leave no byte to pick. Growing adds zero bytes
        // at the end.
        if (rng.Chance(0.1f))
            bytes.resize(rng.Range(0, static_cast<int>(bytes.size()) + 4));

        // Only has to survive; the result does not matter. Both decoders get every packet,
        // whichever side its seed was meant for.
        DecodeFromServer(bytes);
        const bool wellFormed = DecodeFromClient(bytes).has_value();
        accepted += wellFormed;
        // A refused packet only ends its connection; the accepted ones are those that can upset a room.
        if (wellFormed && i % 4 == 0)
            directory.Handle({Received, rng.Range(0, 4), bytes}, now += 0.01);
        inboxes.clear();
    }
    // Between a fifth and four fifths must decode, or the run would hardly test one of the two
    // outcomes.
    EXPECT_GT(accepted, 200'000);
    EXPECT_LT(accepted, 800'000);
}

} // namespace
} // namespace fc::services::protocol
