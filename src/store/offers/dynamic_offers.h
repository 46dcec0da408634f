#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// The limited-time offers that a server may choose for a player. The game runs none, so there is no art to
/// load.
class DynamicOffers final : public engine::Component {
 public:
  static inline Ref<DynamicOffers> Instance;

  /// The store's products that an offer may sell.
  static constexpr std::array offerProductIDs = {
      "event_offer_nonpaying_3",   "normal_offer_nonpaying_2",  "event_offer_whale_1",
      "normal_offer_whale_2",      "event_offer_smallamount_2", "event_offer_nonpaying_1",
      "normal_offer_nonpaying_3",  "normal_offer_whale_3",      "normal_offer_smallamount_3",
      "event_offer_smallamount_0", "event_offer_whale_3",       "normal_offer_whale_1",
      "event_offer_nonpaying_2",   "event_offer_whale_2",       "normal_offer_smallamount_1",
      "event_offer_smallamount_3", "normal_offer_nonpaying_1",  "normal_offer_smallamount_2"};

  /// The names of the running offers' art, for the loading screen to fetch.
  std::vector<std::string> GetBundleNames() const { return {}; }

 private:
  void Awake() override { Instance = this; }
};
