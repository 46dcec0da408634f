#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/documents/network_data.h"

namespace Networking {

enum class AuthenticationType { Guest, Facebook, Apple };

/// The kind of the current login.
struct AuthenticationSettings {
  static inline AuthenticationType Type = AuthenticationType::Guest;
};

/// The client's view of the signed-in player.
struct PlayerInfo {
  std::string id;
  std::string displayName;
  bool isNewPlayer = false;
};

/// A message that the backend pushed to the game.
struct MessageEventArgs {
  NetworkData Data;
};

struct Errors {
  std::string Message;
  /// True when the backend looked at the request and turned it down, so that asking again would not help.
  bool Refused = false;
};

/// The error part of every result. `Errors` is absent on success.
struct INetworkErrorsData {
  bool HasErrors = false;
  std::optional<Networking::Errors> Errors;

  /// The error's message, or nothing on success.
  std::string ErrorMessage() const { return Errors ? Errors->Message : std::string(); }

  /// Takes over the outcome of another result.
  void SetErrors(std::optional<Networking::Errors> errors) {
    HasErrors = errors.has_value();
    Errors = std::move(errors);
  }
};

/// An otherwise empty result with the outcome of another.
template <class Result>
Result OutcomeOf(const INetworkErrorsData& other) {
  Result result;
  result.SetErrors(other.Errors);
  return result;
}

/// The answer of most operations.
struct INetworkResponse : INetworkErrorsData {
  OptionalData ScriptData;
  /// The answer's JSON text as the backend sent it.
  std::string FunctionResult;
};

/// A friend, or the other account of a link conflict.
struct NetworkPlayer {
  bool Online = false;
  int Level = 0;
  std::string DisplayName;
};

struct IGameFriendsResponse : INetworkResponse {
  std::vector<NetworkPlayer> Friends;
};

/// One row of a leaderboard.
struct NetworkLeaderboard {
  std::string UserId;
  int Rank = 0;
  std::string Points;
  std::string Rounds;
  std::string UserName;
  std::string CustomAvatarURL;
  int FrameIndex = 0;
  int Avatar = 0;
};

struct ILeaderboardResponse : INetworkResponse {
  std::vector<NetworkLeaderboard> Leaderboards;
};

struct IDownloadableResponse : INetworkResponse {
  std::string Url;
};

/// What a purchase granted.
struct IPurchasedResponse : INetworkResponse {
  std::string ID;
  int Coins = 0;
  int Flowers = 0;
  /// Every other item id, once and in the order granted, with its count or, if it is timed, its seconds.
  std::vector<std::pair<std::string, int>> Items;
  /// For a store purchase that the game credits by itself: whether those saves have reached the backend.
  std::optional<bool> Saved;
};

/// The result of a login. `ScriptData` holds the account's "level" and "displayName".
struct IAuthenticationData : INetworkErrorsData {
  std::string Token;
  bool IsNewPlayer = false;
  std::string ID;
  OptionalData ScriptData;
};

struct IFacebookAuthenticationData : IAuthenticationData {
  /// Another account that already owns the identity.
  std::optional<NetworkPlayer> Player;
};

struct IAccountDetailsData : INetworkErrorsData {
  bool IsNewPlayer = false;
  std::string DisplayName;
  /// The player's saved state. Absent without an error when the account holds none.
  OptionalData ScriptData;
  /// The balances, under "COINS" and "FLOWERS".
  OptionalData Currencies;
};

// Results are plain records, so each interface is its own implementation.
using NetworkResponse = INetworkResponse;
using GameFriendsResponse = IGameFriendsResponse;
using NetworkLeaderboardResponse = ILeaderboardResponse;
using DownloadableResponse = IDownloadableResponse;
using PurchasedResponse = IPurchasedResponse;
using AuthenticationData = IAuthenticationData;
using FacebookAuthenticationData = IFacebookAuthenticationData;
using AccountDetialsData = IAccountDetailsData;

}  // namespace Networking
