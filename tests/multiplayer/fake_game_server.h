#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/system/main_queue.h"
#include "platform/gameserver/game_server.h"

/// A game server in the test's hands: it answers in the next frame, as the real one would, and tells what it
/// was asked.
class FakeGameServer final : public platform::gameserver::Client,
                             public std::enable_shared_from_this<FakeGameServer> {
 public:
  class FakeSocket;

  /// HTTP status of every sign-in: 0 accepts, 404 knows no account until one is created.
  int signInStatus = 404;
  bool socketConnects = true;
  /// Nothing answers but with status 0.
  bool down = false;
  int addFailures = 0;
  bool removeFails = false;
  bool joinFails = false;
  bool leaveFails = false;

  int signIns = 0, adds = 0, removes = 0, joins = 0, leaves = 0;
  std::vector<std::string> signInIds;
  std::shared_ptr<FakeSocket> socket;

  static std::string TokenFor(const std::string& userId, std::int64_t expiresAt);

  void AuthenticateCustomId(
      const std::string& customId, const std::string& username, bool create,
      engine::Callback<const platform::gameserver::Result<platform::gameserver::Session>&> session) override;
  void GetAccount(
      const platform::gameserver::Session& session,
      engine::Callback<const platform::gameserver::Result<platform::gameserver::Account>&> account) override;
  void GetUsers(const platform::gameserver::Session&, const std::vector<std::string>&,
                const std::vector<std::string>&,
                engine::Callback<const platform::gameserver::Result<std::vector<platform::gameserver::User>>&>
                    users) override;
  void UpdateAccount(
      const platform::gameserver::Session&, const std::string&, const std::string&,
      engine::Callback<const platform::gameserver::Result<platform::gameserver::Done>&> done) override;
  std::shared_ptr<platform::gameserver::Socket> NewSocket() override;

  /// The matchmaker's word to this player, alone or with others (user ids and session ids).
  platform::gameserver::MatchmakerMatched Matched(
      std::vector<std::pair<std::string, std::string>> others = {});
  void RaiseMatched(const platform::gameserver::MatchmakerMatched& matched);
  void SendState(std::int64_t opCode, std::string data);
  void DropConnection();
  /// The "roomID" of the last ticket asked for.
  std::string LastRoomId() const;

  std::string userId;
  bool accountExists = false;
};
