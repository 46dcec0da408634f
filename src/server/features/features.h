/*
 * Builds the table through which the server finds its functions by name. Each feature receives the
 * same table by reference and adds its own entries, and `AllFeatures` starts from an empty one,
 * passes it through every feature and returns it filled. The limits go only to the sign-in
 * feature, which sizes one of its counters by them.
 */
#pragma once

#include "server/core/function_table.h"

/// One file a feature. To add one, declare its function here and list it in `AllFeatures`.
namespace server {

void AddAccount(FunctionTable& table);
void AddBooster(FunctionTable& table);
void AddCards(FunctionTable& table);
void AddCosmetics(FunctionTable& table);
void AddCurrencies(FunctionTable& table);
void AddDailyRewards(FunctionTable& table);
void AddEvents(FunctionTable& table);
void AddFriends(FunctionTable& table);
void AddGameAccounts(FunctionTable& table);
void AddIdentities(FunctionTable& table, const Limits& limits);
void AddInbox(FunctionTable& table);
void AddInventory(FunctionTable& table);
void AddLeaderboards(FunctionTable& table);
void AddLogins(FunctionTable& table);
void AddPlayerEvents(FunctionTable& table);
void AddPowerups(FunctionTable& table);
void AddProgress(FunctionTable& table);
void AddPushTokens(FunctionTable& table);
void AddQuests(FunctionTable& table);
void AddPurchases(FunctionTable& table);
void AddSettings(FunctionTable& table);

// Entries set by name replace an earlier one of that name, and account sections are appended, so
// the order of these calls can matter.
inline FunctionTable AllFeatures(const Limits& limits) {
  FunctionTable table;
  AddAccount(table);
  AddBooster(table);
  AddCards(table);
  AddCosmetics(table);
  AddCurrencies(table);
  AddDailyRewards(table);
  AddEvents(table);
  AddFriends(table);
  AddGameAccounts(table);
  AddIdentities(table, limits);
  AddInbox(table);
  AddInventory(table);
  AddLeaderboards(table);
  AddLogins(table);
  AddPlayerEvents(table);
  AddPowerups(table);
  AddProgress(table);
  AddPushTokens(table);
  AddQuests(table);
  AddPurchases(table);
  AddSettings(table);
  return table;
}

}  // namespace server
