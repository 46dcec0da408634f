#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gameserver/game_server.h"

namespace platform {
class Transport;
class RoomsTransport;
}  // namespace platform

namespace platform::gameserver {

/// The client of a plumvale-server's game server, over the transports of its calls and of its socket: across
/// the network, or to the server inside the game.
class ServerGameClient final : public Client {
 public:
  /// `calls` is used on a worker thread of the client's own. `backendTicket` gives the backend's current
  /// ticket, or nothing before a login.
  ServerGameClient(std::shared_ptr<Transport> calls, std::shared_ptr<RoomsTransport> sockets,
                   std::function<std::string()> backendTicket);
  ~ServerGameClient() override;

  void AuthenticateCustomId(const std::string& customId, const std::string& username, bool create,
                            engine::Callback<const Result<Session>&> session) override;
  void GetAccount(const Session& session, engine::Callback<const Result<Account>&> account) override;
  void GetUsers(const Session& session, const std::vector<std::string>& userIds,
                const std::vector<std::string>& usernames,
                engine::Callback<const Result<std::vector<User>>&> users) override;
  void UpdateAccount(const Session& session, const std::string& username, const std::string& avatarUrl,
                     engine::Callback<const Result<Done>&> done) override;
  std::shared_ptr<Socket> NewSocket() override;

 private:
  struct Calls;
  std::shared_ptr<Calls> calls;
  std::shared_ptr<RoomsTransport> sockets;
  std::function<std::string()> backendTicket;
};

}  // namespace platform::gameserver
