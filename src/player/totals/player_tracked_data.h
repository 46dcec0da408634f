#pragma once

/// What the player has done over the life of the account.
struct PlayerTrackedData {
  int TotalRoundsPlayed = 0;
  int TotalCards = 0;
  int TotalBingos = 0;
  int TotalHOGObjects = 0;
  int TotalCoinsSpent = 0;
  int TotalFlowersSpent = 0;
  int TotalCoinsReceived = 0;
  int TotalFlowersReceived = 0;
  int TotalPowerupsUsed = 0;
  int TotalMissionsCompleted = 0;
};
