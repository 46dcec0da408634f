/*
 * Breaks the line between game and server in different ways and checks that each call takes effect
 * once at the most. The first tests run the whole game and use the rig's faults to lose calls or
 * answers, or to delay them; a call that changes coins is kept under its id until it is answered,
 * even across launches, and goes out again ahead of later calls. The remaining ones use real
 * server processes, a TLS proxy or servers that misbehave, most of them through HttpTransport
 * alone.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>

#include "backend/backend_rig.h"
#include "engine/system/services.h"
#include "platform/backend/http_transport.h"
#include "platform/backend/json_fields.h"
#include "platform/http/http.h"
#include "protocol/json.h"
#include "server_support/server_process.h"
#include "server_support/tls_proxy.h"

namespace platform {
namespace {

using Networking::Awaited;
using Networking::NetworkManager;
using Connection = Networking::BackendRig;

/// A loopback port that takes connections and never says a word.
class SilentServer {
 public:
  // The port is left at zero, so the system picks a free one and getsockname reads it back.
  // Nothing calls accept: the system completes connections from the backlog by itself, so a client
  // connects and then waits.
  SilentServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(descriptor, generic, size) || listen(descriptor, 4) || getsockname(descriptor, generic, &size)) {
      throw std::runtime_error("cannot listen");
    }
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~SilentServer() { close(descriptor); }

  std::string url;

 private:
  // Opened by the member initializer, which runs before the constructor's body binds it.
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

/// Prints its port, and then each call that it takes. It hangs up on "AddCurrency" and answers the others.
constexpr const char* kForgetfulServer = R"(
import http.server
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def do_POST(self):
        print("took", self.path, flush=True)
        self.close_connection = self.path.endswith("AddCurrency")
        if not self.close_connection:
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print("port", server.server_port, flush=True)
server.serve_forever()
)";

TEST_F(Connection, ALostAnswerHasStillBeenAppliedAndALostCallHasNot) {
  Launch();
  LogInAsGuest();
  faults.LoseAnswers("AddCurrency");
  EXPECT_TRUE(Do(&NetworkManager::AddCurrency, 1, "COINS").HasErrors);
  // Unlike the lost answer, this call never reaches the server. From the 1500 coins of a new
  // guest, only the first credit counts: 1500 + 1 = 1501.
  faults.Fail("AddCurrency");
  EXPECT_TRUE(Do(&NetworkManager::AddCurrency, 10, "COINS").HasErrors);
  EXPECT_EQ(Coins(), 1501);
}

/// The calls of those names that have gone to the server since the request at `from`, as "name id".
std::vector<std::string> CallsSince(const std::vector<protocol::Request>& requests, std::size_t from,
                                    std::initializer_list<std::string_view> names) {
  // A call without an id leaves the space at the end, as in "GetAccountDetails ". A test that
  // compares two entries therefore compares their ids as well.
  std::vector<std::string> calls;
  for (std::size_t at = from; at < requests.size(); ++at) {
    if (std::ranges::find(names, requests[at].call) != names.end())
      calls.push_back(requests[at].call + " " + requests[at].id);
  }
  return calls;
}

TEST_F(Connection, ACallWhoseAnswerWasLostGoesAgainAheadOfTheNextAndAppliesOnce) {
  Launch();
  LogInAsGuest();
  faults.LoseAnswers("AddCurrency");
  EXPECT_TRUE(Do(&NetworkManager::AddCurrency, 5, "COINS").HasErrors);
  // Matches no call, so it lifts the fault.
  faults.LoseAnswers("none");
  EXPECT_EQ(Coins(), 1505);
  // Asking for the coins sent the kept credit first and the question after it. Equal entries mean
  // one id for both sends, which is why the server shows 1500 + 5 and not 1510.
  const std::vector<std::string> calls = CallsSince(Requests(), 0, {"AddCurrency", "GetAccountDetails"});
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], calls[1]);
  EXPECT_EQ(calls[2], "GetAccountDetails ");
  // Longer than the name and its space, so the id is not empty.
  EXPECT_GT(calls[0].size(), std::string("AddCurrency ").size());
  // Answered at last, the call is out of the outbox for good.
  Launch();
  LogInAsGuest();
  EXPECT_EQ(Coins(), 1505);
  EXPECT_EQ(Sent("AddCurrency").size(), 2u);
}

TEST_F(Connection, CallsMadeWhileTheServerIsDownWaitThroughRelaunchesAndGoRightAfterTheLogin) {
  Launch();
  LogInAsGuest();
  faults.Fail("all");
  EXPECT_TRUE(Do(&NetworkManager::AddCurrency, 10, "COINS").HasErrors);
  EXPECT_TRUE(Do(&NetworkManager::DeductCurrency, 3, "COINS").HasErrors);
  Launch();
  // A login that fails must leave the two waiting calls in place for the launch after it.
  EXPECT_TRUE(LogInAsGuest().HasErrors);
  Launch();
  faults.Fail("none");
  // Marks where the last launch begins, so that the failed attempts before it are not counted.
  const std::size_t relaunched = Requests().size();
  EXPECT_FALSE(LogInAsGuest().HasErrors);
  EXPECT_EQ(Coins(), 1507);
  // DeductCurrency goes to the server under the name SubtractCurrency. Both changes precede the
  // question, so it already sees 1500 + 10 - 3 = 1507.
  const std::vector<std::string> calls = CallsSince(
      Requests(), relaunched, {"LoginWithDevice", "AddCurrency", "SubtractCurrency", "GetAccountDetails"});
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0], "LoginWithDevice ");
  EXPECT_TRUE(calls[1].starts_with("AddCurrency "));
  EXPECT_TRUE(calls[2].starts_with("SubtractCurrency "));
  EXPECT_EQ(calls[3], "GetAccountDetails ");
}

TEST_F(Connection, ACallThatTheServerAppliedBeforeTheGameEndedIsNotAppliedAgain) {
  Launch();
  LogInAsGuest();
  faults.LoseAnswers("AddCurrency");
  Awaited<Networking::NetworkResponse> caller;
  // Called without waiting for an answer, so the game quits while the call is still open. The next
  // launch cannot know that it was applied and sends it again; the shared id keeps the coins at
  // 1500 + 7.
  Backend().AddCurrency(7, "COINS", caller);
  Quit();
  faults.LoseAnswers("none");
  Launch();
  LogInAsGuest();
  EXPECT_EQ(Coins(), 1507);
  const std::vector<std::string> sent = CallsSince(Requests(), 0, {"AddCurrency"});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], sent[1]);
}

TEST_F(Connection, ADelayedAnswerIsNotOvertaken) {
  Launch();
  LogInAsGuest();
  faults.Delay("AddCurrency", 2);
  Awaited<Networking::NetworkResponse> caller;
  Backend().AddCurrency(1, "COINS", caller);
  // A negative amount is an error, yet its answer has to wait behind the delayed one: none after
  // 1.9 seconds, both in order after 2.1.
  Backend().DeductCurrency(-1, "COINS", caller);
  Pass(1.9);
  EXPECT_TRUE(caller.answers.empty());
  Pass(0.2);
  ASSERT_EQ(caller.answers.size(), 2u);
  EXPECT_FALSE(caller.answers[0].HasErrors);
  EXPECT_TRUE(caller.answers[1].HasErrors);
}

TEST_F(Connection, AServerThatDiesGivesErrorsThatMayBeRetried) {
  const server_support::TempFolder serverFolder;
  server_support::ServerProcess process(serverFolder.Path());
  serverUrl = process.Url() + "/";
  Launch();
  EXPECT_FALSE(LogInAsGuest().HasErrors);
  process.End(SIGKILL);
  // Refused stays false because no server turned the call down, which tells the caller that it may
  // be tried again.
  EXPECT_FALSE(Do(&NetworkManager::AddCurrency, 1, "COINS").Errors.value().Refused);
}

TEST_F(Connection, DownloadsRefuseOtherSchemesAndErrorStatuses) {
  const server_support::TempFolder serverFolder;
  const server_support::ServerProcess process(serverFolder.Path());
  Launch();
  Awaited<Download> caller;
  engine::Services::Get<Http>().Get("file:///etc/passwd", caller);
  engine::Services::Get<Http>().Get(process.Url() + "/no-picture.png", caller);
  Pass(1);
  EXPECT_EQ(caller.answers.at(0).error, "Not an http or https address.");
  EXPECT_TRUE(caller.answers.at(1).error.starts_with("HTTP status 4")) << caller.answers[1].error;
}

TEST(HttpTransport, OverTlsNeedsATrustedCertificateForThatHost) {
  const server_support::TempFolder serverFolder;
  const server_support::ServerProcess process(serverFolder.Path());
  const server_support::TlsProxy proxy(process.Url());
  // Builds a new transport for each login, so no connection from an earlier step is reused.
  const auto logIn = [](const std::string& url) {
    return HttpTransport(url).Exchange(
        {"LoginWithDevice", "", R"({"DeviceId": "d", "CreateAccount": true})"});
  };
  EXPECT_EQ(logIn(proxy.Url()).error, protocol::Error::Unreachable);
  proxy.Trust();
  EXPECT_EQ(logIn(proxy.Url()).message, "");
  // The same proxy under another host name: the certificate is trusted by now but is not valid for
  // this address.
  EXPECT_EQ(logIn(proxy.Url("127.0.0.1")).error, protocol::Error::Unreachable);
}

TEST(HttpTransport, DoesNotSendACallAgainWhenTheConnectionBreaksBeforeItsAnswer) {
  server_support::ChildProcess server({"python3", "-c", kForgetfulServer});
  // sizeof counts the closing zero, so it gives 5, the length of "port " with its space, and "port
  // 8123" leaves "8123".
  HttpTransport transport("http://127.0.0.1:" + server.ReadUntil("port ").substr(sizeof "port"));
  EXPECT_TRUE(transport.Exchange({.call = "CheckTicket"}).Ok());
  EXPECT_EQ(transport.Exchange({.call = "AddCurrency"}).error, protocol::Error::Unreachable);
  EXPECT_TRUE(transport.Exchange({.call = "GetFriends"}).Ok());
  // Reads the server's output in order. A credit sent twice would print a second AddCurrency line,
  // which would turn up where GetFriends is expected.
  for (const std::string call : {"CheckTicket", "AddCurrency", "GetFriends"})
    EXPECT_EQ(server.ReadUntil("took "), "took /api/" + call);
}

TEST(HttpTransport, CarriesTheCallIdSoThatARepeatAppliesOnce) {
  const server_support::TempFolder serverFolder;
  const server_support::ServerProcess process(serverFolder.Path());
  HttpTransport transport(process.Url());
  const protocol::Answer login =
      transport.Exchange({"LoginWithDevice", "", R"({"DeviceId": "d", "CreateAccount": true})"});
  const std::string ticket = TextField(login.body, "Ticket");
  const protocol::Request credit{"AddCurrency", ticket, R"({"Currency": "CN", "Amount": 5})", "credit1"};
  const protocol::Answer first = transport.Exchange(credit);
  ASSERT_TRUE(first.Ok()) << first.message;
  // The same id brings back the first answer word for word, and the balance below is 1500 + 5, not
  // 1510.
  EXPECT_EQ(transport.Exchange(credit).body, first.body);
  const protocol::Answer details = transport.Exchange({"GetAccountDetails", ticket, ""});
  EXPECT_EQ(protocol::ParseJson(details.body)["currencies"]["COINS"], 1505) << details.body;
}

TEST(HttpTransport, GivesUpOnASilentServer) {
  const SilentServer server;
  // The connection itself succeeds, so only the time limit of 1 can end this call.
  EXPECT_EQ(HttpTransport(server.url, 1).Exchange({.call = "CheckTicket"}).error,
            protocol::Error::Unreachable);
  // An address without a scheme is rejected on construction, before any call is made.
  EXPECT_THROW(HttpTransport("localhost:8750"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
