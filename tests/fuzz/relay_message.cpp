// Each line of the input is a digit that picks a client, then its message; no message is a reconnect.
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "protocol/rooms.h"
#include "server/rooms/relay.h"

namespace {

void CheckMessage(const std::string& message) {
  if (message.size() > protocol::rooms::kMaxBacklogBytes || !nlohmann::json::accept(message)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  server::Relay relay;
  std::array<server::Relay::ClientId, 4> clients{};
  for (auto& client : clients) client = relay.Connect(CheckMessage);

  std::istringstream lines(std::string(data, size));
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    auto& client = clients[static_cast<unsigned char>(line[0]) % clients.size()];
    if (line.size() > 1) {
      relay.Receive(client, std::string_view(line).substr(1));
    } else {
      relay.Disconnect(client);
      client = relay.Connect(CheckMessage);
    }
  }
  for (const auto client : clients) relay.Disconnect(client);
  return 0;
}
