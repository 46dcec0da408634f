/*
 * Builds the rooms from the JSON assets and later lays the server's records over them. ReadTuning
 * serves both steps: a key that is absent leaves the field alone, which means the default at
 * loading and the built-in value at login. Names, pictures and hidden objects come from the assets
 * only.
 */
#include "bingo/rooms/room_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "bingo/cards/card_rules.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace {

using Networking::NetworkData;

// Each key is paired with the member it fills, so another integer setting needs just an entry
// here.
constexpr std::pair<const char*, int RoomProperties::*> kIntegerKeys[] = {
    {"minNumberOfBingos", &RoomProperties::minNumberOfBingos},
    {"maxNumberOfBingos", &RoomProperties::maxNumberOfBingos},
    {"minCalls", &RoomProperties::minCalls},
    {"maxCalls", &RoomProperties::maxCalls},
    {"maxCardsCount", &RoomProperties::maxCardsCount},
    {"maxBetLevel", &RoomProperties::maxBetLevel},
    {"daubXP", &RoomProperties::daubXP},
    {"wrongDaubXP", &RoomProperties::wrongDaubXP},
    {"cardCost", &RoomProperties::cardCost},
    {"requiredLevel", &RoomProperties::requiredLevel},
    {"hogCoinsReward", &RoomProperties::HOGCoinsReward},
    {"hogFlowersReward", &RoomProperties::HOGFlowersReward},
    {"minAIPlayers", &RoomProperties::minAIPlayers},
    {"maxAIPlayers", &RoomProperties::maxAIPlayers},
};

// Kept apart because the records hold them as integers while the fields are floats.
constexpr std::pair<const char*, float RoomProperties::*> kDifficultyKeys[] = {
    {"multiplayerMinAIDifficulty", &RoomProperties::multiplayerMinAIDifficulty},
    {"multiplayerMaxAIDifficulty", &RoomProperties::multiplayerMaxAIDifficulty},
};

void ReadTuning(const NetworkData& record, RoomProperties& room) {
  for (const auto& [key, field] : kIntegerKeys) room.*field = record.GetInt(key).value_or(room.*field);
  for (const auto& [key, field] : kDifficultyKeys) {
    if (const auto difficulty = record.GetInt(key)) room.*field = static_cast<float>(*difficulty);
  }
  // A list that is present replaces the old one entirely, even when it is empty. A bound missing
  // from a range counts as 0.
  if (const auto ranges = record.GetDataList("correctCallsPercentageBasedOnCards")) {
    room.correctCallsPercentageBasedOnCards.clear();
    for (const NetworkData& range : *ranges) {
      room.correctCallsPercentageBasedOnCards.push_back(
          {range.GetFloat("min").value_or(0), range.GetFloat("max").value_or(0)});
    }
  }
  // Folds any value other than 0 into 1, so a 5 also means flowers.
  room.currencyType = record.GetInt("currencyType").value_or(room.currencyType) == 0 ? 0 : 1;
  room.IsMultiplayer = record.GetBoolean("isMultiplayer").value_or(room.IsMultiplayer);
  room.winRate = record.GetFloat("winRate").value_or(room.winRate);
  // The opponents' last bingo falls on the last call, so a round must have one, and reach it.
  room.minCalls = std::clamp(room.minCalls, 1, card_rules::kHighestNumber);
  // A value of 0 becomes 1. The clamps run on each call, so they cover the built-in values as well
  // as the server's.
  room.maxCalls = std::clamp(room.maxCalls, 1, card_rules::kHighestNumber);
}

NetworkData ReadAsset(std::string_view name) {
  const auto text = engine::Files::Read(engine::Files::Asset(name));
  // An asset that cannot be read ends the loading with an exception, so no partly filled room
  // table is returned.
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}", name));
  return Networking::NetworkRequestData(*text);
}

RoomProperties ReadRoom(const NetworkData& record, int index, const NetworkData& hiddenObjects) {
  RoomProperties room;
  room.RoomIndex = index;
  // The id, the name and the hue are required: value() throws when one is absent, unlike the
  // tuning keys with their defaults.
  room.Id = record.GetString("id").value();
  room.RoomName = record.GetString("name").value();
  room.Hue = record.GetString("hue").value();
  // The id "tulip_meadow" gives "rooms/tulip_meadow_thumbnail".
  room.Thumbnail = engine::Picture::Named("rooms/" + room.Id + "_thumbnail");
  room.Splash = engine::Picture::Named("rooms/" + room.Id + "_splash");
  room.HOGRoomImage = engine::Picture::Named("rooms/" + room.Id + "_backdrop");
  // The objects of all the room's scenes end up in one list, so HOGObjectsCount counts across
  // scenes.
  for (const NetworkData& scene : hiddenObjects.Children(room.Id)) {
    for (const NetworkData& object : scene.Children("objects")) {
      room.HOGObjectNames.push_back(object.GetString("name").value());
    }
  }
  ReadTuning(record, room);
  return room;
}

}  // namespace

BuiltInRooms BuiltInRooms::Load() {
  const NetworkData table = ReadAsset("data/rooms.json");
  const NetworkData hiddenObjects = ReadAsset("data/hidden_objects.json");
  const auto readList = [&](const char* key) {
    std::vector<RoomProperties> rooms;
    for (const NetworkData& record : table.Children(key)) {
      // The index is the number of rooms read so far, so each list counts from 0 on its own.
      rooms.push_back(ReadRoom(record, static_cast<int>(rooms.size()), hiddenObjects));
    }
    return rooms;
  };
  return {readList("rooms"), readList("specialRooms"),
          ReadRoom(table.Child("tutorialRoom"), 0, hiddenObjects)};
}

void ApplyRoomTable(std::vector<RoomProperties>& rooms, const std::vector<NetworkData>& records,
                    bool allowMultiplayer) {
  // Records are matched by position and not by id, so the server must keep the order of
  // rooms.json. The list is never resized, because GameManager points into it.
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (i < records.size()) ReadTuning(records[i], rooms[i]);
    // Comes after ReadTuning so that the global switch overrides the record's own. It also reaches
    // rooms that have no record.
    if (!allowMultiplayer) rooms[i].IsMultiplayer = false;
  }
  // Surplus records are only logged: with 5 online and 3 local rooms, the last two have no effect.
  if (records.size() > rooms.size()) {
    engine::Log::Info(fmt::format("Local rooms are lower than online rooms. Online = {}, Local = {}",
                                  records.size(), rooms.size()));
  }
}
