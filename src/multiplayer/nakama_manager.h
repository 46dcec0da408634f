#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "multiplayer/matchmaking_params.h"
#include "platform/gameserver/game_server.h"

/// The player's link to the game server of the special room: the session, signed in by the backend user id
/// and kept across runs as a stored token, and the realtime socket that carries the matchmaker and matches.
/// One lives for the whole run.
class NakamaManager final : public engine::Component {
 public:
  enum class AuthenticationResponse { Authenticated, Error, NewAccountCreated, UserInfoUpdated };

  static inline Ref<NakamaManager> Instance;
  static constexpr const char* kTokenKey = "nakama.authToken";

  engine::Event<> OnConnectionSuccess, OnNewAccountCreated, OnConnectionFailure, OnDisconnected;

  std::optional<platform::gameserver::Session> Session;
  std::optional<platform::gameserver::Account> Account;
  /// The one ticket in the matchmaker's queue.
  std::optional<std::string> ticket;

  /// None when the game has no game server.
  platform::gameserver::Client* Client();
  /// Built once; its closed event ends a running match.
  platform::gameserver::Socket* Socket();
  /// A session of the current player that has not expired, and an open socket.
  bool IsConnected() const;

  /// Up to three attempts behind "ConnectingToServer_PUP", then "Faild" when none succeeded.
  Sequence StartConnecting();
  Sequence ConnectAsync(std::shared_ptr<AuthenticationResponse> result);
  /// Connects first, with the player watching, when not connected.
  Sequence CheckConnection(std::shared_ptr<bool> connected);
  void Disconnect();
  /// The first user with that id or that username; none when there is none or the request fails.
  Sequence GetUserInfoAsync(std::string userId, std::string username,
                            std::shared_ptr<std::optional<platform::gameserver::User>> user);
  /// Gives the account this username and avatar address.
  Sequence UpdateUserInfoAsync(std::string username, std::string avatarUrl,
                               std::shared_ptr<AuthenticationResponse> result);

  /// Queues one ticket; `onFinish` hears of it once, also on a refusal.
  Sequence StartMatchmakerAsync(MatchmakingParams params,
                                engine::Callback<bool, std::optional<std::string>> onFinish);
  /// True when the player is out of the queue, also when there was no ticket to take out.
  Sequence StopMatchmakerAsync(std::shared_ptr<bool> stopped);
  void ClearMatchTickets() { ticket.reset(); }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Sequence RestoreTokenAsync(std::shared_ptr<AuthenticationResponse> result);
  Sequence AuthenticateAsync(std::shared_ptr<AuthenticationResponse> result);
  Sequence AuthenticateCustomIdAsync(std::shared_ptr<AuthenticationResponse> result);
  Sequence CreateAccountAsync(std::shared_ptr<AuthenticationResponse> result);
  Sequence GetAccountAsync(std::shared_ptr<std::optional<platform::gameserver::Account>> account);
  Sequence ConnectSocketAsync(std::shared_ptr<bool> connected);
  void StoreSessionToken();
  /// The current player's session, or none: a session of another account counts as none.
  bool SessionIsMine() const;

  Sequence EnterQueueAsync(MatchmakingParams params, std::shared_ptr<std::optional<std::string>> result);
  Sequence LeaveQueueAsync(std::shared_ptr<bool> left);
  void OnMatchmakerMatched(const platform::gameserver::MatchmakerMatched& matched);
  void LoadMatch(const platform::gameserver::MatchmakerMatched& matched);

  Setting<bool> _eraseStoredTokenOnStart{this, "eraseStoredTokenOnStart", false};
  std::shared_ptr<platform::gameserver::Socket> _socket;
  bool isFirst = false;
};
