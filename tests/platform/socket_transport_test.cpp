/*
 * Opens relay connections to a real server process, directly and through a TLS proxy, and checks
 * who is let in. Connects() turns the transport's callbacks into one yes or no, and the fixture's
 * ticket comes from a device login over the wire. The last test needs no server: it checks how a
 * relay address is derived from a server's.
 */
#include "platform/rooms/socket_transport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <nlohmann/json.hpp>

#include "platform/rooms/relay_address.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "server_support/tls_proxy.h"
#include "server_support/wire_client.h"

namespace platform {
namespace {

class RoomsSocket : public testing::Test {
 protected:
  /// Whether the relay greets a connection, as opposed to its being closed.
  static bool Connects(const std::string& url, const std::string& ticket) {
    std::promise<bool> greeted;
    // A greeted connection may report its closing later, and a second set_value on the promise
    // would throw.
    std::once_flag once;
    const auto tell = [&](bool value) {
      return [&, value](const std::string&) { std::call_once(once, [&] { greeted.set_value(value); }); };
    };
    SocketTransport transport(url);
    const auto connection = transport.Open(ticket, {.onMessage = tell(true), .onClosed = tell(false)});
    // Blocks until either callback has run.
    return greeted.get_future().get();
  }

  std::string LogIn() const {
    const protocol::Answer answer =
        server_support::WireClient(server.Url())
            .Call({"LoginWithDevice", "", R"({"DeviceId": "laptop", "CreateAccount": true})"});
    return nlohmann::json::parse(answer.body).at("Ticket");
  }

  server_support::TempFolder folder;
  server_support::ServerProcess server{folder.Path() + "/server"};
  // Declared after server because members are initialised in order and LogIn() needs its address.
  std::string ticket = LogIn();
};

TEST_F(RoomsSocket, NeedsATicketAndAServer) {
  EXPECT_TRUE(Connects(server.Url() + "/", ticket));
  EXPECT_FALSE(Connects(server.Url(), "guess"));
  server.End(SIGKILL);
  EXPECT_FALSE(Connects(server.Url(), ticket));
}

TEST_F(RoomsSocket, OverTlsNeedsATrustedCertificateForThatHost) {
  const server_support::TlsProxy proxy(server.Url());
  EXPECT_FALSE(Connects(proxy.Url(), ticket));
  proxy.Trust();
  EXPECT_TRUE(Connects(proxy.Url(), ticket));
  // Same proxy and same trusted certificate, so only the host name can cause the refusal.
  EXPECT_FALSE(Connects(proxy.Url("127.0.0.1"), ticket));
}

TEST(RelayAddress, FollowsTheServersAddress) {
  const auto describe = [](const std::string& url) {
    const auto address = RelayAddress::Of(url);
    return address ? address->Authority() + address->path : "none";
  };
  EXPECT_EQ(describe("https://games.example/plumvale/"), "games.example:443/plumvale/rooms");
  EXPECT_EQ(describe("http://[::1]:8750"), "[::1]:8750/rooms");
  EXPECT_EQ(describe("ftp://games.example"), "none");
}

}  // namespace
}  // namespace platform
