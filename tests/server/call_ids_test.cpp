/*
 * Checks that a call carrying an id takes effect once, however often it is sent, and gets its
 * first answer again. The CallIds tests run twice, against a server in this process and against a
 * separate one over HTTP, with Connect hiding the difference. Send goes straight to a session's
 * transport, because the id has to be chosen by the test. The KeptAnswers tests then look at the
 * store: how long answers stay, what removes them and how many are held.
 */
#include <SQLiteCpp/Database.h>

#include "server/session.h"
#include "server_support/server_process.h"
#include "server_support/wire_client.h"

namespace server {
namespace {

enum class Way { Embedded, Process };

/// Calls that carry an id, in this process and over HTTP.
class CallIds : public EmbeddedServerTest, public testing::WithParamInterface<Way> {
 protected:
  Session Connect(const std::string& device) {
    if (GetParam() == Way::Embedded) return Guest(device);
    // The process is started by the first connection and shared by later ones, so that Ann and Bob
    // meet on the same server.
    if (!process) process.emplace(folder.Path() + "/process");
    const auto client = std::make_shared<server_support::WireClient>(process->Url());
    // The lambda shares ownership of the client, which therefore lives as long as the transport
    // that uses it.
    Session session{[client](const protocol::Request& request) { return client->Call(request); }};
    session.LogInAsGuest(device);
    return session;
  }

  static protocol::Answer Send(const Session& session, const std::string& call, const Json& params,
                               const std::string& id) {
    // Returns the whole answer, refusals included, so that two of them can be compared field by
    // field.
    return session.transport({call, session.ticket, params.dump(), id});
  }

  std::optional<server_support::ServerProcess> process;
};

void ExpectSameAnswer(const protocol::Answer& first, const protocol::Answer& again) {
  EXPECT_EQ(again.error, first.error);
  EXPECT_EQ(again.message, first.message);
  EXPECT_EQ(again.body, first.body);
}

TEST_P(CallIds, ARepeatedCallGetsItsFirstAnswerAndAppliesOnce) {
  const Session ann = Connect("ann");
  const int start = ann.Balance();
  const Json credit = {{"Currency", "CN"}, {"Amount", 25}};
  const protocol::Answer first = Send(ann, "AddCurrency", credit, "a1");
  ASSERT_TRUE(first.Ok()) << first.message;
  ExpectSameAnswer(first, Send(ann, "AddCurrency", credit, "a1"));
  EXPECT_EQ(ann.Balance(), start + 25);

  // A refusal is answered again as it was, even once the call would pass.
  const Json debit = {{"Currency", "CN"}, {"Amount", start + 100}};
  const protocol::Answer refused = Send(ann, "SubtractCurrency", debit, "a2");
  EXPECT_EQ(refused.error, Error::InsufficientFunds);
  ann.Call("AddCurrency", {{"Currency", "CN"}, {"Amount", 100}});
  ExpectSameAnswer(refused, Send(ann, "SubtractCurrency", debit, "a2"));
  EXPECT_EQ(ann.Balance(), start + 125);

  // Calls without an id apply each time, and an id names one call alone.
  ann.Call("AddCurrency", credit);
  ann.Call("AddCurrency", credit);
  EXPECT_EQ(ann.Balance(), start + 175);
  // The id "a1" already belongs to an AddCurrency call. Returning that answer to a different call
  // would mislead the game, so the reuse is refused.
  EXPECT_EQ(Send(ann, "SubtractCurrency", credit, "a1").error, Error::BadRequest);
  EXPECT_EQ(Send(ann, "AddCurrency", credit, std::string(protocol::kMaxCallIdBytes + 1, 'x')).error,
            Error::BadRequest);
  EXPECT_EQ(ann.Balance(), start + 175);
}

TEST_P(CallIds, OnePlayersIdsAreNotAnothers) {
  const Session ann = Connect("ann");
  const Session bob = Connect("bob");
  const int start = bob.Balance();
  const Json credit = {{"Currency", "CN"}, {"Amount", 25}};
  ASSERT_TRUE(Send(ann, "AddCurrency", credit, "same").Ok());
  // The amounts differ on purpose: if ids were shared between players, Bob would get Ann's answer
  // and no 7 coins.
  const protocol::Answer bobs = Send(bob, "AddCurrency", {{"Currency", "CN"}, {"Amount", 7}}, "same");
  ASSERT_TRUE(bobs.Ok()) << bobs.message;
  EXPECT_EQ(bob.Balance(), start + 7);
  // Ann is measured against Bob's start, which works because both accounts are new and begin with
  // the same balance.
  EXPECT_EQ(ann.Balance(), start + 25);
}

INSTANTIATE_TEST_SUITE_P(Server, CallIds, testing::Values(Way::Embedded, Way::Process), [](const auto& test) {
  return test.param == Way::Embedded ? "Embedded" : "Process";
});

/// The server keeps the answers in its store, with the calls' effects.
class KeptAnswers : public EmbeddedServerTest {};

TEST_F(KeptAnswers, OutliveARestartAndAreForgottenInTime) {
  const Session ann = Guest("ann");
  const int start = ann.Balance();
  const auto credit = [&](const char* id) {
    return ann.transport({"AddCurrency", ann.ticket, R"({"Currency": "CN", "Amount": 5})", id});
  };
  ASSERT_TRUE(credit("kept").Ok());
  Restart();
  ASSERT_TRUE(credit("kept").Ok());
  EXPECT_EQ(ann.Balance(), start + 5);

  // Long after, a call of that id is new again: by then no game still waits for its answer.
  now += 61 * 24 * kHour;
  Session later = Guest("ann");
  ASSERT_TRUE(
      later.transport({"AddCurrency", later.ticket, R"({"Currency": "CN", "Amount": 5})", "fresh"}).Ok());
  ASSERT_TRUE(
      later.transport({"AddCurrency", later.ticket, R"({"Currency": "CN", "Amount": 5})", "kept"}).Ok());
  // Three credits of 5 have counted: the first "kept", "fresh" and the second "kept". Had the old
  // answer still been there, the balance would have stopped at start + 10.
  EXPECT_EQ(later.Balance(), start + 15);
}

TEST_F(KeptAnswers, GoWithTheirAccount) {
  const Session ann = Guest("ann");
  ann.transport({"AddCurrency", ann.ticket, R"({"Currency": "CN", "Amount": 5})", "credit"});
  // The device is the only link, so this call erases the account. Its own answer must not be
  // stored either, or one row would remain for a player who no longer exists.
  const protocol::Answer erased = ann.transport({"Unlink", ann.ticket, R"({"Provider": "device"})", "erase"});
  EXPECT_TRUE(erased.Ok()) << erased.message;
  EXPECT_EQ(SQLite::Database(dataDir + "/server.db").execAndGet("SELECT count(*) FROM call_answers").getInt(),
            0);
}

TEST_F(KeptAnswers, AreBoundedForEachPlayer) {
  const Session ann = Guest("ann");
  const int start = ann.Balance();
  const auto credit = [&](const std::string& id) {
    return ann.transport({"AddCurrency", ann.ticket, R"({"Currency": "CN", "Amount": 1})", id}).Ok();
  };
  ASSERT_TRUE(credit("oldest"));
  for (int call = 0; call < 600; ++call) {
    // One second between calls gives the answers distinct ages. The 600 calls take ten minutes,
    // well within the life of the ticket.
    now += 1000;
    ASSERT_TRUE(credit("call" + std::to_string(call)));
  }
  // The latest are still known; the oldest, hundreds of calls back, has been let go.
  ASSERT_TRUE(credit("call599"));
  EXPECT_EQ(ann.Balance(), start + 601);
  ASSERT_TRUE(credit("oldest"));
  // "oldest" applied a second time shows that its answer was dropped: 1 + 600 + 1 credits. The
  // test fixes no exact limit, only that it lies below the calls made here.
  EXPECT_EQ(ann.Balance(), start + 602);
}

}  // namespace
}  // namespace server
