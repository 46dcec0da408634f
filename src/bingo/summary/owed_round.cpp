/*
 * Turns an owed round into JSON text and back, and keeps that text under one preferences key. Two
 * tables of names and member pointers drive both the writer and the reader, so the number fields
 * of the tally and the boxes cannot drift apart. Save stores what WriteOwedRound gives; Load
 * passes the stored text to ReadOwedRound, which takes a record whole or not at all. Since there
 * is one key, a later Save replaces the round stored before it.
 */
#include "bingo/summary/owed_round.h"

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "protocol/json.h"

namespace {

// The single slot for the stored round. Changing it would leave rounds stored under the old key
// unpaid.
constexpr std::string_view kKey = "OWED_ROUND";

using Field = int SessionRewards::*;

// These names are part of the stored form. ReadOwedRound demands each of them, so renaming or
// adding one makes it refuse records stored before the change. The array's size must match the
// list, as a larger size would leave entries with a null name.
constexpr std::array<std::pair<const char*, Field>, 12> kTallyFields{{
    {"daubXP", &SessionRewards::DaubXP},
    {"bingoXP", &SessionRewards::BingoXP},
    {"bingoCoins", &SessionRewards::BingoCoins},
    {"coins", &SessionRewards::Coins},
    {"flowers", &SessionRewards::Flowers},
    {"giftboxes", &SessionRewards::Giftboxes},
    {"missionItems", &SessionRewards::MissionItems},
    {"hiddenObjects", &SessionRewards::HOGObjectsCount},
    {"eventItems", &SessionRewards::EventItems},
    {"daubXPMultiplier", &SessionRewards::DaubXPMultiplier},
    {"payoutMultiplier", &SessionRewards::PayoutMultiplier},
    {"superCharger", &SessionRewards::SuperCharger},
}};

using BoxField = int GiftboxContent::*;

// Each stored box must have all of these numbers, beside the "kind" that the writer adds on its
// own.
constexpr std::array<std::pair<const char*, BoxField>, 5> kBoxFields{{
    {"coins", &GiftboxContent::coins},
    {"flowers", &GiftboxContent::flowers},
    {"powerups", &GiftboxContent::powerups},
    {"hiddenObjects", &GiftboxContent::hogObjcets},
    {"cardPacks", &GiftboxContent::cardPacks},
}};

// The highest kind that the reader accepts. A box of a kind numbered above Mixed would be written,
// but its record would be refused when read back.
constexpr int kLastOutputItem = static_cast<int>(ChestOutputItems::Mixed);

// The value is fetched in 64 bits and checked before it is narrowed, so 2147483648 gives nothing
// instead of wrapping to a negative int. A missing name, a fraction, a text and a negative number
// give nothing as well, while 0 is valid.
std::optional<int> Integer(const nlohmann::json& document, const char* name) {
  const auto found = document.find(name);
  if (found == document.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<std::int64_t>();
  if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::string WriteOwedRound(const OwedRound& owed) {
  nlohmann::json tally = nlohmann::json::object();
  for (const auto& [name, field] : kTallyFields) tally[name] = owed.tally.*field;
  nlohmann::json boxes = nlohmann::json::array();
  for (const GiftboxContent& box : owed.giftboxes) {
    // The reference points at the element inside the array, so the fields below are added to the
    // stored box and not to a copy.
    nlohmann::json& written = boxes.emplace_back(nlohmann::json{{"kind", static_cast<int>(box.outputItems)}});
    for (const auto& [name, field] : kBoxFields) written[name] = box.*field;
  }
  return nlohmann::json{{"tally", tally},         {"giftboxes", boxes},
                        {"bingos", owed.bingos},  {"missionItems", owed.missionItems},
                        {"room", owed.roomIndex}, {"special", owed.specialRoom},
                        {"userId", owed.userId}}
      .dump();
}

std::optional<OwedRound> ReadOwedRound(std::string_view text) {
  const nlohmann::json record = protocol::ParsePlainJson(text);
  if (!record.is_object()) return std::nullopt;
  const auto integer = Integer;
  OwedRound owed;
  const auto tally = record.find("tally");
  if (tally == record.end() || !tally->is_object()) return std::nullopt;
  for (const auto& [name, field] : kTallyFields) {
    const auto value = integer(*tally, name);
    // One bad number refuses the whole record, so that a round is not paid in part.
    if (!value) return std::nullopt;
    owed.tally.*field = *value;
  }
  const auto boxes = record.find("giftboxes");
  if (boxes == record.end() || !boxes->is_array()) return std::nullopt;
  for (const nlohmann::json& written : *boxes) {
    if (!written.is_object()) return std::nullopt;
    const auto kind = integer(written, "kind");
    // The bound is tested before the cast below, so the enumeration receives only values from 0 to
    // Mixed.
    if (!kind || *kind > kLastOutputItem) return std::nullopt;
    // The reference holds for this pass only, since appending the next box may move the vector's
    // elements.
    GiftboxContent& box = owed.giftboxes.emplace_back(GiftboxContent{.outputItems = ChestOutputItems(*kind)});
    for (const auto& [name, field] : kBoxFields) {
      const auto value = integer(written, name);
      if (!value) return std::nullopt;
      box.*field = *value;
    }
  }
  const auto bingos = integer(record, "bingos");
  const auto room = integer(record, "room");
  const auto special = record.find("special");
  const auto userId = record.find("userId");
  // The types are tested here because get, further down, throws on a value of another type.
  if (!bingos || !room || special == record.end() || !special->is_boolean() || userId == record.end() ||
      !userId->is_string())
    return std::nullopt;
  // A record kept by an earlier version has no mission items.
  if (const auto items = record.find("missionItems"); items != record.end()) {
    // A missing list is accepted and stays empty, but one that is there and is not an array
    // refuses the record.
    if (!items->is_array()) return std::nullopt;
    for (const nlohmann::json& item : *items) {
      // The same range as in Integer, which looks values up by name and so cannot serve for array
      // elements. The type test must come first, since get throws on a value that is no number.
      if (!item.is_number_integer() || item.get<std::int64_t>() < 0 ||
          item.get<std::int64_t>() > std::numeric_limits<int>::max())
        return std::nullopt;
      owed.missionItems.push_back(item.get<int>());
    }
  }
  owed.bingos = *bingos;
  owed.roomIndex = *room;
  owed.specialRoom = special->get<bool>();
  owed.userId = userId->get<std::string>();
  return owed;
}

// An absent record gives nothing silently. An unreadable one is logged and deleted, so the error
// is not repeated at each later Load.
std::optional<OwedRound> OwedRound::Load() {
  if (!engine::Prefs::HasKey(kKey)) return std::nullopt;
  auto owed = ReadOwedRound(engine::Prefs::GetString(kKey));
  if (!owed) {
    // The text is fetched for the log before Forget deletes it.
    engine::Log::Error("The owed round cannot be read, and is dropped: " + engine::Prefs::GetString(kKey));
    Forget();
  }
  return owed;
}

void OwedRound::Save() const { engine::Prefs::SetString(kKey, WriteOwedRound(*this)); }

void OwedRound::Forget() { engine::Prefs::DeleteKey(kKey); }
