#pragma once

#include "engine/scene/node.h"
#include "shell/analytics/source.h"

namespace Networking {
struct IPurchasedResponse;
}

/// Seconds before what was bought flies to the header.
inline constexpr float kPurchaseFlightDelay = 0.5F;

/// Currency that a validated purchase gives.
struct BoughtCurrency {
  int coins = 0;
  int flowers = 0;
  Reason reason{};
  std::string itemId;
  /// Where it flies from; none for the middle of the screen.
  engine::Ref<engine::Node> startPoint;
};

/// Credits it to the wallet. When the answer lists items the backend has credited it already; otherwise it is
/// added there too. Either way the caller hides the loading overlay.
void GrantBought(const BoughtCurrency& bought, const Networking::IPurchasedResponse& response);
