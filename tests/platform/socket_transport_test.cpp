#include "platform/rooms/socket_transport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <nlohmann/json.hpp>

#include "platform/rooms/relay_address.h"
#include "server_support/child_process.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "server_support/wire_client.h"

namespace platform {
namespace {

using server_support::ChildProcess;

/// Takes a certificate, its key and the server's port, and prints its own port.
constexpr const char* kTlsProxy = R"(
import asyncio, ssl, sys
async def copy(reader, writer):
    while data := await reader.read(4096):
        writer.write(data)
    writer.close()
async def serve(reader, writer):
    from_server, to_server = await asyncio.open_connection("127.0.0.1", sys.argv[3])
    await asyncio.gather(copy(reader, to_server), copy(from_server, writer))
async def main():
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sys.argv[1], sys.argv[2])
    proxy = await asyncio.start_server(serve, "127.0.0.1", 0, ssl=tls)
    print("port", proxy.sockets[0].getsockname()[1], flush=True)
    await proxy.serve_forever()
asyncio.run(main())
)";

class RoomsSocket : public testing::Test {
 protected:
  /// Whether the relay greets a connection, as opposed to its being closed.
  static bool Connects(const std::string& url, const std::string& ticket) {
    std::promise<bool> greeted;
    std::once_flag once;
    const auto tell = [&](bool value) {
      return [&, value](const std::string&) { std::call_once(once, [&] { greeted.set_value(value); }); };
    };
    SocketTransport transport(url);
    const auto connection = transport.Open(ticket, {.onMessage = tell(true), .onClosed = tell(false)});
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
  std::string ticket = LogIn();
};

TEST_F(RoomsSocket, NeedsATicketAndAServer) {
  EXPECT_TRUE(Connects(server.Url() + "/", ticket));
  EXPECT_FALSE(Connects(server.Url(), "guess"));
  server.End(SIGKILL);
  EXPECT_FALSE(Connects(server.Url(), ticket));
}

TEST_F(RoomsSocket, OverTlsNeedsATrustedCertificateForThatHost) {
  const std::string certificate = folder.Path() + "/certificate.pem", key = folder.Path() + "/key.pem";
  ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                          "-out", certificate, "-keyout", key})
                .Finish(),
            0);
  ChildProcess proxy({"python3", "-c", kTlsProxy, certificate, key, RelayAddress::Of(server.Url())->port});
  const std::string port = std::to_string(std::stoi(proxy.ReadUntil("port ").substr(sizeof "port")));

  EXPECT_FALSE(Connects("https://localhost:" + port, ticket));
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_TRUE(Connects("https://localhost:" + port, ticket));
  EXPECT_FALSE(Connects("https://127.0.0.1:" + port, ticket));
  unsetenv("SSL_CERT_FILE");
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
