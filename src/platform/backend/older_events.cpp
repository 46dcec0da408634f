/*
 * Translates between the older backend's events and the server's calls, in both directions and
 * without keeping any state. On the way out, CallsOfOlderEvent handles cosmetics and the player's
 * level in code and looks up other events in a table that renames their attributes. On the way
 * back, the Older functions reshape an answer into the JSON text that the game expects. Cosmetics
 * need work both ways, because the game counts slots from 0 while the server names items from 1.
 */
#include "platform/backend/older_events.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace platform {
namespace {

using protocol::Json;

// How an attribute's value is rewritten: left as it is, packed into a string of JSON text, or
// changed from a currency's name to its code.
enum class Form { Plain, JsonText, CurrencyCode };

struct Attribute {
  // The name read from the event; the next member is the name written to the call's body.
  const char* older;
  const char* field;
  Form form = Form::Plain;
};

struct EventRow {
  std::string_view key;
  const char* call;
  std::vector<Attribute> attributes;
};

const std::vector<EventRow>& EventTable() {
  using enum Form;
  // Each row holds the event, the server's call and the attributes. AddCurrency with
  // currencyShortCode "COINS" and amount 50 becomes a body with Currency "CN" and Amount 50.
  static const std::vector<EventRow> table = {
      {"GetGameSettings", "GetOnlineSettings", {{"gameVersion", "GameVersion"}, {"platform", "Platform"}}},
      {"RegisterFacebookConnect", "RegisterFacebookConnect"},
      {"ResetPlayerData", "ResetPlayerData"},
      {"AddCurrency", "AddCurrency", {{"currencyShortCode", "Currency", CurrencyCode}, {"amount", "Amount"}}},
      {"DeductCurrency",
       "SubtractCurrency",
       {{"currencyShortCode", "Currency", CurrencyCode}, {"amount", "Amount"}}},
      {"RealPurchaseMade", "RealPurchase", {{"product", "Product"}}},
      {"GetLevelMaxXPAndRewards", "GetLevelMaxXPAndRewards", {{"level", "Level"}}},
      {"SavePlayerSource", "AddTags", {{"source", "tag"}}},
      {"SavePlayerCustomAvatar", "SetAvatarUrl", {{"url", "Url"}}},
      {"SaveTrackedData", "SaveTrackedData", {{"trackedData", "Data", JsonText}}},
      {"SaveHOGProgress", "SaveHOGProgress", {{"roomIndex", "RoomIndex"}, {"roomData", "Data", JsonText}}},
      {"SavePowerupsCollection", "SavePowerupsCollection", {{"powerups", "Data", JsonText}}},
      {"SaveAllQuests", "SaveAllDailyQuests", {{"quests", "Data", JsonText}}},
      {"SaveAllWeeklyQuests", "SaveAllWeeklyQuests", {{"weeklyQuests", "Data", JsonText}}},
      {"SaveQuest", "SaveDailyQuest", {{"quest", "Data", JsonText}}},
      {"SaveWeeklyQuest", "SaveWeeklyQuest", {{"weeklyQuest", "Data", JsonText}}},
      {"SaveQuestGlobalRewardProgress", "SaveQuestGlobalRewardProgress", {{"progress", "Progress"}}},
      {"SaveCardsProgress", "SaveCardsProgress", {{"data", "Data", JsonText}}},
      {"SaveMissionProgress", "SaveMissionProgress", {{"missionID", "ID"}, {"progress", "Data", JsonText}}},
      {"GetAvailableDailyRewards", "GetAvailableDailyRewards"},
      {"TakeDailyReward", "TakeDailyReward", {{"reward", "Reward"}}},
      {"TakenFlowersReward",
       "TakenFlowersReward",
       {{"flowersTaken", "FlowersTaken"}, {"minutesToFillOneFlower", "MinutesToFillOneFlower"}}},
      {"GetTodayLeaderboard", "GetTodayLeaderboard"},
      {"SubmitToDailyLeaderboard",
       "SubmitToDailyLeaderboard",
       {{"score", "Score"},
        {"avatar", "Avatar"},
        {"frame", "Frame"},
        {"customAvatarURL", "CustomAvatarURL"}}},
  };
  return table;
}

/// The older backend knows a cosmetic by its slot; the server's item for slot i is numbered i + 1.
struct Cosmetic {
  // Serves both as the older event's key and as the name of the server call that stores the
  // selection.
  std::string_view saveEvent;
  std::string idPrefix;
  const char* object;
  const char* selected;
  const char* unlocked;
};

const Cosmetic kAvatars = {"SavePlayerSelectedAvatar", "avatar_", "avatarsData", "selectedAvatar",
                           "unlockedAvatars"};
const Cosmetic kDaubers = {"SavePlayerDaubers", "dauber_", "daubersData", "selectedDauber",
                           "unlockedDaubers"};
const Cosmetic kFrames = {"SavePlayerFrames", "frame_", "framesData", "selectedFrame", "unlockedFrames"};

// Gives null for a missing key and for a value that is no object, so lookups can be nested without
// checks between them.
Json At(const Json& object, const char* key) { return object.contains(key) ? object[key] : Json(); }
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }
protocol::Request Call(std::string_view name, const Json& body) {
  return {.call = std::string(name), .body = protocol::WriteJson(body)};
}

Json InForm(const Json& value, Form form) {
  if (form == Form::JsonText) return protocol::WriteJson(value);
  if (form == Form::CurrencyCode && value == "COINS") return "CN";
  if (form == Form::CurrencyCode && value == "FLOWERS") return "FL";
  // Currencies other than the two above pass through unchanged.
  return value;
}

protocol::Request SaveSelection(const Cosmetic& kind, const Json& data) {
  const Json slot = At(data, kind.selected);
  // Slot 2 gives number 3 and so "avatar_3". A missing or non-integer slot gives number 0, which
  // belongs to no slot counted from 0.
  const std::int64_t number = slot.is_number_integer() ? slot.get<std::int64_t>() + 1 : 0;
  return Call(kind.saveEvent, {{"SelectedID", kind.idPrefix + std::to_string(number)}});
}

/// The older backend buys nothing from a catalogue, so what it has unlocked is kept with the player's
/// settings.
protocol::Request SaveUnlocked(const Cosmetic& kind, const Json& data) {
  // The list goes out as JSON text inside the body, under the same key that IdsToSlots looks for
  // in the settings.
  return Call("SavePlayerSettings",
              {{"data", protocol::WriteJson({{kind.unlocked, TextOf(At(data, kind.unlocked))}})}});
}

// The reverse of the numbering in SaveSelection: "dauber_3" gives slot 2. Parsing stops at the
// first non-digit, so the id may be followed by the rest of a list. A foreign prefix or a number
// below 1 gives slot 0.
int SlotOf(const Cosmetic& kind, const std::string& itemId) {
  return itemId.starts_with(kind.idPrefix) ? std::max(std::atoi(itemId.c_str() + kind.idPrefix.size()), 1) - 1
                                           : 0;
}

// Merges the slots kept in the settings with the item ids in the cosmetic's own object, then
// replaces that object with the slot form. With "0,2" in the settings and "frame_2,frame_3"
// bought, slot 1 is added and slot 2 is already there, which gives "0,2,1".
void IdsToSlots(Json& data, const Cosmetic& kind) {
  const Json stored = At(data, kind.object);
  std::string unlocked = TextOf(At(At(data, "settings"), kind.unlocked));
  // With nothing stored, the first slot still counts as unlocked.
  if (unlocked.empty()) unlocked = "0";
  const std::string bought = TextOf(At(stored, kind.unlocked));
  for (std::size_t at = bought.find(kind.idPrefix); at != std::string::npos;
       at = bought.find(kind.idPrefix, at + 1)) {
    const std::string slot = std::to_string(SlotOf(kind, bought.substr(at)));
    // The added commas make whole entries match; without them slot 1 would be found inside "10".
    if (("," + unlocked + ",").find("," + slot + ",") == std::string::npos) unlocked += "," + slot;
  }
  data[kind.object] = {{kind.selected, SlotOf(kind, TextOf(At(stored, kind.selected)))},
                       {kind.unlocked, unlocked}};
}

Json ErrorOf(const protocol::Answer& answer) { return {{protocol::NameOf(answer.error), answer.message}}; }

}  // namespace

std::vector<protocol::Request> CallsOfOlderEvent(const std::string& key, const std::string& attributeText) {
  const Json attributes = protocol::ParseJson(attributeText);
  // The avatar event holds its selection at the top level, while the other two cosmetics nest
  // theirs in an object.
  if (key == kAvatars.saveEvent) return {SaveSelection(kAvatars, attributes)};
  for (const Cosmetic* kind : {&kDaubers, &kFrames}) {
    const Json data = At(attributes, kind->object);
    // The selection goes last because the last call's answer stands for the whole event.
    if (key == kind->saveEvent) return {SaveUnlocked(*kind, data), SaveSelection(*kind, data)};
  }
  if (key == "SavePlayerLevel") {
    const Json totals = {{"XP", At(attributes, "xp")}, {"Level", At(attributes, "level")}};
    return {Call("SaveTrackedData", {{"Data", protocol::WriteJson(totals)}})};
  }
  const auto row = std::ranges::find(EventTable(), key, &EventRow::key);
  if (row == EventTable().end()) return {};
  // Starts as an object, so that an event without attributes sends an empty object and not null.
  Json body = Json::object();
  // A plain attribute that the event lacks is still sent, as null.
  for (const auto& [older, field, form] : row->attributes) body[field] = InForm(At(attributes, older), form);
  return {Call(row->call, body)};
}

std::string OlderAnswer(const protocol::Answer& answer) {
  if (!answer.Ok()) return protocol::WriteJson({{"error", ErrorOf(answer)}});
  // The body is spliced in unparsed, so it must itself be a JSON value.
  return "{\"scriptData\":" + answer.body + "}";
}

std::string OlderAccountDetails(const protocol::Answer& answer) {
  if (!answer.Ok()) return OlderAnswer(answer);
  const Json details = protocol::ParseJson(answer.body);
  Json data = At(details, "data");
  // An answer without the document would make the game reset the account.
  if (!data.is_object()) return OlderAnswer({protocol::Error::Internal, "The account details hold no data."});
  for (const Cosmetic* kind : {&kAvatars, &kDaubers, &kFrames}) IdsToSlots(data, *kind);
  // The older backend has no way to claim a message, so it shows none.
  data.erase("inbox");
  // Must follow the conversion above, which turns the selected item id into a slot number; the
  // game gets that number at the top level too.
  data[kAvatars.selected] = At(At(data, kAvatars.object), kAvatars.selected);
  return protocol::WriteJson({{"displayName", At(At(data, "accountInfo"), "displayName")},
                              {"scriptData", data},
                              {"currencies", At(details, "currencies")}});
}

std::string OlderFriends(const protocol::Answer& answer) {
  if (!answer.Ok()) return OlderAnswer(answer);
  Json friends = Json::array();
  // At returns a copy, which the loop keeps alive after the parsed answer is gone. Without a list
  // of friends it is null, and the loop does not run.
  for (const Json& player : At(protocol::ParseJson(answer.body), "Friends")) {
    Json scriptData = Json::object();
    for (const Json& statistic : At(player, "Statistics")) {
      // Only the level is passed on; a friend without that statistic gets empty script data.
      if (At(statistic, "Name") == "Level") scriptData["level"] = At(statistic, "Value");
    }
    friends.push_back(
        {{"displayName", At(player, "DisplayName")}, {"online", false}, {"scriptData", scriptData}});
  }
  return protocol::WriteJson({{"friends", friends}});
}

// Expects a login that worked, since only the profile is checked: if that failed, the answer
// merely lacks its script data.
std::string OlderLogin(const protocol::Answer& login, const protocol::Answer& profile) {
  const Json session = protocol::ParseJson(login.body);
  Json answer = {{"userId", At(session, "PlayerId")},
                 {"authToken", At(session, "Ticket")},
                 {"newPlayer", At(session, "NewlyCreated")}};
  if (profile.Ok()) answer["scriptData"] = protocol::ParseJson(profile.body);
  return protocol::WriteJson(answer);
}

// Pairs the error with a summary of the other account. If the profile could not be fetched, that
// failure is reported instead, with no summary.
std::string OlderSwitchRefusal(const protocol::Answer& profile) {
  if (!profile.Ok()) return OlderAnswer(profile);
  return protocol::WriteJson(
      {{"error", ErrorOf({protocol::Error::IdentityInUse, "The identity belongs to another account."})},
       {"switchSummary", {{"scriptData", protocol::ParseJson(profile.body)}}}});
}

}  // namespace platform
