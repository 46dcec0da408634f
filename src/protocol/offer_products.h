#pragma once

#include <array>
#include <string_view>

namespace protocol {

/// The store's products that an offer may sell: the game registers exactly these, and the server sells an
/// offer only under one of them.
inline constexpr std::array<std::string_view, 18> kOfferProductIds = {
    "event_offer_nonpaying_3",   "normal_offer_nonpaying_2",  "event_offer_whale_1",
    "normal_offer_whale_2",      "event_offer_smallamount_2", "event_offer_nonpaying_1",
    "normal_offer_nonpaying_3",  "normal_offer_whale_3",      "normal_offer_smallamount_3",
    "event_offer_smallamount_0", "event_offer_whale_3",       "normal_offer_whale_1",
    "event_offer_nonpaying_2",   "event_offer_whale_2",       "normal_offer_smallamount_1",
    "event_offer_smallamount_3", "normal_offer_nonpaying_1",  "normal_offer_smallamount_2"};

}  // namespace protocol
