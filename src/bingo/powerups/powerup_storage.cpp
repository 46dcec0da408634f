/*
 * Keeps the player's power-ups in savedPowerups, which a login fills from the account. Grants pass
 * through Enter, which filters by the catalogue, and like uses they end in ChangeAmount, which
 * updates the amount in memory and in the device's preferences. AddPowerups and PowerupUsed then
 * send the whole collection to the backend, whereas the bought path leaves that out. Listeners are
 * told last, and the header's counter either shows the new total at once or holds the grant back
 * until its icons fly in.
 */
#include "bingo/powerups/powerup_storage.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "player/player_manager.h"
#include "player/saturated_sum.h"
#include "player/wallet/currency_counter.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/foundations/debugger.h"

namespace {

const engine::Registration<PowerupStorage> kRegistration("PowerupStorage");

// The order must match rarityGroups and the draws in GetRandomPowerups, since all three are paired
// by index.
constexpr std::array kGroupKeys = {"commonPowerups", "superPowerups", "epicPowerups", "ultimatePowerups"};
constexpr std::pair<std::string_view, std::string_view> kPackAnalyticsIds[] = {
    {"beginner_powerups", "powerup_pack_1000"},
    {"super_powerups", "powerup_pack_2000"},
    {"mega_powerups", "powerup_pack_3000"},
    {"giant_powerups", "powerup_pack_6000"},
    {"legendary_powerups", "powerup_pack_12000"}};

/// A count of power-ups neither overflows nor goes below none.
int CountAfter(int amount, int change) { return std::max(SaturatedSum(amount, change), 0); }

bool HoldsPowerup(const std::vector<std::string>& ids, std::string_view wanted) {
  return std::ranges::any_of(ids, [&](const std::string& id) { return IsSamePowerup(id, wanted); });
}

// Draws with replacement, so one id can come up several times and its hits add up in a single
// entry. An empty list is left early, as there would be no index to pick.
void DrawInto(PowerupCounts& drawn, const std::vector<std::string>& ids, int draws) {
  if (ids.empty()) return;
  for (int draw = 0; draw < draws; ++draw) {
    ++AmountOf(drawn, ids[engine::Random::Game().Range(0, static_cast<int>(ids.size()))]);
  }
}

}  // namespace

// Needs both parts, and at() throws if one is missing. "giftBox:Gift Box" gives the id giftBox,
// the name Gift Box and the picture powerups/giftBox.
void ParseValue(std::string_view text, PowerUp& powerup) {
  const auto parts = engine::Split(text, ":");
  powerup.ID = parts.at(0);
  powerup.DisplayName = parts.at(1);
  powerup.Icon = engine::Picture::Named("powerups/" + powerup.ID);
}

PowerupStorage::PowerupStorage() : counter(this, "counter") {}

void PowerupStorage::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &PowerupStorage::OnPlayerLogin);
}

// An answer without script data leaves the amounts as they were. Explicit linking refreshes the
// amounts but keeps the groups already read.
void PowerupStorage::OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking) {
  if (response.ScriptData) ReadCollection(*response.ScriptData);
  UpdatePowerupsVisuals();
  if (!explicitLinking) ReadGroups(OnlineGameSettings::Document().Child("activePowerupsGroups"));
}

// Replaces the amounts instead of adding to them. Within one account, spellings of the same
// catalogue id are merged: GiftBox with 2 and giftBox with 3 become one entry of 5.
void PowerupStorage::ReadCollection(const Networking::NetworkData& account) {
  savedPowerups.clear();
  const auto enter = [this](std::string_view id, int amount) {
    int& owned = AmountOf(savedPowerups, KeyOf(id));
    owned = CountAfter(owned, amount);
  };
  // Once the account has this list, the old counts are not read, so they cannot be added a second
  // time.
  if (const auto collection = account.GetDataList("powerupsCollection")) {
    for (const auto& entry : *collection) {
      if (const auto id = entry.GetString("ID")) enter(*id, entry.GetInt("Amount").value_or(0));
    }
    return;
  }
  engine::Log::Info(
      "<b>New powerups system isn't initialized in this player, migrating from the old one...</b>");
  const std::vector<int> amounts = account.Child("powerups").Ints("powerupsCount");
  // In the old format the position is the enum value: the count at index 1 belongs to GiftBox and
  // is entered as giftBox. Reordering PowerUpTypes would assign these counts to the wrong kinds. A
  // shorter list is fine, and surplus entries are ignored.
  for (int kind = 0; kind < std::min<int>(amounts.size(), kPowerUpTypeCount); ++kind) {
    enter(PowerupId(static_cast<PowerUpTypes>(kind)), amounts[kind]);
  }
}

// Fills both the separate groups and the joined list, in the catalogue's spelling. An id that
// stands in two groups appears twice in the joined list.
void PowerupStorage::ReadGroups(const Networking::NetworkData& groups) {
  availablePowerups.clear();
  for (size_t rarity = 0; rarity < rarityGroups.size(); ++rarity) {
    rarityGroups[rarity] = groups.Strings(kGroupKeys[rarity]);
    for (std::string& id : rarityGroups[rarity]) {
      id = KeyOf(id);
      availablePowerups.push_back(id);
    }
  }
}

// An id that the catalogue lacks is kept as it came.
std::string PowerupStorage::KeyOf(std::string_view ID) const {
  const PowerUp* entry = GetSpecificPowerupFromVault(ID);
  return entry ? entry->ID : std::string(ID);
}

// Goes through KeyOf because the amounts are stored under the catalogue's spelling and compared
// exactly.
int PowerupStorage::GetPowerupAmount(std::string_view ID) const {
  const auto entry = std::ranges::find(savedPowerups, KeyOf(ID), &PowerupCounts::value_type::first);
  return entry == savedPowerups.end() ? 0 : entry->second;
}

int PowerupStorage::GetPowerupsCount(const PowerupCounts& powerups) {
  int total = 0;
  // The limits apply at each step, not to the final sum: -2 followed by 3 gives 3, not 1.
  for (const auto& [id, amount] : powerups) total = CountAfter(total, amount);
  return total;
}

bool PowerupStorage::IsPowerupAvailable(std::string_view ID) const {
  return HoldsPowerup(availablePowerups, ID);
}

// An id in several groups gets the lowest rarity. As 0 also stands for an id in no group,
// IsPowerupAvailable is what tells the two apart.
int PowerupStorage::GetPowerupRarity(std::string_view ID) const {
  const auto group =
      std::ranges::find_if(rarityGroups, [&](const auto& ids) { return HoldsPowerup(ids, ID); });
  return group == rarityGroups.end() ? 0 : static_cast<int>(group - rarityGroups.begin());
}

const PowerUp* PowerupStorage::GetSpecificPowerupFromVault(std::string_view powerupID) const {
  for (const PowerUp& entry : *PowerupsValut_New) {
    if (IsSamePowerup(entry.ID, powerupID)) return &entry;
  }
  return nullptr;
}

std::string PowerupStorage::SeparatePowerupsID(std::string_view packName) {
  for (const auto& [pack, analyticsId] : kPackAnalyticsIds) {
    if (pack == packName) return std::string(analyticsId);
  }
  return {};
}

PowerupCounts PowerupStorage::GetRandomPowerups(int common, int super, int epic, int ultimate) const {
  const std::array draws = {common, super, epic, ultimate};
  PowerupCounts drawn;
  for (size_t rarity = 0; rarity < draws.size(); ++rarity)
    DrawInto(drawn, rarityGroups[rarity], draws[rarity]);
  return drawn;
}

// Draws from the joined list, so unlike GetRandomPowerups it sets no number for each rarity.
PowerupCounts PowerupStorage::GetRandomCategorizedPowerups(int amount) const {
  PowerupCounts drawn;
  DrawInto(drawn, availablePowerups, amount);
  return drawn;
}

void PowerupStorage::AddPowerups(const PowerupCounts& powerupsToAdd, const Source& source, bool hidden) {
  // From here on only the ids that the catalogue knows count, for the gift list, the analytics and
  // the counter alike.
  const PowerupCounts granted = Enter(powerupsToAdd, "AddPowerups!! : ");
  for (const auto& [id, count] : granted) {
    const auto kind = PowerupKind(id);
    if (kind && source.reason != Reason::BetLevelUpgrade) {
      // Appends one entry for each power-up, so a count of 3 adds the kind three times. The lower
      // bound of 0 matters because insert takes an unsigned count, and a negative one would turn
      // into a huge number.
      giftPowerupList.insert(giftPowerupList.end(), std::max(count, 0), *kind);
    }
  }
  SavePowerupsToGameSparks();
  Source reported = source;
  reported.item = Item::none;
  reported.itemId = SeparatePowerupsID(source.itemId);
  AnalyticsTracker::Instance->EarnVirtualCurrency("Powerups", GetPowerupsCount(granted), reported);
  if (hidden) {
    counter->Hold(GetPowerupsCount(granted));
  } else {
    UpdatePowerupsVisuals();
  }
  OnPowerupsUpdated.Raise();
}

void PowerupStorage::AddPowerupsWithAnimation(const PowerupCounts& powerupsToAdd, const Flight& flight,
                                              const Source& source, bool fake) {
  // The grant comes before the flight, so the amount is already owned and held off the counter
  // when the icons set out.
  if (!fake) AddPowerups(powerupsToAdd, source, /*hidden=*/true);
  PowerupsAddingAnimation(GetPowerupsCount(powerupsToAdd), flight);
}

// Besides saving nothing, this leaves giftPowerupList alone and reports the source to the
// analytics unchanged.
void PowerupStorage::AddPowerupsWithAnimationBought(const PowerupCounts& powerupsToAdd, const Flight& flight,
                                                    const Source& source) {
  const PowerupCounts granted = Enter(powerupsToAdd, "AddPowerupsWithAnimationBought!! : ");
  AnalyticsTracker::Instance->EarnVirtualCurrency("Powerups", GetPowerupsCount(granted), source);
  counter->Hold(GetPowerupsCount(granted));
  OnPowerupsUpdated.Raise();
  PowerupsAddingAnimation(GetPowerupsCount(powerupsToAdd), flight);
}

// Leaves savedPowerups untouched. The report holds its own copy of the callback, since the answer
// comes after this method has returned.
void PowerupStorage::AddToBackendCollection(const PowerupCounts& powerups, engine::Callback<> answered) {
  std::vector<Networking::NetworkRequestData> request;
  for (const auto& [id, amount] : powerups)
    request.emplace_back().AddString("ID", id).AddNumber("Amount", amount);
  const auto report = [answered](const Networking::INetworkResponse& answer) {
    if (answer.HasErrors) {
      engine::Log::Info("Failed to save new ModifyPowerups  progress. " + answer.ErrorMessage());
    } else {
      engine::Log::Info("saved new ModifyPowerups  progress. ");
    }
    answered();
  };
  Networking::NetworkManager::Instance->ModifyPowerups(request, {this, report});
}

void PowerupStorage::AddSpecificPowerups(const std::string& powerupID, int count, const Source& source) {
  AddPowerups({{powerupID, count}}, source);
}

void PowerupStorage::AddSpecificPowerupsWithAnimation(const std::string& powerupID, int count,
                                                      const Flight& flight, const Source& source) {
  AddPowerupsWithAnimation({{powerupID, count}}, flight, source);
}

void PowerupStorage::AddRandomPowerups(const PowerupDraw& draw, const Source& source, bool hidden) {
  AddPowerups(GetRandomPowerups(draw.common, draw.super, draw.epic, draw.ultimate), source, hidden);
}

void PowerupStorage::AddRandomPowerupsWithAnimation(const PowerupDraw& draw, const Flight& flight,
                                                    const Source& source, bool fake) {
  const PowerupCounts drawn = GetRandomPowerups(draw.common, draw.super, draw.epic, draw.ultimate);
  // Leaves before AddPowerups, which would save the collection and raise the event even for an
  // empty grant.
  if (drawn.empty()) return;
  AddPowerupsWithAnimation(drawn, flight, source, fake);
}

// With none left the amount stays at 0, but the save and the event still follow.
void PowerupStorage::PowerupUsed(std::string_view powerupID) {
  ChangeAmount(powerupID, -1);
  SavePowerupsToGameSparks();
  UpdatePowerupsVisuals();
  OnPowerupsUpdated.Raise();
}

PowerupCounts PowerupStorage::Enter(const PowerupCounts& powerups, std::string_view logPrefix) {
  PowerupCounts granted;
  for (const auto& [id, count] : powerups) {
    engine::Log::Info(fmt::format("{}{} powerupValue : {}", logPrefix, id, count));
    if (!GetSpecificPowerupFromVault(id)) continue;
    ChangeAmount(id, count);
    granted.emplace_back(id, count);
  }
  return granted;
}

void PowerupStorage::ChangeAmount(std::string_view ID, int change) {
  const std::string key = KeyOf(ID);
  // The reference points into the vector, so nothing may be entered into savedPowerups while it is
  // in use.
  int& owned = AmountOf(savedPowerups, key);
  owned = CountAfter(owned, change);
  engine::Prefs::SetInt("POWERUP_" + key + "_COUNT", owned);
}

// Sends every entry, including those at 0. A failed save is only logged, but the next one carries
// the full amounts again.
void PowerupStorage::SavePowerupsToGameSparks() {
  std::vector<Networking::NetworkRequestData> collection;
  for (const auto& [id, amount] : savedPowerups) {
    collection.emplace_back().AddString("ID", id).AddNumber("Amount", amount);
    engine::Log::Info("SavePowerupsCollection : " + collection.back().JSON());
  }
  const auto report = [](const Networking::INetworkResponse& response) {
    if (response.HasErrors) {
      Quorin::Debugger::Error("Failed to save new powerups progress. " + response.ErrorMessage());
    } else {
      Quorin::Debugger::Success("saved new powerups progress.");
    }
  };
  Networking::NetworkManager::Instance->SavePowerupsCollection(collection, {this, report});
}

void PowerupStorage::UpdatePowerupsVisuals() { counter->Show(GetTotalPowerupsCount()); }

void PowerupStorage::PowerupsAddingAnimation(int value, const Flight& flight) {
  // The total is passed as a function, so that it can be read during the flight and include later
  // changes.
  counter->FlyIn(value, flight.from, flight.after, [this] { return GetTotalPowerupsCount(); });
}
