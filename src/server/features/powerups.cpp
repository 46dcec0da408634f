/*
 * Keeps a player's power-ups as one stored object from id to amount. Requests either rebuild it
 * from nothing or add to it, and grants from the server add to it too; all of them sum through
 * AddTo. The account section turns the object back into the list form that clients send.
 */
#include "server/features/powerups.h"

#include "server/features/features.h"
#include "server/features/shop/purchases.h"

namespace server {
namespace {

/// The stored collection is an object from id to amount.
constexpr const char* kCollection = "powerups";

// A missing id counts as 0. The sum is made in 64 bits, so it cannot overflow before Saturated
// narrows it.
void AddTo(Json& collection, const std::string& id, int amount) {
  collection[id] = Saturated(collection.value(id, std::int64_t{0}) + amount);
}

// Entries with the same id add up: two of amount 2 on an empty collection store 4. Saving after
// the loop means an entry that throws stores nothing.
Json SaveWithSentPowerups(Call& call, Json collection) {
  for (const Json& entry : call.params.EmbeddedList("Data")) {
    const Fields fields(entry);
    AddTo(collection, fields.Name("ID"), fields.Int("Amount"));
  }
  call.Save(kCollection, collection);
  return {};
}

Json SavePowerupsCollection(Call& call) {
  NoteCollectionReplaced(call);
  return SaveWithSentPowerups(call, Json::object());
}

/// Adds; a purchase's power-ups come this way, under its order.
Json ModifyPowerups(Call& call) {
  NotePowerupsAdded(call);
  return SaveWithSentPowerups(call, call.Load(kCollection));
}

void WriteCollection(Call& call, Json& data) {
  const Json collection = call.Load(kCollection);
  Json& list = data["powerupsCollection"] = Json::array();
  for (const auto& [id, amount] : collection.items()) list.push_back({{"ID", id}, {"Amount", amount}});
}

}  // namespace

void GrantPowerups(Call& call, const std::string& id, int amount) {
  Json collection = call.Load(kCollection);
  AddTo(collection, id, amount);
  call.Save(kCollection, collection);
}

void GrantStartingPowerups(Call& call) {
  const Json& starting = call.settings.At("/newAccount/powerups");
  if (!starting.is_object()) return;
  for (const auto& [id, amount] : starting.items()) {
    // Negative, fractional and non-numeric amounts are skipped.
    if (amount.is_number_unsigned()) GrantPowerups(call, id, Saturated(amount.get<std::int64_t>()));
  }
}

void AddPowerups(FunctionTable& table) {
  table.functions["SavePowerupsCollection"] = {SavePowerupsCollection};
  table.functions["ModifyPowerups"] = {ModifyPowerups};
  table.accountSections.emplace_back(WriteCollection);
}

}  // namespace server
