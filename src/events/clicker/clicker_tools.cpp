#include "events/clicker/clicker_tools.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/system/prefs.h"
#include "protocol/json.h"

namespace ClickerTools {
namespace {

constexpr const char* kOwedKey = "CLICKERGAME_OWED_TOOLS";

struct Purchase {
  std::string order;
  int tools = 0;
};

/// A damaged record reads as nothing owed.
std::vector<Purchase> Read() {
  const nlohmann::json list = protocol::ParsePlainJson(engine::Prefs::GetString(kOwedKey));
  std::vector<Purchase> owed;
  if (!list.is_array()) return owed;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) continue;
    const auto order = entry.find("order"), tools = entry.find("tools");
    if (order == entry.end() || !order->is_string() || tools == entry.end() || !tools->is_number_integer())
      continue;
    const int count = tools->get<int>();
    if (count > 0) owed.push_back({order->get<std::string>(), count});
  }
  return owed;
}

void Write(const std::vector<Purchase>& owed) {
  if (owed.empty()) return engine::Prefs::DeleteKey(kOwedKey);
  nlohmann::json list = nlohmann::json::array();
  for (const Purchase& purchase : owed)
    list.push_back({{"order", purchase.order}, {"tools", purchase.tools}});
  engine::Prefs::SetString(kOwedKey, list.dump());
}

}  // namespace

void Owe(int tools, const std::string& order) {
  if (tools <= 0) return;
  std::vector<Purchase> owed = Read();
  if (std::ranges::any_of(owed, [&](const Purchase& known) { return known.order == order; })) return;
  owed.push_back({order, tools});
  Write(owed);
}

int Owed() {
  int total = 0;
  for (const Purchase& purchase : Read()) total += purchase.tools;
  return total;
}

std::vector<std::string> ApplyOwed(ClickerUserData& progress) {
  std::vector<std::string> carried;
  const std::vector<Purchase> owed = Read();
  // A round's tools are named only while they are owed; once a save has delivered them, the progress that
  // it stored holds them. Purchases stay named: the server names its own grants there too, gives back the
  // tools of any that a save lacks, and keeps that list short itself.
  std::erase_if(progress.orders, [&](const std::string& order) {
    return order.starts_with(kRoundOrderPrefix) &&
           std::ranges::none_of(owed, [&](const Purchase& purchase) { return purchase.order == order; });
  });
  for (const Purchase& purchase : owed) {
    if (std::ranges::find(progress.orders, purchase.order) == progress.orders.end()) {
      progress.tool += purchase.tools;
      progress.orders.push_back(purchase.order);
    }
    carried.push_back(purchase.order);
  }
  return carried;
}

void Delivered(const std::vector<std::string>& orders) {
  std::vector<Purchase> owed = Read();
  std::erase_if(owed, [&](const Purchase& purchase) {
    return std::ranges::find(orders, purchase.order) != orders.end();
  });
  Write(owed);
}

}  // namespace ClickerTools
