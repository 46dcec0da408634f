#pragma once

#include <string_view>

/// What the players of an online room tell each other: the names of its properties and remote calls.
namespace RoomKeys {

// Properties of the room, which only its master writes.
inline constexpr std::string_view kRemainingWarmUpTime = "RemainingWarmUpTime";
inline constexpr std::string_view kAIBingosAtCalls = "AIBingosAtCalls";
inline constexpr std::string_view kTotalAIPlayers = "TotalAIPlayers";
inline constexpr std::string_view kReadyAIPlayers = "ReadyAIPlayers";
/// A list of the ready players' numbers.
inline constexpr std::string_view kReadyPlayers = "ReadyPlayers";

// Properties of a player.
inline constexpr std::string_view kSelectedAvatar = "SelectedAvatar";
inline constexpr std::string_view kSelectedFrame = "SelectedFrame";
inline constexpr std::string_view kCustomAvatarURL = "CustomAvatarURL";

// Calls that any player makes.
inline constexpr std::string_view kRequestToJoinReadyPlayers = "RPCPlayerRequestToJoinReadyPlayers";
inline constexpr std::string_view kRequestToLeaveReadyPlayers = "RPCPlayerRequestToLeaveReadyPlayers";
inline constexpr std::string_view kAPlayerMadeABingo = "APlayerMadeABingo";

// Calls that count only when the master makes them.
inline constexpr std::string_view kJoinApproved = "RPCPlayerJoinApproved";
inline constexpr std::string_view kJoinDenied = "RPCPlayerJoinDenied";
inline constexpr std::string_view kLeaveApproved = "RPCPlayerLeaveApproved";
inline constexpr std::string_view kLeaveDenied = "RPCPlayerLeaveDenied";
/// With the number of bingos and the list of calls.
inline constexpr std::string_view kStartTheRound = "StartTheRound";
inline constexpr std::string_view kLookForNewRoom = "LookForNewRoom";
/// With the opponent's name, avatar index and frame index.
inline constexpr std::string_view kAIMadeABingo = "AIMadeABingo";

}  // namespace RoomKeys
