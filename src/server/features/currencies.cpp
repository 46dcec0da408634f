/*
 * Keeps a balance for each player and currency in the database, and lets the client add to it or
 * subtract from it. The client's calls check the currency name first and then go through Credit or
 * Charge, the same functions that other features can call, and both of these write through
 * SetBalance.
 */
#include "server/features/currencies.h"

#include "server/features/features.h"
#include "server/features/shop/purchases.h"

namespace server {
namespace {

constexpr int kStartingCoins = 1500;
constexpr int kStartingFlowers = 30;

int SetBalance(Call& call, std::string_view currency, int amount) {
  call.db.Run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", {call.player, currency, amount});
  return amount;
}

std::string_view CurrencyParam(const Call& call) {
  const std::string& currency = call.params.Name("Currency");
  if (!IsCurrency(currency)) RejectField("Currency", "CN or FL");
  return currency;
}

Json AddCurrency(Call& call) {
  NoteOrdersSaved(call, CurrencyParam(call));
  return {{"Balance", Credit(call, CurrencyParam(call), call.params.Int("Amount"))}};
}

Json SubtractCurrency(Call& call) {
  return {{"Balance", Charge(call, CurrencyParam(call), call.params.Int("Amount"))}};
}

}  // namespace

int BalanceOf(const Call& call, std::string_view currency) {
  const auto row = call.db.QueryOne("SELECT amount FROM balances WHERE player = ? AND currency = ?",
                                    {call.player, currency});
  // A player without a row for the currency has a balance of 0, so no row is needed before the
  // first credit.
  return row ? row->Int(0) : 0;
}

int Credit(Call& call, std::string_view currency, int amount) {
  // The sum is made in 64 bits and then cut to the int range: 2147483000 + 1000 would overflow an
  // int, but here ends at 2147483647.
  return SetBalance(call, currency, Saturated(std::int64_t{BalanceOf(call, currency)} + amount));
}

int Charge(Call& call, std::string_view currency, int amount) {
  const int balance = BalanceOf(call, currency);
  // Thrown before anything is written, so a refused charge leaves the balance as it was. Paying
  // 100 out of 100 passes and leaves 0.
  if (balance < amount) throw Failure(protocol::Error::InsufficientFunds, "The balance is too low.");
  return SetBalance(call, currency, balance - amount);
}

void SetStartingBalances(Call& call) {
  SetBalance(call, kCoins, call.settings.Count("/newAccount/coins", kStartingCoins));
  SetBalance(call, kFlowers, call.settings.Count("/newAccount/flowers", kStartingFlowers));
}

void AddCurrencies(FunctionTable& table) {
  table.functions["AddCurrency"] = {AddCurrency};
  table.functions["SubtractCurrency"] = {SubtractCurrency};
}

}  // namespace server
