/*
 * Reads the player's account from the server into a plain record and holds the game's header
 * against it. The request is answered through a callback while the driver keeps waiting, so
 * `Fetch` looks synchronous to a test. A missing answer or a differing label ends in a
 * PlayFailure.
 */
#include "support/server_account.h"

#include <fmt/core.h>

#include "app/play/driver.h"
#include "app/play/screen_reader.h"
#include "backend/network_manager.h"

namespace {

using app::PlayFailure;
using app::ScreenReader;

constexpr int kRooms = 6;

// Compares whole texts, so 1500 must be shown as "1500" and not as "1,500". A label that is not
// found counts as showing "nothing".
void ExpectShown(const std::string& target, int onServer) {
  const auto labels = ScreenReader::Find(target);
  const std::string shown = labels.empty() ? "nothing" : ScreenReader::TextOf(*labels.front());
  if (shown != std::to_string(onServer))
    throw PlayFailure(fmt::format("{} shows {}, the server has {}", target, shown, onServer));
}

}  // namespace

ServerAccount ServerAccount::Fetch(app::Driver& driver) {
  std::optional<Networking::IAccountDetailsData> answer;
  const engine::Object scope;
  Networking::NetworkManager::Instance->GetAccountDetails(
      {&scope, [&](const auto& given) { answer = given; }});
  // The wait is tested first, so `HasErrors` is read only once an answer is there.
  if (!driver.WaitFor([&] { return answer.has_value(); }) || answer->HasErrors)
    throw PlayFailure("the server does not answer");

  const Networking::NetworkData& data = *answer->ScriptData;
  ServerAccount account = {.userId = data.GetString("userId").value(),
                           .coins = answer->Currencies->GetInt("COINS").value(),
                           .flowers = answer->Currencies->GetInt("FLOWERS").value(),
                           .level = data.GetInt("level").value(),
                           .xp = data.GetInt("xp").value()};
  // Adds up the amounts of all kinds: entries of 2 and 3 give 5.
  for (const auto& entry : data.Children("powerupsCollection"))
    account.powerups += entry.GetInt("Amount").value();
  for (int room = 0; room < kRooms; ++room)
    account.hiddenObjects += data.Child(fmt::format("hogRoom_{}", room)).JSON();
  return account;
}

void ServerAccount::ExpectInHeader() const {
  ExpectShown("#coinsTXT", coins);
  ExpectShown("#flowersTXT", flowers);
  ExpectShown("#levelSlot/levelTXT", level);
  ExpectShown("#powerupsTXT", powerups);
}

std::string ServerAccount::Describe() const {
  return fmt::format("{}: {} coins, {} flowers, level {}, {} XP, {} power-ups, hidden objects {}", userId,
                     coins, flowers, level, xp, powerups, hiddenObjects);
}
