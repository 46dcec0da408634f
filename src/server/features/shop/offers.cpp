// A player's offers run for a while from the first time they are sent, then stay away for the rest of that
// UTC day; the next day another pair may be chosen, and so may a new pair at once when the settings drop the
// running ones. The choice and its end are stored, so every login of the
// run sends the same offers with the seconds left of one shared end.
#include "server/features/shop/offers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "protocol/offer_products.h"
#include "server/features/events.h"

namespace server {
namespace {

constexpr const char* kRecord = "offers";
/// The group popup has this many pack slots.
constexpr std::size_t kMaxPacks = 3;

constexpr const auto& kOfferProducts = protocol::kOfferProductIds;

/// The list, or an empty one.
const Json& ListAt(const Settings& settings, const std::string& pointer) {
  static const Json kEmpty = Json::array();
  const Json& list = settings.At(pointer);
  return list.is_array() ? list : kEmpty;
}

const Json& Member(const Json& object, const char* key) {
  static const Json kNone;
  return object.is_object() && object.contains(key) ? object[key] : kNone;
}

bool IsText(const Json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

bool IsGroup(const std::string& assetBundle) {
  std::string lower = assetBundle;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("group") != std::string::npos;
}

/// A group pack names each power-up as its id, an underscore and a count.
bool AddGroupPowerup(const Json& powerup, PowerupAmounts& powerups) {
  const Json& id = Member(powerup, "ID");
  if (!id.is_string()) return false;
  const auto& text = id.get_ref<const std::string&>();
  const std::size_t underscore = text.find('_');
  if (underscore == 0 || underscore == std::string::npos) return false;
  const char* end = text.data() + text.size();
  int count = 0;
  const auto [stop, error] = std::from_chars(text.data() + underscore + 1, end, count);
  if (error != std::errc() || stop != end || count <= 0) return false;
  int& total = powerups[text.substr(0, underscore)];
  total = Saturated(std::int64_t{total} + count);
  return true;
}

/// A single offer names each power-up by its id, with an "Amount".
bool AddSinglePowerup(const Json& powerup, PowerupAmounts& powerups) {
  const Json& id = Member(powerup, "ID");
  const std::optional<int> amount = AsInt(Member(powerup, "Amount"), 1, kMaxInt);
  if (!IsText(id) || !amount || id.get_ref<const std::string&>().find('_') != std::string::npos) return false;
  int& total = powerups[id.get<std::string>()];
  total = Saturated(std::int64_t{total} + *amount);
  return true;
}

/// A group pack names its event tools as a name, an underscore and a count ("eventTool_5"), or as the count
/// alone; anything else counts none.
int GroupEventTools(const Json& eventItem) {
  if (!eventItem.is_string()) return 0;
  const auto& text = eventItem.get_ref<const std::string&>();
  const std::size_t underscore = text.find('_');
  const std::string_view count = underscore == std::string::npos
                                     ? std::string_view(text)
                                     : std::string_view(text).substr(underscore + 1);
  int tools = 0;
  const auto [stop, error] = std::from_chars(count.data(), count.data() + count.size(), tools);
  return error == std::errc() && stop == count.data() + count.size() && tools > 0 ? tools : 0;
}

struct Pack {
  std::string product;
  OfferContent content;
};

std::optional<Pack> ReadPack(const Json& item, bool group) {
  const Json& product = Member(item, "offerID");
  if (!product.is_string() ||
      std::ranges::find(kOfferProducts, product.get<std::string>()) == kOfferProducts.end())
    return std::nullopt;
  const Json& contents = Member(item, "offerItems");
  const std::optional<int> coins = AsInt(Member(contents, "coins"), 0, kMaxInt);
  const std::optional<int> flowers = AsInt(Member(contents, "flowers"), 0, kMaxInt);
  const Json& powerups = Member(contents, "powerups");
  if (!coins || !flowers || !(powerups.is_null() || powerups.is_array())) return std::nullopt;
  const std::optional<int> tools = group ? GroupEventTools(Member(contents, "eventItem"))
                                         : AsInt(Member(contents, "eventItem"), 0, kMaxInt);
  if (!tools) return std::nullopt;
  Pack pack{.product = product, .content = {.coins = *coins, .flowers = *flowers, .eventTools = *tools}};
  for (const Json& powerup : powerups.is_array() ? powerups : Json::array()) {
    const bool read = group ? AddGroupPowerup(powerup, pack.content.powerups)
                            : AddSinglePowerup(powerup, pack.content.powerups);
    if (!read) return std::nullopt;
  }
  return pack;
}

struct Entry {
  const Json* source = nullptr;
  std::string name;
  bool group = false;
  int seconds = 0;
  std::vector<Pack> packs;
};

/// None for an entry that the game could not show whole, or that has run out.
std::optional<Entry> ReadEntry(const Json& source) {
  const std::optional<int> seconds = AsInt(Member(source, "remainingTime"), 1, kMaxInt);
  const Json& name = Member(source, "storeName");
  const Json& assetBundle = Member(source, "assetBundle");
  const Json& items = Member(source, "items");
  if (!seconds || !IsText(name) || !assetBundle.is_string() || !items.is_array() || items.empty())
    return std::nullopt;
  Entry entry{.source = &source, .name = name, .group = IsGroup(assetBundle), .seconds = *seconds};
  if (entry.group ? items.size() > kMaxPacks : items.size() != 1) return std::nullopt;
  if (entry.group && !AsInt(Member(source, "bannerIndex"), 0, static_cast<int>(items.size()) - 1))
    return std::nullopt;
  for (const Json& item : items) {
    std::optional<Pack> pack = ReadPack(item, entry.group);
    if (!pack) return std::nullopt;
    entry.packs.push_back(std::move(*pack));
  }
  return entry;
}

std::vector<Entry> ReadEntries(const Settings& settings) {
  std::vector<Entry> entries;
  for (const Json& source : ListAt(settings, "/offersShop")) {
    if (std::optional<Entry> entry = ReadEntry(source)) entries.push_back(std::move(*entry));
  }
  return entries;
}

Time DayOf(Time time) { return time / kDay; }

/// The entry sent as the game reads it, with the seconds left. Event tools go to the paw hunt, so while none
/// plays an offer shows and grants none.
Json Sent(const Entry& entry, int secondsLeft, bool toolsReachAnEvent) {
  Json sent = *entry.source;
  sent["remainingTime"] = secondsLeft;
  if (toolsReachAnEvent) return sent;
  for (Json& item : sent["items"]) {
    Json& contents = item["offerItems"];
    if (entry.group) {
      contents["eventItem"] = "";
    } else {
      contents["eventItem"] = 0;
    }
  }
  return sent;
}

/// A random one of the entries of that kind, if there is one.
const Entry* Pick(Call& call, const std::vector<Entry>& entries, bool group) {
  std::vector<const Entry*> kind;
  for (const Entry& entry : entries) {
    if (entry.group == group) kind.push_back(&entry);
  }
  return kind.empty() ? nullptr : kind[call.chance.Below(kind.size())];
}

}  // namespace

std::optional<OfferContent> FindOfferContent(const Settings& settings, const std::string& product) {
  for (const Json& source :
       settings.At("/offersShop").is_array() ? settings.At("/offersShop") : Json::array()) {
    const std::optional<Entry> entry = ReadEntry(source);
    if (!entry) continue;
    for (const Pack& pack : entry->packs) {
      if (pack.product == product) return pack.content;
    }
  }
  return std::nullopt;
}

void ChooseOffers(Call& call, Json& document) {
  document["offersShop"] = Json::array();
  if (call.player.empty()) return;
  const std::vector<Entry> entries = ReadEntries(call.settings);
  Json record = call.Load(kRecord);
  const auto end = record.value("end", Time{0});
  std::vector<const Entry*> chosen;
  if (call.now < end) {
    const Json& names = Member(record, "chosen");
    for (const Entry& entry : entries) {
      if (names.is_array() && std::ranges::find(names, Json(entry.name)) != names.end())
        chosen.push_back(&entry);
    }
  }
  // Offers that the settings no longer hold make way for a new choice.
  if (chosen.empty() && (call.now < end || end == 0 || DayOf(call.now) > DayOf(end))) {
    for (const bool group : {true, false}) {
      if (const Entry* entry = Pick(call, entries, group)) chosen.push_back(entry);
    }
    if (chosen.empty()) return;
    // In the settings' order, as every later login of the run sends them, so that the lobby keeps its slots.
    std::ranges::sort(chosen, {}, [&entries](const Entry* entry) { return entry - entries.data(); });
    const int shortest = std::ranges::min(chosen, {}, &Entry::seconds)->seconds;
    record = {{"end", call.now + shortest * kSecond}, {"chosen", Json::array()}};
    for (const Entry* entry : chosen) record["chosen"].push_back(entry->name);
    call.Save(kRecord, record);
  }
  const Time left = record.value("end", Time{0}) - call.now;
  const int seconds = static_cast<int>(std::min<Time>(left / kSecond, kMaxInt));
  if (seconds <= 0) return;
  const bool toolsReachAnEvent = ClickerIsPlaying(call);
  for (const Entry* entry : chosen)
    document["offersShop"].push_back(Sent(*entry, seconds, toolsReachAnEvent));
}

}  // namespace server
