#include "platform/store/store.h"

#include <fmt/core.h>

#include "engine/loading/values.h"

namespace platform {

void ParseValue(std::string_view text, ProductType& type) {
  type = static_cast<ProductType>(engine::ParseChoice(text, "consumable nonConsumable"));
}

std::string StoreProduct::PriceText() const {
  constexpr std::int64_t kCentsPerUnit = 100;
  const std::int64_t cents = priceMicros * kCentsPerUnit / StorePurchase::kMicrosPerUnit;
  return fmt::format("{} {}.{:02}", isoCurrencyCode, cents / kCentsPerUnit, cents % kCentsPerUnit);
}

}  // namespace platform
