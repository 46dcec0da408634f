/*
 * Turns the answers of backend calls into the response objects used by the game. CallResponse
 * either fills in errors through GetErrors or parses the body, and FunctionResponse builds on it
 * to reshape the error message. ReadAccountDetails takes such a response and replaces cosmetic ids
 * with slot indexes. The remaining readers add up granted items and list friends from parsed
 * documents.
 */
#include "backend/live/answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "backend/cosmetic_catalog.h"
#include "backend/documents/document_date.h"
#include "backend/documents/network_json.h"
#include "protocol/call.h"
#include "shell/foundations/debugger.h"

namespace Networking {
namespace {

using protocol::Error;

/// Where the account details keep one kind of cosmetic.
struct CosmeticKeys {
  CosmeticKind kind;
  // Key of the nested object; the two keys below are looked up inside it.
  const char* object;
  const char* selected;
  const char* unlocked;
};

constexpr CosmeticKeys kCosmeticKeys[] = {
    {CosmeticKind::Frame, "framesData", "selectedFrame", "unlockedFrames"},
    {CosmeticKind::Dauber, "daubersData", "selectedDauber", "unlockedDaubers"},
    {CosmeticKind::Avatar, "avatarsData", "selectedAvatar", "unlockedAvatars"},
};

/// True when the call did not get as far as a function: the network or the login failed.
bool FailedOnTheWay(Error error) {
  return error == Error::Unreachable || error == Error::InvalidTicket || error == Error::InvalidToken ||
         error == Error::AccountNotFound;
}

std::string TextOf(const NetworkData& data, const char* key) {
  const NetworkValue* value = data.BaseData()->Find(key);
  // A value that is not text is returned as its JSON, so a list such as ["avatar_1","avatar_2"]
  // can still be searched by Mentions.
  return data.GetString(key).value_or(value ? NetworkJson::To(*value) : "");
}

/// True when the id stands in the text as a whole word: "avatar_10" does not mention "avatar_1".
bool Mentions(const std::string& text, const std::string& id) {
  const auto inWord = [&](std::size_t at) {
    return at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
  };
  // The search goes on after a rejected hit: in "avatar_10,avatar_1" the first match for
  // "avatar_1" is followed by a 0, and the second one counts.
  for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + 1)) {
    if ((at == 0 || !inWord(at - 1)) && !inWord(at + id.size())) return true;
  }
  return false;
}

void RewriteCosmetics(NetworkRequestData& data, const CosmeticKeys& keys) {
  const OptionalData object = data.GetData(keys.object);
  if (!object) return;
  // Both texts are read before the Add below overwrites these same keys.
  const std::string selectedId = TextOf(*object, keys.selected);
  const std::string unlockedIds = TextOf(*object, keys.unlocked);
  int selected = 0;
  std::string unlocked;
  const std::vector<CosmeticItem>& slots = CosmeticSlots(keys.kind);
  for (int i = 0; i < std::ssize(slots); ++i) {
    // An id that matches no slot leaves the selection at 0. Unlocked ids in slots 0 and 2 become
    // the text "0,2".
    if (selectedId == slots[i].ItemID) selected = i;
    if (Mentions(unlockedIds, slots[i].ItemID)) unlocked += (unlocked.empty() ? "" : ",") + std::to_string(i);
  }
  data.Add(keys.object,
           NetworkRequestData(*object).AddNumber(keys.selected, selected).AddString(keys.unlocked, unlocked));
  // The avatar index is also stored at the top level of the data, besides its place in the nested
  // object.
  if (keys.kind == CosmeticKind::Avatar) data.AddNumber(keys.selected, selected);
}

int ClampedToInt(double number) {
  // Clamping comes before the cast because converting a double outside the range of int is
  // undefined.
  return static_cast<int>(
      std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A double holds any sum of two ints exactly, so the total stops at the limit instead of
// overflowing: 2147483647 plus 1 stays 2147483647.
void Add(int& total, int amount) { total = ClampedToInt(static_cast<double>(total) + amount); }

void AddItem(PurchasedResponse& purchase, const std::string& id, int amount) {
  for (auto& [known, total] : purchase.Items) {
    // A repeated id adds to its existing entry, so each id added here keeps a single total.
    if (known == id) return Add(total, amount);
  }
  purchase.Items.emplace_back(id, amount);
}

/// The amount that an id such as "coins_500" spells once the marker is taken out; 0 when it spells none.
int AmountIn(std::string id, std::string_view marker) {
  for (std::size_t at = id.find(marker); at != std::string::npos; at = id.find(marker, at))
    id.erase(at, marker.size());
  int amount = 0;
  const char* end = id.data() + id.size();
  // The number must reach the end of the text: "500" gives 500, "500_x" gives 0. A number too
  // large for int also gives 0, because from_chars then leaves amount untouched.
  return std::from_chars(id.data(), end, amount).ptr == end ? amount : 0;
}

/// Whole seconds from `now` to a UTC date.
std::optional<int> SecondsUntil(const std::string& date, double now) {
  const std::optional<double> then = ReadPreciseDate(date);
  // The result is negative for a date before now, and a date too far away is clamped to the range
  // of int.
  return then ? std::optional(ClampedToInt(std::nearbyint(*then - now))) : std::nullopt;
}

}  // namespace

AuthenticationModel AuthenticationModel::Of(const NetworkData& profile) {
  return {profile.GetInt("level").value_or(1), profile.GetString("displayName").value_or("")};
}

NetworkData AuthenticationModel::Document() const {
  // Uses the same keys as Of, so a model survives being written and read again.
  return NetworkRequestData().AddNumber("level", level).AddString("displayName", displayName);
}

std::string BackendCurrency(const std::string& code) {
  if (code == "COINS") return "CN";
  return code == "FLOWERS" ? "FL" : code;
}

Errors GetErrors(const protocol::Answer& failure) {
  Quorin::Debugger::Error(failure.message);
  // Failures on the way, internal errors and unknown calls are treated as passing; any other error
  // marks the call as refused. The message is logged on each call of this function.
  const bool mayWorkLater = FailedOnTheWay(failure.error) || failure.error == Error::Internal ||
                            failure.error == Error::UnknownCall;
  return {.Message = failure.message, .Refused = !mayWorkLater};
}

NetworkResponse CallResponse(const protocol::Answer& answer) {
  NetworkResponse response;
  if (!answer.Ok()) {
    response.SetErrors(GetErrors(answer));
    return response;
  }
  response.FunctionResult = answer.body;
  // The value is named in the condition because map points into it and must not outlive it. A body
  // that is not an object still counts as a success, with its text in FunctionResult and
  // ScriptData left unset.
  if (const NetworkValue value = NetworkJson::From(answer.body);
      const auto* map = value.If<NetworkValue::Map>()) {
    response.ScriptData = NetworkData(**map);
  }
  return response;
}

NetworkResponse FunctionResponse(const protocol::Answer& answer) {
  NetworkResponse response = CallResponse(answer);
  if (response.Errors && !FailedOnTheWay(answer.error)) {
    // An error raised by the function itself gets a JSON object as its message, with To adding the
    // quotes and escapes. Network and login failures keep their plain text.
    response.Errors->Message = "{\"message\": " + NetworkJson::To(answer.message) + "}";
  }
  return response;
}

AccountDetialsData ReadAccountDetails(const INetworkResponse& response, bool isNewPlayer) {
  AccountDetialsData details;
  details.SetErrors(response.Errors);
  if (details.HasErrors) return details;
  const OptionalData stored = response.ScriptData->GetData("data");
  // This must not pass for an empty account, which the login would wipe.
  if (!stored) details.SetErrors(GetErrors({Error::Internal, "The account details hold no \"data\"."}));
  // An absent document reads as empty, so both cases leave here: the missing one with errors set,
  // the empty one without errors and without ScriptData.
  if (stored->IsEmpty()) return details;

  // This copy shares its map with the response. With the nested documents that CallResponse makes,
  // the rewrite shows there too, and a second pass over the same response would find indexes where
  // it looks for ids.
  NetworkRequestData data(*stored);
  for (const CosmeticKeys& keys : kCosmeticKeys) RewriteCosmetics(data, keys);
  details.ScriptData = data;
  details.Currencies = response.ScriptData->GetData("currencies");
  details.IsNewPlayer = isNewPlayer;
  details.DisplayName = data.Child("accountInfo").GetString("displayName").value_or("");
  return details;
}

void AddGrantedItems(PurchasedResponse& purchase, const std::vector<NetworkData>& items, double now) {
  for (const NetworkData& item : items) {
    const std::string id = item.GetString("ItemId").value_or("");
    const auto holds = [&](const char* part) { return id.find(part) != std::string::npos; };
    if (id.empty() || id == "eventTool") continue;
    // Tested before the currency markers, so the purchased product is never counted as coins or
    // flowers itself. It is added only if it is an "auto_hint" with a readable expiry, and its
    // amount is then the seconds left.
    if (id == purchase.ID) {
      const std::optional<int> seconds = SecondsUntil(item.GetString("Expiration").value_or(""), now);
      if (holds("auto_hint") && seconds) AddItem(purchase, id, *seconds);
    } else if (holds("coins_")) {
      Add(purchase.Coins, AmountIn(id, "coins_"));
    } else if (holds("flowers_")) {
      Add(purchase.Flowers, AmountIn(id, "flowers_"));
    } else if (!holds("eventTool_")) {
      // Ids containing "eventTool_" are dropped by the condition above; any other id counts as one
      // use when no number is given.
      AddItem(purchase, id, item.GetInt("UsesIncrementedBy").value_or(1));
    }
  }
}

std::vector<NetworkPlayer> ReadFriends(const NetworkData& answer) {
  std::vector<NetworkPlayer> friends;
  for (const NetworkData& player : answer.Children("Friends")) {
    // Kept in a named variable because the iterator found below points into it.
    const std::vector<NetworkData> statistics = player.Children("Statistics");
    const auto level =
        std::ranges::find_if(statistics, [](const NetworkData& s) { return s.GetString("Name") == "Level"; });
    // A player without a "Level" statistic, or with one whose value is not a number, is listed
    // with level 0 rather than left out.
    friends.push_back({.Level = level == statistics.end() ? 0 : level->GetInt("Value").value_or(0),
                       .DisplayName = player.GetString("DisplayName").value_or("")});
  }
  return friends;
}

}  // namespace Networking
