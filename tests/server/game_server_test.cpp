/*
 * Checks the game server at three levels: matchmaking and matches in a GameService driven
 * directly, accounts and tokens through the embedded backend, and both together in a separate
 * server process. The direct tests control time through a variable and collect pushed messages in
 * a list, so they need no waiting. The process tests use two connections per player, one for HTTP
 * calls and one for the socket, which opens with the token that sign-in returned. In both forms
 * the order of messages matters, because reading takes the oldest one first.
 */
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>

#include "protocol/game_server.h"
#include "server/game/game_service.h"
#include "server/session.h"
#include "server_support/server_process.h"
#include "server_support/wire_client.h"

namespace server {
namespace {

namespace gs = protocol::gameserver;
using server_support::ServerProcess;
using server_support::WireClient;

/// One connection to a service in this process.
struct Player {
  // The callback captures this, so a Player must stay where it was built while its connection is
  // open. Next finds the greeting at once because Connect delivers it before it returns.
  Player(GameService& service, const std::string& name)
      : service(service), id(service.Connect("user-" + name, name, [this](const std::string& text) {
          messages.push_back(Json::parse(text));
        })) {
    self = Next("connected")["self"];
  }

  /// The answer to one request.
  Json Ask(Json message) {
    // The message is a copy, so the caller's request can be reused. The result is simply the
    // oldest unread message, so read anything pushed earlier first, or it will be taken for the
    // answer.
    message["cid"] = ++lastCid;
    service.Receive(id, message.dump());
    return Next();
  }

  /// The oldest message not yet read; of that type, when one is given.
  Json Next(const std::string& type = "") {
    // An empty list gives the type "nothing" instead of waiting, which lets a test assert that no
    // message was sent. This return comes before the type check.
    if (messages.empty()) return {{"type", "nothing"}};
    Json message = messages.front();
    messages.erase(messages.begin());
    if (!type.empty()) EXPECT_EQ(message["type"], type) << message.dump();
    return message;
  }

  // The room goes into the search properties, and searches with different rooms are not put
  // together: "6" and "7" end up in separate matches.
  Json Add(int minCount, int maxCount, const std::string& room = "6") {
    return Ask({{"type", "matchmakerAdd"},
                {"query", "*"},
                {"minCount", minCount},
                {"maxCount", maxCount},
                {"stringProperties", {{"roomID", room}}}});
  }

  Json Join(const Json& matched) {
    return Ask({{"type", "matchJoin"}, {"matchId", matched["matchId"]}, {"token", matched["token"]}});
  }

  GameService& service;
  // Must stay declared before id. Members are initialised in this order, and the initialiser of id
  // calls Connect, which already pushes the greeting into this list.
  std::vector<Json> messages;
  GameService::ClientId id;
  Json self;
  int lastCid = 0;
};

// Takes both shapes the server uses, entries that wrap a presence and bare presences. Sorting
// makes the comparison independent of the order in which players were listed.
std::vector<std::string> SessionsOf(const Json& presences) {
  std::vector<std::string> sessions;
  for (const Json& presence : presences) {
    sessions.push_back(presence.contains("presence") ? presence["presence"]["sessionId"]
                                                     : presence["sessionId"]);
  }
  std::ranges::sort(sessions);
  return sessions;
}

class GameServiceTest : public testing::Test {
 protected:
  // The service reads the fixture's clock through the lambda, so a test moves time by changing
  // now. Time alone does nothing here: a due match or deadline is handled when the test calls
  // Tick.
  GameService Service(Time gatherMs) {
    return GameService({.maxMatchPlayers = 4, .gatherMs = gatherMs, .joinDeadlineMs = 15'000, .seed = 3},
                       [this] { return now; });
  }

  Time now = 1000;
};

TEST_F(GameServiceTest, MatchesALonePlayerAfterTheAddIsAnswered) {
  GameService service = Service(0);
  Player ann(service, "ann");
  // With no gathering time and a minimum of one, the match is made during the add itself, without
  // a Tick. The ticket must still come first, so that the client knows its search before the
  // result.
  EXPECT_EQ(ann.Add(1, 4)["type"], "ticket");
  const Json matched = ann.Next("matched");
  EXPECT_EQ(SessionsOf(matched["users"]), std::vector{ann.self["sessionId"].get<std::string>()});
  EXPECT_EQ(matched["self"], ann.self);

  const Json match = ann.Join(matched);
  EXPECT_EQ(match["type"], "match");
  EXPECT_EQ(match["presences"], Json::array({ann.self}));
  // Ann is the only matched player, so her join is also the last one, and the round follows her
  // join answer directly.
  const Json round = ann.Next("matchData");
  EXPECT_EQ(round["opCode"], 0);
  const Json data = Json::parse(round["data"].get<std::string>());
  EXPECT_EQ(data["calls"].size(), 75U);
  EXPECT_EQ(data["neededBingos"], 4);
  // Nothing may follow the round, so it is dealt once.
  EXPECT_EQ(ann.Next()["type"], "nothing");
  EXPECT_EQ(ann.Ask({{"type", "matchLeave"}, {"matchId", matched["matchId"]}})["type"], "done");
  // The ticket went with the match, so the next search may begin.
  EXPECT_EQ(ann.Add(1, 4)["type"], "ticket");
}

TEST_F(GameServiceTest, GathersThoseWhoSearchTogetherIntoOneMatchAndStartsItWhenTheLastJoins) {
  GameService service = Service(2000);
  Player ann(service, "ann");
  Player bob(service, "bob");
  Player elsewhere(service, "cy");
  ann.Add(1, 4);
  now += 500;
  bob.Add(1, 4);
  elsewhere.Add(1, 4, "7");
  // Tick returns the time at which it is next needed. Ann searched at 1000 and gathering takes
  // 2000, so that is 3000.
  EXPECT_EQ(service.Tick(), 3000);
  EXPECT_EQ(ann.Next()["type"], "nothing");

  now = 3000;
  // Ann's time is up, and Bob goes with her although he searched only at 1500. The third player
  // also searched at 1500, but in room 7, so the next due time is 1500 + 2000 = 3500.
  EXPECT_EQ(service.Tick(), 3500);
  const Json forAnn = ann.Next("matched");
  const Json forBob = bob.Next("matched");
  EXPECT_EQ(forAnn["matchId"], forBob["matchId"]);
  EXPECT_EQ(SessionsOf(forAnn["users"]), SessionsOf(Json::array({ann.self, bob.self})));
  EXPECT_EQ(forAnn["users"], forBob["users"]);

  EXPECT_EQ(ann.Join(forAnn)["presences"], Json::array({ann.self}));
  // Bob has not joined yet and the join deadline is far off, so the round must wait.
  EXPECT_EQ(ann.Next()["type"], "nothing");
  const Json joined = bob.Join(forBob);
  EXPECT_EQ(SessionsOf(joined["presences"]), SessionsOf(Json::array({ann.self, bob.self})));
  // Ann hears of the join before the round arrives, so her client knows who plays when it starts.
  EXPECT_EQ(ann.Next("matchPresence")["joins"], Json::array({bob.self}));
  const Json annRound = ann.Next("matchData");
  // Both players must get identical round data, and the missing sender marks it as coming from the
  // server.
  EXPECT_EQ(annRound["data"], bob.Next("matchData")["data"]);
  EXPECT_FALSE(annRound.contains("sender"));

  // Players relay their own messages, never the round data, and the sender is who the server says.
  EXPECT_EQ(
      bob.Ask({{"type", "matchSend"}, {"matchId", forBob["matchId"]}, {"opCode", 2}, {"data", "{}"}})["type"],
      "done");
  EXPECT_EQ(ann.Next("matchData")["sender"], bob.self);
  EXPECT_EQ(
      bob.Ask({{"type", "matchSend"}, {"matchId", forBob["matchId"]}, {"opCode", 0}, {"data", "{}"}})["type"],
      "error");
  // The refused message must not reach Ann: opcode 0 is kept for the round data.
  EXPECT_EQ(ann.Next()["type"], "nothing");

  now = 3500;
  EXPECT_EQ(service.Tick(), 3500 + 15'000);  // The join deadline of its new match.
  EXPECT_EQ(elsewhere.Next("matched")["users"].size(), 1U);
}

TEST_F(GameServiceTest, MakesAFullMatchAtOnceAndStartsWithoutThoseWhoNeverJoin) {
  GameService service = Service(60'000);
  Player ann(service, "ann");
  Player bob(service, "bob");
  ann.Add(2, 2);
  bob.Add(2, 2);
  // Minimum and maximum are both two, so Bob's add fills the match without waiting for the 60
  // seconds of gathering. Bob later joins with Ann's copy of this message, which works because he
  // is one of the matched players.
  const Json matched = ann.Next("matched");
  bob.Next("matched");
  ann.Join(matched);
  EXPECT_EQ(ann.Next()["type"], "nothing");

  now += 15'000;
  // The clock stands exactly on the deadline, 1000 + 15,000 = 16,000, and that already counts as
  // reached.
  service.Tick();
  const Json round = ann.Next("matchData");
  EXPECT_EQ(round["opCode"], 0);
  // A late arrival gets the same round, once, and nobody gets a second.
  bob.Join(matched);
  EXPECT_EQ(ann.Next("matchPresence")["joins"], Json::array({bob.self}));
  EXPECT_EQ(bob.Next("matchData")["data"], round["data"]);
  EXPECT_EQ(ann.Next()["type"], "nothing");
  EXPECT_EQ(bob.Next()["type"], "nothing");
}

TEST_F(GameServiceTest, RefusesWhatIsMalformedOversizedOrForged) {
  GameService service = Service(60'000);
  Player ann(service, "ann");
  Player bob(service, "bob");
  ann.Add(2, 2);
  const std::map<std::string, Json> refused = {
      {"a second ticket", {{"type", "matchmakerAdd"}, {"minCount", 1}, {"maxCount", 2}}},
      {"a match above the largest", {{"type", "matchmakerAdd"}, {"minCount", 1}, {"maxCount", 5}}},
      {"a type nobody knows", {{"type", "launch"}}},
      {"another's ticket", {{"type", "matchmakerRemove"}, {"ticket", "not-yours"}}},
      {"a join without the match's token", {{"type", "matchJoin"}, {"matchId", "x"}, {"token", "y"}}},
      {"a message to a match not joined",
       {{"type", "matchSend"}, {"matchId", "x"}, {"opCode", 2}, {"data", ""}}},
      {"a count that is no number", {{"type", "matchmakerAdd"}, {"minCount", "1"}, {"maxCount", 2}}},
  };
  // The map runs the cases sorted by key, not as written, and all of them go over one connection.
  // They must not depend on each other, and each refusal must leave Ann's waiting ticket alone.
  for (const auto& [what, message] : refused) {
    const Json answer = ann.Ask(message);
    EXPECT_EQ(answer["type"], "error") << what;
    EXPECT_EQ(answer["cid"], ann.lastCid) << what;
    EXPECT_FALSE(answer["message"].get<std::string>().empty()) << what;
  }
  // These go in as raw text, without a cid: text that is no JSON, JSON that is no object, and 5000
  // spaces.
  for (const std::string& text : {std::string("not json"), std::string("[1]"), std::string(5000, ' ')}) {
    service.Receive(ann.id, text);
    EXPECT_EQ(ann.Next()["type"], "error") << text.substr(0, 10);
  }
  // None of it cost the first ticket its place, and a leave of any match succeeds.
  bob.Add(2, 2);
  // The match of two forms only if Ann's first ticket is still waiting when Bob adds his.
  const Json matched = ann.Next("matched");
  bob.Next("matched");
  EXPECT_EQ(bob.Ask({{"type", "matchLeave"}, {"matchId", "never"}})["type"], "done");
  // Bob's matchmaker result cannot join Ann into another's match.
  Player cy(service, "cy");
  // Cy presents the genuine id and token of an existing match, so the refusal depends on who asks
  // and not on what is sent.
  EXPECT_EQ(cy.Join(matched)["type"], "error");
}

TEST_F(GameServiceTest, ADroppedConnectionTakesItsTicketAndLeavesItsMatch) {
  GameService service = Service(0);
  {
    Player ann(service, "ann");
    ann.Add(2, 2);
    // The disconnect has to come before the scope ends, because the service's callback points into
    // this Player.
    service.Disconnect(ann.id);
  }
  Player again(service, "ann");
  EXPECT_EQ(again.Add(2, 2)["type"], "ticket");
  Player bob(service, "bob");
  // Had the dropped ticket still been waiting, it would have filled a match with Ann's new one,
  // and Bob would find no partner here.
  bob.Add(2, 2);
  const Json matched = bob.Next("matched");
  again.Join(again.Next("matched"));
  bob.Join(matched);
  // These two reads clear the join notice and the round, so that the next message can only be the
  // one about Bob leaving.
  again.Next("matchPresence");
  again.Next("matchData");
  service.Disconnect(bob.id);
  EXPECT_EQ(again.Next("matchPresence")["leaves"], Json::array({bob.self}));
}

class GameAccountsTest : public EmbeddedServerTest {
 protected:
  // Signs in with the player's own ticket and username. A different customId asks for someone
  // else's account under that ticket. When the call is refused the result is null, so callers
  // expecting an error should not read fields from it.
  Json SignIn(const Session& player, bool create, Error expected = Error::None,
              const std::string& customId = "") {
    const Json body = {
        {"customId", customId.empty() ? player.id : customId}, {"username", player.id}, {"create", create}};
    const protocol::Answer answer =
        backend->Handle({std::string(gs::kAuthenticate), player.ticket, body.dump()});
    EXPECT_EQ(answer.error, expected) << answer.message;
    return answer.Ok() ? Json::parse(answer.body) : Json();
  }

  // The ticket stays empty, because these calls identify the caller by the token in the body.
  protocol::Answer WithToken(std::string_view call, const std::string& token, Json body = Json::object()) {
    body["token"] = token;
    return backend->Handle({std::string(call), "", body.dump()});
  }

  Error Check(const std::string& token) {
    return backend->Handle({std::string(gs::kCheckToken), "", Json{{"token", token}}.dump()}).error;
  }
};

TEST_F(GameAccountsTest, CreatesAnAccountOnlyForTheSignedInPlayerAndIssuesReadableTokens) {
  const Session ann = Guest("ann");
  const Session bob = Guest("bob");
  // Without the create flag a missing account is an error, and nothing is made on the side: the
  // next sign-in still reports the account as created.
  SignIn(ann, false, Error::AccountNotFound);
  const Json created = SignIn(ann, true);
  EXPECT_TRUE(created["created"]);
  const Json again = SignIn(ann, false);
  EXPECT_FALSE(again["created"]);
  EXPECT_EQ(again["userId"], created["userId"]);

  const auto claims = gs::ReadToken(again["token"].get<std::string>());
  ASSERT_TRUE(claims);
  EXPECT_EQ(claims->username, ann.id);
  EXPECT_EQ(claims->userId, created["userId"].get<std::string>());
  // The clock counts milliseconds and the token seconds, hence the division by 1000.
  EXPECT_EQ(claims->expiresAt, now / 1000 + gs::kTokenLifetimeSeconds);

  // The id is no credential: Bob's login cannot reach or make Ann's account, nor can no login.
  SignIn(bob, true, Error::Forbidden, ann.id);
  Session stranger = Stranger();
  stranger.id = ann.id;
  // The stranger knows Ann's id but has no valid ticket, so the ticket is refused before the
  // question of whose account it is. Bob's valid ticket gives Forbidden instead.
  SignIn(stranger, true, Error::InvalidTicket);
}

TEST_F(GameAccountsTest, HonoursATokenAcrossRestartsUntilItExpiresAndNoForgery) {
  const Session ann = Guest("ann");
  const std::string token = SignIn(ann, true)["token"];
  Restart();
  // A token issued before the restart must still check out, so what verifies it cannot live only
  // in the memory of the running backend.
  EXPECT_EQ(Check(token), Error::None);
  const Json account =
      Json::parse(backend->Handle({std::string(gs::kGetAccount), "", Json{{"token", token}}.dump()}).body);
  EXPECT_EQ(account["customId"], ann.id);
  EXPECT_EQ(account["username"], ann.id);

  // The claims are the part before the first dot. Genuine claims with a wrong signature, or with
  // none, must fail just like garbage and an empty token.
  const std::string claims = token.substr(0, token.find('.'));
  for (const std::string& forged : {claims + ".0000", std::string("garbage"), std::string(), claims}) {
    EXPECT_EQ(Check(forged), Error::InvalidToken) << forged;
  }
  now += gs::kTokenLifetimeSeconds * 1000;
  EXPECT_EQ(Check(token), Error::InvalidToken);
}

TEST_F(GameAccountsTest, LooksUpUsersAndKeepsUsernamesUnique) {
  const Session ann = Guest("ann");
  const Session bob = Guest("bob");
  const Json annAccount = SignIn(ann, true);
  const Json bobAccount = SignIn(bob, true);
  const std::string token = annAccount["token"];

  const Json found = Json::parse(
      WithToken(gs::kGetUsers, token, {{"ids", {bobAccount["userId"]}}, {"usernames", {ann.id, "nobody"}}})
          .body);
  // Bob is found by id and Ann by username, while "nobody" is left out of the result without an
  // error.
  ASSERT_EQ(found["users"].size(), 2U);

  EXPECT_EQ(WithToken(gs::kUpdateAccount, token, {{"username", bob.id}, {"avatarUrl", ""}}).error,
            Error::IdentityInUse);
  EXPECT_EQ(
      WithToken(gs::kUpdateAccount, token, {{"username", "Ann"}, {"avatarUrl", "https://a/b.png"}}).error,
      Error::None);
  const Json account = Json::parse(WithToken(gs::kGetAccount, token).body);
  EXPECT_EQ(account["username"], "Ann");
  EXPECT_EQ(account["avatarUrl"], "https://a/b.png");

  // A new account cannot take a username either: it goes by its own player's id.
  const Session cy = Guest("cy");
  const Json body = {{"customId", cy.id}, {"username", "Ann"}, {"create", true}};
  EXPECT_EQ(backend->Handle({std::string(gs::kAuthenticate), cy.ticket, body.dump()}).error,
            Error::BadRequest);
  // The token is checked even when the list of ids is empty and there is nothing to look up.
  EXPECT_EQ(WithToken(gs::kGetUsers, "forged", {{"ids", Json::array()}}).error, Error::InvalidToken);
}

/// A guest of a running server, signed in to its game server unless told otherwise.
struct WirePlayer {
  // Logs in over HTTP and leaves the socket unopened, since opening it needs the token. With
  // signIn false the token stays empty until the test signs in and sets it, so calls that need one
  // must wait.
  WirePlayer(const std::string& url, const std::string& device, bool signIn = true)
      : http(std::make_unique<WireClient>(url)), socket(url) {
    const Json login = Json::parse(
        http->Call({"LoginWithDevice", "", Json{{"DeviceId", device}, {"CreateAccount", true}}.dump()}).body);
    id = login["PlayerId"];
    ticket = login["Ticket"];
    if (signIn) {
      const protocol::Answer answer = SignIn(id);
      EXPECT_TRUE(answer.Ok()) << answer.message;
      token = Json::parse(answer.body)["token"];
    }
  }

  // The customId is fixed to the player's own id and only the username can differ, which lets a
  // test try to take another player's name.
  protocol::Answer SignIn(const std::string& username, bool create = true) {
    const Json body = {{"customId", id}, {"username", username}, {"create", create}};
    return http->Call({std::string(gs::kAuthenticate), ticket, body.dump()});
  }

  protocol::Answer WithToken(std::string_view call, const std::string& session, Json body = Json::object()) {
    body["token"] = session;
    return http->Call({std::string(call), "", body.dump()});
  }

  Error Rename(const std::string& username) {
    return WithToken(gs::kUpdateAccount, token, {{"username", username}, {"avatarUrl", ""}}).error;
  }

  std::string Username() { return Json::parse(WithToken(gs::kGetAccount, token).body).value("username", ""); }

  // Waits for a message, unlike the in-process Player, and gives null when the connection ends
  // first.
  Json Next() {
    const auto text = socket.ReceiveMessage();
    return text ? Json::parse(*text) : Json();
  }

  /// The answer to one request on the socket, with whatever came before it.
  std::vector<Json> Ask(Json message) {
    message["cid"] = ++lastCid;
    socket.SendMessage(message.dump());
    std::vector<Json> received;
    do {
      // Reads until a message carries this request's cid. Pushed messages without a cid count as
      // -1 and are kept in front of the answer. A closed connection or ten messages also end the
      // loop, so a missing answer shows up as a wrong list and not as an endless read.
      received.push_back(Next());
    } while (received.size() < 10 && received.back().is_object() &&
             received.back().value("cid", std::int64_t{-1}) != lastCid);
    return received;
  }

  /// Replaced when the server starts again.
  std::unique_ptr<WireClient> http;
  WireClient socket;
  std::string id;
  std::string ticket;
  std::string token;
  int lastCid = 0;
};

// A lost connection or a message without a type becomes an empty string, so it stands out in the
// compared list.
std::vector<std::string> TypesOf(const std::vector<Json>& messages) {
  std::vector<std::string> types;
  for (const Json& message : messages) types.push_back(message.is_object() ? message.value("type", "") : "");
  return types;
}

TEST(GameServerProgram, SignsInMatchesTwoOverTheSocketAndTakesBadInputWithClearErrors) {
  const server_support::TempFolder folder;
  // With no gathering time, a match forms as soon as enough tickets wait.
  const ServerProcess process(folder.Path(), {"--match-gather-ms", "0"});
  WirePlayer ann(process.Url(), "ann");
  WirePlayer bob(process.Url(), "bob");

  WireClient stranger(process.Url());
  EXPECT_EQ(stranger.OpenSocket(gs::kPath, "forged.token").error, Error::InvalidToken);

  ASSERT_TRUE(ann.socket.OpenSocket(gs::kPath, ann.token).Ok());
  ASSERT_TRUE(bob.socket.OpenSocket(gs::kPath, bob.token).Ok());
  EXPECT_EQ(ann.Next()["type"], "connected");
  EXPECT_EQ(bob.Next()["type"], "connected");

  // An over-long message is refused under its own cid whenever that can be read.
  const std::string padding(gs::kMaxMessageBytes, 'x');
  const std::vector<std::pair<std::string, int>> overLong = {
      {std::string(gs::kMaxMessageBytes + 1, '{'), 0},
      {R"({"cid":7,"type":"matchmakerAdd","pad":")" + padding + "\"}", 7},
      {R"({"cid":"7","pad":")" + padding + "\"}", 0},
  };
  for (const auto& [text, cid] : overLong) {
    ann.socket.SendMessage(text);
    const Json answer = ann.Next();
    EXPECT_EQ(answer["type"], "error") << text.substr(0, 20);
    EXPECT_EQ(answer["cid"], cid) << text.substr(0, 20);
  }
  // The same socket goes on to search, which shows that the refusals did not close it.
  const std::string add =
      R"({"cid":1,"type":"matchmakerAdd","minCount":2,"maxCount":2,"stringProperties":{"roomID":"6"}})";
  ann.socket.SendMessage(add);
  EXPECT_EQ(ann.Next()["type"], "ticket");
  bob.socket.SendMessage(add);
  EXPECT_EQ(bob.Next()["type"], "ticket");
  const Json matched = ann.Next();
  EXPECT_EQ(matched["type"], "matched");
  EXPECT_EQ(bob.Next()["matchId"], matched["matchId"]);
  EXPECT_EQ(matched["users"].size(), 2U);
}

TEST(GameServerProgram, DealsTheRoundOnceToAPlayerWhoLeavesTheMatchAndJoinsAgain) {
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path(), {"--match-gather-ms", "0"});
  WirePlayer ann(process.Url(), "ann");
  WirePlayer bob(process.Url(), "bob");
  for (WirePlayer* player : {&ann, &bob}) {
    ASSERT_TRUE(player->socket.OpenSocket(gs::kPath, player->token).Ok());
    EXPECT_EQ(player->Next()["type"], "connected");
  }
  const Json add = {{"type", "matchmakerAdd"}, {"minCount", 2}, {"maxCount", 2}};
  ann.Ask(add);
  bob.Ask(add);
  // Ann's request returned with only her ticket. Bob's add then completed the pair, so her match
  // notice is the next message waiting.
  const Json matched = ann.Next();
  ASSERT_EQ(matched["type"], "matched");
  EXPECT_EQ(bob.Next()["type"], "matched");
  const Json join = {{"type", "matchJoin"}, {"matchId", matched["matchId"]}, {"token", matched["token"]}};
  const Json leave = {{"type", "matchLeave"}, {"matchId", matched["matchId"]}};

  // Ann joins first and gets only the answer. Bob's join completes the match, so his arrival and
  // the round reach Ann afterwards, and Bob's round follows his own answer.
  EXPECT_EQ(TypesOf(ann.Ask(join)), std::vector<std::string>{"match"});
  EXPECT_EQ(TypesOf(bob.Ask(join)), std::vector<std::string>{"match"});
  EXPECT_EQ(ann.Next()["type"], "matchPresence");
  EXPECT_EQ(ann.Next()["type"], "matchData");
  EXPECT_EQ(bob.Next()["type"], "matchData");

  // Bob keeps the match alive while Ann steps out and back in, twice; each answer shows what came before it.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(TypesOf(ann.Ask(leave)), std::vector<std::string>{"done"});
    EXPECT_EQ(TypesOf(ann.Ask(join)), std::vector<std::string>{"match"});
    // Leaving an unknown match changes nothing and is always answered, so it serves as a probe:
    // anything sent after the rejoin would be listed before "done". A single "done" proves that no
    // second round was dealt.
    EXPECT_EQ(TypesOf(ann.Ask({{"type", "matchLeave"}, {"matchId", "none"}})),
              std::vector<std::string>{"done"});
  }
  // Bob sees one leave and one join per pass, so four notices in two passes, and no further round
  // among them.
  EXPECT_EQ(
      TypesOf(bob.Ask({{"type", "matchLeave"}, {"matchId", "none"}})),
      (std::vector<std::string>{"matchPresence", "matchPresence", "matchPresence", "matchPresence", "done"}));
}

TEST(GameServerProgram, KeepsEachPlayersIdTheirOwnUsername) {
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path());
  WirePlayer ann(process.Url(), "ann", false);
  WirePlayer bob(process.Url(), "bob", false);

  // Bob cannot take Ann's id, leaderboards showing it, neither when his account is made nor later.
  EXPECT_EQ(bob.SignIn(ann.id).error, Error::BadRequest);
  const protocol::Answer made = bob.SignIn(bob.id);
  ASSERT_TRUE(made.Ok()) << made.message;
  bob.token = Json::parse(made.body)["token"];
  // Ann has no game account yet, so the name is refused because it is another player's id, not
  // because an account uses it.
  EXPECT_EQ(bob.Rename(ann.id), Error::IdentityInUse);
  EXPECT_EQ(bob.Rename("Bob"), Error::None);
  EXPECT_EQ(bob.Rename(ann.id), Error::IdentityInUse);
  EXPECT_EQ(bob.Username(), "Bob");

  const protocol::Answer annMade = ann.SignIn(ann.id);
  ASSERT_TRUE(annMade.Ok()) << annMade.message;
  EXPECT_EQ(Json::parse(annMade.body)["username"], ann.id);
  ann.token = Json::parse(annMade.body)["token"];
  // A player may go back to their own id, and nobody else can take "Bob" meanwhile.
  EXPECT_EQ(ann.Rename("Bob"), Error::IdentityInUse);
  // Going back to his id gives up "Bob", and it must work although the account has used another
  // name in between.
  EXPECT_EQ(bob.Rename(bob.id), Error::None);
  EXPECT_EQ(bob.Username(), bob.id);
}

TEST(GameServerProgram, GivesAPlayerTheirIdBackFromAnAccountThatTookItBefore) {
  const server_support::TempFolder folder;
  // Optional, so that the server can be stopped, its data edited, and a new one started on the
  // same folder.
  std::optional<ServerProcess> process(std::in_place, folder.Path());
  std::vector<std::unique_ptr<WirePlayer>> players;
  for (const char* name : {"ann", "bob", "cy", "dan", "eve"}) {
    players.push_back(std::make_unique<WirePlayer>(process->Url(), name, false));
  }
  WirePlayer& ann = *players[0];
  WirePlayer& bob = *players[1];
  WirePlayer& cy = *players[2];
  WirePlayer& dan = *players[3];
  WirePlayer& eve = *players[4];
  // Ann and Eve get no accounts yet. Their ids must be free of an account of their own when others
  // are made to hold them.
  for (WirePlayer* player : {&bob, &cy, &dan}) {
    const protocol::Answer made = player->SignIn(player->id);
    ASSERT_TRUE(made.Ok()) << made.message;
  }
  // Accounts as an older server let them be: Bob took Ann's id, Cy took Bob's and Dan took Eve's.
  process.reset();
  {
    // Opened only after the server has stopped, so that no running process holds or overwrites the
    // rows being changed.
    SQLite::Database db(folder.Path() + "/server.db", SQLite::OPEN_READWRITE);
    SQLite::Statement rename(db,
                             "UPDATE documents SET json = json_set(json, '$.username', ?) "
                             "WHERE player = ? AND name = 'gameServerAccount'");
    for (const auto& [player, username] : std::vector<std::pair<std::string, std::string>>{
             {bob.id, ann.id}, {cy.id, bob.id}, {dan.id, eve.id}}) {
      rename.bind(1, username);
      rename.bind(2, player);
      // One changed row confirms that the account document was found. An update that matched
      // nothing would leave the test without the conflict it needs.
      ASSERT_EQ(rename.exec(), 1);
      // A statement has to be reset before new values can be bound for the next player.
      rename.reset();
    }
  }
  process.emplace(folder.Path());
  // The new process needs new HTTP connections. Ids and tickets are kept, and they must still be
  // accepted.
  for (const auto& player : players) player->http = std::make_unique<WireClient>(process->Url());

  // Ann's first sign-in makes her account under her own id; each account in the way goes by its own.
  const protocol::Answer annMade = ann.SignIn(ann.id);
  ASSERT_TRUE(annMade.Ok()) << annMade.message;
  EXPECT_TRUE(Json::parse(annMade.body)["created"]);
  EXPECT_EQ(Json::parse(annMade.body)["username"], ann.id);
  ann.token = Json::parse(annMade.body)["token"];
  // All three names must now lead to an account. Both lists are sorted because the order of the
  // found users is not fixed by the test.
  const Json found =
      Json::parse(ann.WithToken(gs::kGetUsers, ann.token, {{"usernames", {ann.id, bob.id, cy.id}}}).body);
  std::vector<std::string> usernames;
  for (const Json& user : found["users"]) usernames.push_back(user["username"]);
  std::vector<std::string> expected = {ann.id, bob.id, cy.id};
  std::ranges::sort(usernames);
  std::ranges::sort(expected);
  EXPECT_EQ(usernames, expected);
  for (WirePlayer* player : {&bob, &cy}) {
    // Signing in without the create flag shows that the accounts were renamed and not replaced.
    const protocol::Answer again = player->SignIn(player->id, false);
    ASSERT_TRUE(again.Ok()) << again.message;
    player->token = Json::parse(again.body)["token"];
    EXPECT_EQ(player->Username(), player->id);
  }

  // An account that holds another's id is put back on its own when it signs in itself.
  const protocol::Answer danAgain = dan.SignIn(dan.id, false);
  ASSERT_TRUE(danAgain.Ok()) << danAgain.message;
  EXPECT_EQ(Json::parse(danAgain.body)["username"], dan.id);
  // Dan's sign-in freed Eve's id, so her first account can now be made under it.
  EXPECT_TRUE(eve.SignIn(eve.id).Ok());
}

}  // namespace
}  // namespace server
