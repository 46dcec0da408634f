/*
 * Copies the player's identity, progress and balances out of three managers into one value, so the
 * caller holds a snapshot that later changes of level or balance do not touch.
 */
#include "shell/analytics/player_facts.h"

#include "bingo/powerups/powerup_storage.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"

PlayerFacts PlayerFacts::Current() {
  const PlayerManager& player = *PlayerManager::Instance;
  return {.userId = player.UserID(),
          .admin = player.IsAdmin(),
          .level = player.Level(),
          .roundsPlayed = player.GetTrackedData().TotalRoundsPlayed,
          .coins = CurrencyManager::Instance->Coins(),
          .flowers = CurrencyManager::Instance->Flowers(),
          .powerups = PowerupStorage::Instance->GetTotalPowerupsCount()};
}
