#include <gmock/gmock.h>

#include <map>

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
  Player(GameService& service, const std::string& name)
      : service(service), id(service.Connect("user-" + name, name, [this](const std::string& text) {
          messages.push_back(Json::parse(text));
        })) {
    self = Next("connected")["self"];
  }

  /// The answer to one request.
  Json Ask(Json message) {
    message["cid"] = ++lastCid;
    service.Receive(id, message.dump());
    return Next();
  }

  /// The oldest message not yet read; of that type, when one is given.
  Json Next(const std::string& type = "") {
    if (messages.empty()) return {{"type", "nothing"}};
    Json message = messages.front();
    messages.erase(messages.begin());
    if (!type.empty()) EXPECT_EQ(message["type"], type) << message.dump();
    return message;
  }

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
  std::vector<Json> messages;
  GameService::ClientId id;
  Json self;
  int lastCid = 0;
};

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
  GameService Service(Time gatherMs) {
    return GameService({.maxMatchPlayers = 4, .gatherMs = gatherMs, .joinDeadlineMs = 15'000, .seed = 3},
                       [this] { return now; });
  }

  Time now = 1000;
};

TEST_F(GameServiceTest, MatchesALonePlayerAfterTheAddIsAnswered) {
  GameService service = Service(0);
  Player ann(service, "ann");
  EXPECT_EQ(ann.Add(1, 4)["type"], "ticket");
  const Json matched = ann.Next("matched");
  EXPECT_EQ(SessionsOf(matched["users"]), std::vector{ann.self["sessionId"].get<std::string>()});
  EXPECT_EQ(matched["self"], ann.self);

  const Json match = ann.Join(matched);
  EXPECT_EQ(match["type"], "match");
  EXPECT_EQ(match["presences"], Json::array({ann.self}));
  const Json round = ann.Next("matchData");
  EXPECT_EQ(round["opCode"], 0);
  const Json data = Json::parse(round["data"].get<std::string>());
  EXPECT_EQ(data["calls"].size(), 75U);
  EXPECT_EQ(data["neededBingos"], 4);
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
  EXPECT_EQ(service.Tick(), 3000);
  EXPECT_EQ(ann.Next()["type"], "nothing");

  now = 3000;
  EXPECT_EQ(service.Tick(), 3500);
  const Json forAnn = ann.Next("matched");
  const Json forBob = bob.Next("matched");
  EXPECT_EQ(forAnn["matchId"], forBob["matchId"]);
  EXPECT_EQ(SessionsOf(forAnn["users"]), SessionsOf(Json::array({ann.self, bob.self})));
  EXPECT_EQ(forAnn["users"], forBob["users"]);

  EXPECT_EQ(ann.Join(forAnn)["presences"], Json::array({ann.self}));
  EXPECT_EQ(ann.Next()["type"], "nothing");
  const Json joined = bob.Join(forBob);
  EXPECT_EQ(SessionsOf(joined["presences"]), SessionsOf(Json::array({ann.self, bob.self})));
  EXPECT_EQ(ann.Next("matchPresence")["joins"], Json::array({bob.self}));
  const Json annRound = ann.Next("matchData");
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
  const Json matched = ann.Next("matched");
  bob.Next("matched");
  ann.Join(matched);
  EXPECT_EQ(ann.Next()["type"], "nothing");

  now += 15'000;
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
  for (const auto& [what, message] : refused) {
    const Json answer = ann.Ask(message);
    EXPECT_EQ(answer["type"], "error") << what;
    EXPECT_EQ(answer["cid"], ann.lastCid) << what;
    EXPECT_FALSE(answer["message"].get<std::string>().empty()) << what;
  }
  for (const std::string& text : {std::string("not json"), std::string("[1]"), std::string(5000, ' ')}) {
    service.Receive(ann.id, text);
    EXPECT_EQ(ann.Next()["type"], "error") << text.substr(0, 10);
  }
  // None of it cost the first ticket its place, and a leave of any match succeeds.
  bob.Add(2, 2);
  const Json matched = ann.Next("matched");
  bob.Next("matched");
  EXPECT_EQ(bob.Ask({{"type", "matchLeave"}, {"matchId", "never"}})["type"], "done");
  // Bob's matchmaker result cannot join Ann into another's match.
  Player cy(service, "cy");
  EXPECT_EQ(cy.Join(matched)["type"], "error");
}

TEST_F(GameServiceTest, ADroppedConnectionTakesItsTicketAndLeavesItsMatch) {
  GameService service = Service(0);
  {
    Player ann(service, "ann");
    ann.Add(2, 2);
    service.Disconnect(ann.id);
  }
  Player again(service, "ann");
  EXPECT_EQ(again.Add(2, 2)["type"], "ticket");
  Player bob(service, "bob");
  bob.Add(2, 2);
  const Json matched = bob.Next("matched");
  again.Join(again.Next("matched"));
  bob.Join(matched);
  again.Next("matchPresence");
  again.Next("matchData");
  service.Disconnect(bob.id);
  EXPECT_EQ(again.Next("matchPresence")["leaves"], Json::array({bob.self}));
}

class GameAccountsTest : public EmbeddedServerTest {
 protected:
  Json SignIn(const Session& player, bool create, Error expected = Error::None,
              const std::string& customId = "") {
    const Json body = {
        {"customId", customId.empty() ? player.id : customId}, {"username", player.id}, {"create", create}};
    const protocol::Answer answer =
        backend->Handle({std::string(gs::kAuthenticate), player.ticket, body.dump()});
    EXPECT_EQ(answer.error, expected) << answer.message;
    return answer.Ok() ? Json::parse(answer.body) : Json();
  }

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
  EXPECT_EQ(claims->expiresAt, now / 1000 + gs::kTokenLifetimeSeconds);

  // The id is no credential: Bob's login cannot reach or make Ann's account, nor can no login.
  SignIn(bob, true, Error::Forbidden, ann.id);
  Session stranger = Stranger();
  stranger.id = ann.id;
  SignIn(stranger, true, Error::InvalidTicket);
}

TEST_F(GameAccountsTest, HonoursATokenAcrossRestartsUntilItExpiresAndNoForgery) {
  const Session ann = Guest("ann");
  const std::string token = SignIn(ann, true)["token"];
  Restart();
  EXPECT_EQ(Check(token), Error::None);
  const Json account =
      Json::parse(backend->Handle({std::string(gs::kGetAccount), "", Json{{"token", token}}.dump()}).body);
  EXPECT_EQ(account["customId"], ann.id);
  EXPECT_EQ(account["username"], ann.id);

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
  ASSERT_EQ(found["users"].size(), 2U);

  EXPECT_EQ(WithToken(gs::kUpdateAccount, token, {{"username", bob.id}, {"avatarUrl", ""}}).error,
            Error::IdentityInUse);
  EXPECT_EQ(
      WithToken(gs::kUpdateAccount, token, {{"username", "Ann"}, {"avatarUrl", "https://a/b.png"}}).error,
      Error::None);
  const Json account = Json::parse(WithToken(gs::kGetAccount, token).body);
  EXPECT_EQ(account["username"], "Ann");
  EXPECT_EQ(account["avatarUrl"], "https://a/b.png");

  // A new account cannot take a username either.
  const Session cy = Guest("cy");
  const Json body = {{"customId", cy.id}, {"username", "Ann"}, {"create", true}};
  EXPECT_EQ(backend->Handle({std::string(gs::kAuthenticate), cy.ticket, body.dump()}).error,
            Error::IdentityInUse);
  EXPECT_EQ(WithToken(gs::kGetUsers, "forged", {{"ids", Json::array()}}).error, Error::InvalidToken);
}

/// Signs a new guest in to the game server of a running server, and opens its socket.
struct WirePlayer {
  WirePlayer(const std::string& url, const std::string& device) : http(url), socket(url) {
    const Json login = Json::parse(
        http.Call({"LoginWithDevice", "", Json{{"DeviceId", device}, {"CreateAccount", true}}.dump()}).body);
    const Json body = {{"customId", login["PlayerId"]}, {"username", login["PlayerId"]}, {"create", true}};
    const protocol::Answer signIn = http.Call({std::string(gs::kAuthenticate), login["Ticket"], body.dump()});
    EXPECT_TRUE(signIn.Ok()) << signIn.message;
    token = Json::parse(signIn.body)["token"];
  }

  Json Next() {
    const auto text = socket.ReceiveMessage();
    return text ? Json::parse(*text) : Json();
  }

  WireClient http;
  WireClient socket;
  std::string token;
};

TEST(GameServerProgram, SignsInMatchesTwoOverTheSocketAndTakesBadInputWithClearErrors) {
  const server_support::TempFolder folder;
  const ServerProcess process(folder.Path(), {"--match-gather-ms", "0"});
  WirePlayer ann(process.Url(), "ann");
  WirePlayer bob(process.Url(), "bob");

  WireClient stranger(process.Url());
  EXPECT_EQ(stranger.OpenSocket(gs::kPath, "forged.token").error, Error::InvalidToken);

  ASSERT_TRUE(ann.socket.OpenSocket(gs::kPath, ann.token).Ok());
  ASSERT_TRUE(bob.socket.OpenSocket(gs::kPath, bob.token).Ok());
  EXPECT_EQ(ann.Next()["type"], "connected");
  EXPECT_EQ(bob.Next()["type"], "connected");

  ann.socket.SendMessage(std::string(gs::kMaxMessageBytes + 1, '{'));
  EXPECT_EQ(ann.Next()["type"], "error");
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

}  // namespace
}  // namespace server
