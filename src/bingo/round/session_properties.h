#pragma once

/// The parameters of one round, drawn from its room.
struct SessionProperties {
  /// The cards in play in the whole room.
  int CardsCount = 0;
  int PlayersCount = 0;
  int AIPlayersCount = 0;
  int BingoCount = 0;
  int CallsCount = 0;
  int BetLevel = 0;
  /// The bet is the highest that the room takes.
  bool MaxBet = false;
  float MultiplayerMinAIDifficulty = 0, MultiplayerMaxAIDifficulty = 0;
  bool IsMultiplayer = false;
  /// The room's step of the win-rate compensation.
  float winRate = 0;
};
