#pragma once

#include <string_view>

#include "server/core/call.h"

namespace server {

inline constexpr std::string_view kCoins = "CN";
inline constexpr std::string_view kFlowers = "FL";

/// Whether the catalogues price anything in `currency`: coins and flowers are all there are.
inline bool IsCurrency(std::string_view currency) { return currency == kCoins || currency == kFlowers; }

int BalanceOf(const Call& call, std::string_view currency);

/// Returns the new balance, which stops at the largest number that the client can hold.
int Credit(Call& call, std::string_view currency, int amount);

/// Returns the new balance; refuses the call when the player cannot pay.
int Charge(Call& call, std::string_view currency, int amount);

/// Sets the balances to a new account's.
void SetStartingBalances(Call& call);

}  // namespace server
