/*
 * Plays several clients against a relay, passing JSON text in and collecting what each client is
 * sent. Heard() empties an inbox into a string of message types, so one comparison checks what
 * came, in which order, and that nothing else did. The contents are then read from `last`. The
 * final test reaches the rooms through LocalRelay and a CallQueue, where a ticket is needed to
 * connect.
 */
#include <set>

#include "protocol/rooms.h"
#include "server/call_queue.h"
#include "server/rooms/local_relay.h"
#include "server/session.h"

namespace server {
namespace {

/// Keeps what the relay sends to one client.
struct Inbox {
  // The sink keeps a pointer to this inbox, so the inbox must stay where it is for as long as the
  // relay may send to it.
  Relay::Sink Sink() {
    return [this](const std::string& text) { messages.push_back(Json::parse(text)); };
  }

  /// The types of the messages since the last look; `last` then holds the latest of each type.
  std::string Heard() {
    std::string types;
    // The exchange empties the inbox, so each message is reported once.
    for (const Json& message : std::exchange(messages, {})) {
      const std::string type = message["type"];
      types += (types.empty() ? "" : " ") + type;
      last[type] = message;
    }
    return types;
  }

  std::vector<Json> messages;
  Json last;
};

struct Client : Inbox {
  // The Inbox base is built before `id`, so it can already take the "connected" message that
  // precedes the replies to Say. Checking Heard() here also leaves the inbox empty for the test.
  Client(Relay& relay, const char* nickname, const char* lobby = "Lily Pond")
      : relay(relay), id(relay.Connect(Sink())) {
    Say(Json{{"type", "setPlayer"}, {"nickname", nickname}}.dump());
    Say(Json{{"type", "joinLobby"}, {"lobby", lobby}}.dump());
    EXPECT_EQ(Heard(), "connected lobbyJoined roomList");
  }

  void Say(const std::string& text) { relay.Receive(id, text); }
  // Reads `last`, which changes only in Heard(); without that call first, the list is an old one.
  std::string Rooms() { return last["roomList"]["rooms"].dump(); }

  Relay& relay;
  Relay::ClientId id;
};

// Only "time" is listed, so the lobby never shows "ai", though players in the room get both.
constexpr const char* kCreate =
    R"({"type": "createRoom", "properties": {"time": 30, "ai": 4}, "listed": ["time"]})";
// The relay names rooms itself, and the first one made in a new relay is "room-1".
constexpr const char* kJoin = R"({"type": "joinRoom", "room": "room-1"})";

TEST(Lobby, ListsItsOwnOpenRoomsWithTheirListedProperties) {
  Relay relay;
  Client ann(relay, "Ann");
  Client bob(relay, "Bob");
  Client elsewhere(relay, "Cy", "Frost Peak");
  EXPECT_EQ(bob.Rooms(), "[]");

  ann.Say(kCreate);
  EXPECT_EQ(ann.Heard(), "roomCreated roomJoined");
  EXPECT_EQ(ann.last["roomJoined"]["master"], ann.last["roomJoined"]["you"]);
  ann.Say(R"({"type": "setRoom", "properties": {"ai": 5}})");
  ann.Say(R"({"type": "setRoom", "properties": {"time": 29}})");
  EXPECT_EQ(ann.Heard(), "roomChanged roomChanged");
  // Three things happened but Bob hears two lists: for the new room and for "time". The change of
  // "ai" is not listed and stays within the room.
  EXPECT_EQ(bob.Heard(), "roomList roomList");
  EXPECT_EQ(bob.Rooms(), R"([{"name":"room-1","properties":{"time":29}}])");
  elsewhere.Say(kJoin);
  // The room is open, but belongs to another lobby. That "refused" stands alone also shows that
  // lists do not cross lobbies.
  EXPECT_EQ(elsewhere.Heard(), "refused");

  ann.Say(R"({"type": "closeRoom"})");
  bob.Say(kJoin);
  EXPECT_EQ(bob.Heard(), "roomList refused");
  EXPECT_EQ(bob.Rooms(), "[]");
  EXPECT_EQ(bob.last["refused"]["request"], "joinRoom");

  Client dee(relay, "Dee");
  dee.Say(kCreate);
  relay.Disconnect(dee.id);
  // One list shows Dee's room, the next is without it: a room ends with its last player.
  EXPECT_EQ(bob.Heard(), "roomList roomList");
  EXPECT_EQ(bob.Rooms(), "[]");
}

TEST(Lobby, JoinsAnyOpenRoomAndTellsEachClientTheRelaysTime) {
  Relay relay([] { return std::int64_t{1'799'053'200'000}; });
  Client ann(relay, "Ann");
  EXPECT_EQ(ann.last["connected"]["time"], 1'799'053'200'000);
  Client bob(relay, "Bob");
  bob.Say(R"({"type": "joinRandomRoom"})");
  EXPECT_EQ(bob.Heard(), "refused");
  EXPECT_EQ(bob.last["refused"]["request"], "joinRandomRoom");

  ann.Say(kCreate);
  ann.Say(R"({"type": "leaveRoom"})");
  // Leaving a room does not lead back to the lobby, so Ann has to join it again.
  ann.Say(R"({"type": "joinLobby", "lobby": "Lily Pond"})");
  Client cy(relay, "Cy");
  cy.Say(kCreate);
  ann.Heard();
  std::set<std::string> joined;
  // The choice is random, so one join could miss a leftover room. If two were equally likely, 20
  // joins would all miss it about once in a million runs. Dee disconnects each time, before her
  // inbox goes out of scope.
  for (int attempt = 0; attempt < 20 && joined.size() < 2; ++attempt) {
    Client dee(relay, "Dee");
    dee.Say(R"({"type": "joinRandomRoom"})");
    EXPECT_EQ(dee.Heard(), "roomJoined");
    joined.insert(dee.last["roomJoined"]["room"]);
    relay.Disconnect(dee.id);
  }
  // Ann's room ended as she left it; Cy's is the one open room.
  EXPECT_EQ(joined, std::set<std::string>{"room-2"});

  Relay elsewhere;
  Client far(elsewhere, "Fay");
  // Without a clock of its own the relay tells the real time in milliseconds; the bound is a
  // moment in November 2023.
  EXPECT_GT(far.last["connected"]["time"].get<std::int64_t>(), 1'700'000'000'000);
}

/// Ann, the master, with Bob and Cy: numbers 1, 2 and 3.
class RoomOfThree : public testing::Test {
 protected:
  // The order of joining gives the numbers, and the lower ones matter later when a master is
  // replaced. All three inboxes are emptied, so a test hears only what it causes.
  RoomOfThree() {
    ann.Say(kCreate);
    bob.Say(kJoin);
    cy.Say(kJoin);
    EXPECT_EQ(ann.Heard(), "roomCreated roomJoined playerEntered playerEntered");
    bob.Heard();
    cy.Heard();
  }

  // An empty place means that this client heard nothing: "|refused|" is a reply to Bob alone.
  std::string Heard() { return ann.Heard() + "|" + bob.Heard() + "|" + cy.Heard(); }

  // Declared before the clients, which connect to it as they are built.
  Relay relay;
  Client ann{relay, "Ann"};
  Client bob{relay, "Bob"};
  Client cy{relay, "Cy"};
};

TEST_F(RoomOfThree, SharesPlayersAndProperties) {
  const Json joined = cy.last["roomJoined"];
  EXPECT_EQ(joined["you"], 3);
  EXPECT_EQ(joined["players"][1]["nickname"], "Bob");
  EXPECT_EQ(joined["properties"]["ai"], 4);
  bob.Say(R"({"type": "setPlayer", "properties": {"avatar": 2}})");
  EXPECT_EQ(Heard(), "playerChanged|playerChanged|playerChanged");
  EXPECT_EQ(cy.last["playerChanged"]["player"].dump(),
            R"({"number":2,"nickname":"Bob","properties":{"avatar":2}})");
}

TEST_F(RoomOfThree, CallsReachThoseAddressedWithTheTrueSender) {
  // Bob, number 2, is the caller. "all" includes him and "others" does not. A number that nobody
  // has is dropped without a word, while an unknown word is refused.
  const std::vector<std::pair<Json, const char*>> cases = {{"master", "called||"},
                                                           {"others", "called||called"},
                                                           {"all", "called|called|called"},
                                                           {2, "|called|"},
                                                           {9, "||"},
                                                           {"nobody", "|refused|"}};
  for (const auto& [to, heard] : cases) {
    bob.Say(Json{
        {"type", "call"}, {"name", "Go"}, {"args", {1, 2}}, {"to", to}, {"sender", 1}, {"fromMaster", true}}
                .dump());
    EXPECT_EQ(Heard(), heard) << to;
  }
  // Bob claimed to be sender 1 and the master; the relay puts in its own values. The text is
  // compared, so the order of the keys counts too.
  EXPECT_EQ(cy.last["called"].dump(),
            R"({"name":"Go","args":[1,2],"sender":2,"fromMaster":false,"type":"called"})");
  ann.Say(R"({"type": "call", "name": "Go", "to": "master"})");
  EXPECT_EQ(Heard(), "called||");
  EXPECT_EQ(ann.last["called"]["fromMaster"], true);
}

TEST_F(RoomOfThree, ForgedAndMalformedMessagesChangeNothing) {
  const std::string filler(5000, 'x');
  // Bob is not the master, so he may not change or close the room, and being in a room he may not
  // create or join another, or enter a lobby. The rest are a type that only the relay sends,
  // broken JSON, a missing type and two oversized messages.
  for (const std::string& message : std::vector<std::string>{
           R"({"type": "setRoom", "properties": {"time": 0}})", R"({"type": "closeRoom"})", kCreate, kJoin,
           R"({"type": "joinLobby", "lobby": "x"})", R"({"type": "roomLeft"})", "[", "{}",
           Json{{"type", "setPlayer"}, {"nickname", "Eve"}, {"properties", {{"a", filler}}}}.dump(),
           Json{{"type", "call"}, {"name", "Go"}, {"to", "all"}, {"args", {filler, filler}}}.dump()}) {
    bob.Say(message);
    EXPECT_EQ(Heard(), "|refused|") << message.substr(0, 60);
  }
  // A newcomer is sent the relay's own state, which shows that the room is still open and
  // unchanged.
  Client dee(relay, "Dee");
  dee.Say(kJoin);
  ASSERT_EQ(dee.Heard(), "roomJoined");
  EXPECT_EQ(dee.last["roomJoined"]["properties"]["time"], 30);
  EXPECT_EQ(dee.last["roomJoined"]["players"][1]["nickname"], "Bob");
}

TEST_F(RoomOfThree, TheOldestPlayerSucceedsTheMasterAndALeaverIsInNoLobby) {
  relay.Disconnect(ann.id);
  EXPECT_EQ(Heard(), "|masterChanged playerLeft|masterChanged playerLeft");
  EXPECT_EQ(cy.last["masterChanged"]["master"], 2);
  cy.Say(R"({"type": "leaveRoom"})");
  // No masterChanged this time, since Bob, the master, stays.
  EXPECT_EQ(Heard(), "|playerLeft|roomLeft connected");
  bob.Say(R"({"type": "setRoom", "properties": {"time": 5}})");
  cy.Say(kJoin);
  // Cy is in no lobby after leaving, so she gets no list and cannot join.
  EXPECT_EQ(Heard(), "|roomChanged|refused");
}

using LocalRooms = EmbeddedServerTest;

TEST_F(LocalRooms, NeedATicketAndEndWithTheirLink) {
  CallQueue queue(*backend);
  LocalRelay relay(queue);
  Inbox ann;
  Inbox bob;
  Inbox nobody;
  std::vector<Error> refusals;
  // Waits until the queue has dealt with the ticket before sending anything. The caller owns the
  // link, and the connection lasts as long as it does.
  const auto connect = [&](const std::string& ticket, Inbox& inbox) {
    auto link = relay.Connect(ticket, inbox.Sink(),
                              [&](const protocol::Answer& why) { refusals.push_back(why.error); });
    queue.WaitUntilIdle();
    link->Send(R"({"type": "joinLobby", "lobby": "a"})");
    return link;
  };
  connect("guess", nobody);
  EXPECT_EQ(nobody.Heard(), "");
  EXPECT_EQ(refusals, std::vector{Error::InvalidTicket});

  auto annLink = connect(Guest("ann").ticket, ann);
  annLink->Send(kCreate);
  const auto bobLink = connect(Guest("bob").ticket, bob);
  bobLink->Send(kJoin);
  // Destroying the link counts as leaving, so Bob becomes master just as after a Disconnect.
  annLink.reset();
  EXPECT_EQ(bob.Heard(), "connected lobbyJoined roomList roomJoined masterChanged playerLeft");
}

}  // namespace
}  // namespace server
