#include "player/account/hidden_object_saves.h"

#include "engine/system/prefs.h"
#include "player/player_prefs_keys.h"

namespace {

namespace keys = PlayerPrefsKeys;
using engine::Prefs;

struct Counter {
  const char* savedKey;
  std::string (*localKey)(int roomIndex);
  /// Its value in a room that was never saved.
  int initial;
};

constexpr int kFirstHints = 4;
constexpr Counter kCounters[] = {
    {"bingoCollectedObjects", keys::GetHOGCollectedObjectsInRoom, 0},
    {"collectedStars", keys::GetHOGCollectedStarsInRoom, 0},
    {"completedPages", keys::GetHOGCompletedPagesInRoom, 0},
    {"remainingHints", keys::GetHOGRemainingHintsInRoom, kFirstHints},
};
constexpr const char* kFoundObjects = "foundObjectsInLatestPage";
constexpr const char* kNothingFound = "0,0,0,0";

}  // namespace

void ImportHiddenObjectRooms(const Networking::NetworkData& account, int roomCount) {
  for (int room = 0; room < roomCount; ++room) {
    const auto saved = account.GetData("hogRoom_" + std::to_string(room));
    for (const Counter& counter : kCounters) {
      Prefs::SetInt(counter.localKey(room),
                    saved ? saved->GetInt(counter.savedKey).value_or(0) : counter.initial);
    }
    Prefs::SetString(keys::GetHOGCurPageCollectedObjectsInRoom(room),
                     saved->GetString(kFoundObjects).value_or(kNothingFound));
  }
}

Networking::NetworkRequestData HiddenObjectRoomSave(int roomIndex) {
  Networking::NetworkRequestData save;
  for (const Counter& counter : kCounters) {
    save.AddNumber(counter.savedKey, Prefs::GetInt(counter.localKey(roomIndex), counter.initial));
  }
  save.AddString(kFoundObjects,
                 Prefs::GetString(keys::GetHOGCurPageCollectedObjectsInRoom(roomIndex), kNothingFound));
  return save;
}
