/*
 * Keeps one stored record for a player's boosters, so a new grant lengthens a shared expiry and
 * replaces the id. A free claim is checked against the day of the last one, marked as taken and
 * then handed to ExtendBooster, which the purchase code also calls for paid boosters. The account
 * section turns the same record into seconds left.
 */
#include "server/features/shop/booster.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "server/features/features.h"
#include "server/features/shop/products.h"

namespace server {
namespace {

using protocol::Error;

/// Holds the last grant's "id", the "expiry", and the "freeDay" on which the free booster was last taken.
constexpr const char* kBooster = "booster";

std::string IsoDate(Time time) {
  const std::time_t seconds = time / kSecond;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc)};
}

Json GetCurrentTime(Call& call) { return {{"result", IsoDate(call.now)}}; }

Json SavePlayerItem(Call& call) {
  const std::string& id = call.params.Name("Id");
  const std::optional<Time> duration = FindBoosterDuration(call.settings, id);
  if (call.params.Name("catalog") != "Main" || !duration || !IsFreeBooster(id)) {
    throw Failure(Error::ItemNotFound, "The catalogue has no such free item.");
  }
  Json booster = call.Load(kBooster);
  const Time today = call.now / kDay;
  // The comparison is >=, so a clock set back gives no second claim; -1 lets a first claim
  // through.
  if (booster.value("freeDay", Time{-1}) >= today) {
    throw Failure(Error::Refused, "Today's free booster has been taken.");
  }
  booster["freeDay"] = today;
  // Must come before ExtendBooster, which loads the record afresh: saving this copy later would
  // undo the new expiry.
  call.Save(kBooster, booster);
  return {{"ItemGrantResults", ExtendBooster(call, id, *duration)}};
}

void WriteBooster(Call& call, Json& data) {
  const Json booster = call.Load(kBooster);
  const Time secondsLeft = (booster.value("expiry", Time{0}) - call.now) / kSecond;
  // The division drops fractions, so less than a full second left counts as run out.
  if (secondsLeft <= 0) return;
  const Json running = {{"id", booster.value("id", "")},
                        {"name", "Riza Ridoz"},
                        {"description", "Hints at called numbers."},
                        {"expiration", Saturated(secondsLeft)}};
  data["booster"]["boosters"] = Json::array({running});
}

}  // namespace

Json ExtendBooster(Call& call, const std::string& itemId, Time duration) {
  Json booster = call.Load(kBooster);
  // Running time is kept: with 10 minutes left, 30 more end 40 minutes from now. A lapsed booster
  // starts from now.
  const Time expiry = std::max(booster.value("expiry", Time{0}), call.now) + duration;
  booster["id"] = itemId;
  booster["expiry"] = expiry;
  call.Save(kBooster, booster);
  const Json item = {{"ItemId", itemId}, {"Expiration", IsoDate(expiry)}};
  return Json::array({item});
}

void AddBooster(FunctionTable& table) {
  table.functions["GetCurrentTime"] = {GetCurrentTime};
  table.functions["SavePlayerItem"] = {SavePlayerItem};
  table.accountSections.emplace_back(WriteBooster);
}

}  // namespace server
