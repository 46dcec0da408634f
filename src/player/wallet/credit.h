#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "meta/rewards/reward_types.h"
#include "shell/analytics/source.h"

// A grant or a spend of coins, flowers or power-ups is one of these values, whoever makes it.

/// Icons that fly to the header after a grant.
struct Flight {
  /// Where they start; none for the middle of the screen.
  engine::Ref<engine::Node> from;
  /// Seconds before the first one leaves.
  float after = 0;
};

/// Coins or flowers given to the player.
struct Credit {
  int amount = 0;
  CurrencyType currency = CurrencyType::Coins;
  Source source;
  /// Icons fly to the header, which counts up when they land. Without a flight the header shows the new
  /// balance at once, unless `hidden`.
  std::optional<Flight> flight = {};
  /// Leaves the header's number for a later fly-in to count up.
  bool hidden = false;
};

/// Coins or flowers that the player pays.
struct Debit {
  int amount = 0;
  CurrencyType currency = CurrencyType::Coins;
  Source source;
  /// The game's own name for the spend, such as "round_start". No service receives it.
  std::string reason = {};
  /// A shortfall shows the currency's warning; it is reported to analytics either way.
  bool showWarningPopup = true;
};

/// An item of the backend's catalogue, bought for soft currency.
struct CatalogItem {
  std::string id;
  std::string catalog;
};
