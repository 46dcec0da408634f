#pragma once

#include <optional>
#include <string>

#include "server/core/call.h"
#include "server/features/shop/products.h"

/// The limited-time offers of "offersShop": which ones a player sees, and what each of their products grants.
namespace server {

struct OfferContent {
  int coins = 0;
  int flowers = 0;
  PowerupAmounts powerups;
  /// For the paw hunt that is playing.
  int eventTools = 0;
};

/// What the offer pack of that store product holds; none when no sound entry of the settings sells it.
std::optional<OfferContent> FindOfferContent(const Settings& settings, const std::string& product);

/// Puts into the settings document sent to the player at most one single and one group offer, all ending
/// together, with the seconds that are left of them.
void ChooseOffers(Call& call, Json& document);

}  // namespace server
