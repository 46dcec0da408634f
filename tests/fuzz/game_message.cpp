// Each line of the input is a digit that picks a client, then its message; no message is a reconnect, and a
// line of just "+" lets the clock run on by a second.
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "protocol/game_server.h"
#include "server/game/game_service.h"

namespace {

void CheckMessage(const std::string& message) {
  if (message.size() > protocol::gameserver::kMaxBacklogBytes || !nlohmann::json::accept(message))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  server::Time now = 0;
  server::GameService service({.maxMatchPlayers = 3, .gatherMs = 1000, .joinDeadlineMs = 3000, .seed = 1},
                              [&now] { return now; });
  std::array<server::GameService::ClientId, 4> clients{};
  for (std::size_t i = 0; i < clients.size(); ++i) {
    clients[i] = service.Connect("user" + std::to_string(i % 3), "name", CheckMessage);
  }

  std::istringstream lines(std::string(data, size));
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    if (line == "+") {
      now += 1000;
      service.Tick();
      continue;
    }
    auto& client = clients[static_cast<unsigned char>(line[0]) % clients.size()];
    if (line.size() > 1) {
      service.Receive(client, std::string_view(line).substr(1));
    } else {
      service.Disconnect(client);
      client = service.Connect("user", "name", CheckMessage);
    }
    service.Tick();
  }
  for (const auto client : clients) service.Disconnect(client);
  return 0;
}
