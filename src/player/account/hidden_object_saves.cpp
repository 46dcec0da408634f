/*
 * Moves hidden-object progress between the local keys and the backend. `Save` marks a room in the
 * prefs and queues it, `SendNext` takes one room at a time, and each answer starts the next. The
 * mark outlives the process, so `Import` can tell at the next login which rooms are newer here
 * than in the account. The room's values are read from the local keys when it is sent, not when it
 * is queued.
 */
#include "player/account/hidden_object_saves.h"

#include "backend/network_manager.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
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
// Both importing and saving go through this table, so a new row takes part in both.
constexpr Counter kCounters[] = {
    {"bingoCollectedObjects", keys::GetHOGCollectedObjectsInRoom, 0},
    {"collectedStars", keys::GetHOGCollectedStarsInRoom, 0},
    {"completedPages", keys::GetHOGCompletedPagesInRoom, 0},
    {"remainingHints", keys::GetHOGRemainingHintsInRoom, kFirstHints},
};
constexpr const char* kFoundObjects = "foundObjectsInLatestPage";
constexpr const char* kNothingFound = "0,0,0,0";

void ImportRoom(const Networking::OptionalData& saved, int room) {
  for (const Counter& counter : kCounters) {
    Prefs::SetInt(counter.localKey(room),
                  saved ? saved->GetInt(counter.savedKey).value_or(0) : counter.initial);
  }
  Prefs::SetString(keys::GetHOGCurPageCollectedObjectsInRoom(room),
                   saved->GetString(kFoundObjects).value_or(kNothingFound));
}

}  // namespace

HiddenObjectSaves::HiddenObjectSaves() {
  engine::Application::OnQuit.Subscribe(this, &HiddenObjectSaves::SendTheRest);
}

std::optional<std::string> HiddenObjectSaves::UnsavedOwner(int roomIndex) {
  const std::string key = keys::GetHOGUnsavedRoom(roomIndex);
  // The key's presence is tested separately, so that a mark with an empty account id still differs
  // from no mark.
  return Prefs::HasKey(key) ? std::optional(Prefs::GetString(key)) : std::nullopt;
}

void HiddenObjectSaves::Import(const Networking::NetworkData& account, int roomCount,
                               const std::string& accountId) {
  for (int room = 0; room < roomCount; ++room) {
    const std::optional<std::string> unsavedOwner = UnsavedOwner(room);
    // An empty optional equals no string, so an unmarked room is never taken for an unsaved one.
    if (unsavedOwner == accountId) {
      Save(room, accountId);
      continue;
    }
    // Another account's unsaved progress has no place in this one.
    if (unsavedOwner) Prefs::DeleteKey(keys::GetHOGUnsavedRoom(room));
    ImportRoom(account.GetData("hogRoom_" + std::to_string(room)), room);
  }
}

void HiddenObjectSaves::Save(int roomIndex, const std::string& accountId) {
  // Rooms queued for the previous account must not go out under the new one. Their marks stay in
  // the prefs.
  if (accountId != owner) waiting.clear();
  owner = accountId;
  Prefs::SetString(keys::GetHOGUnsavedRoom(roomIndex), accountId);
  // Being a set, it holds a room once however often it is saved before its turn.
  waiting.insert(roomIndex);
  if (!sending) SendNext();
}

void HiddenObjectSaves::SendNext() {
  if (waiting.empty()) return;
  const int room = *waiting.begin();
  // The room leaves the queue before it is sent, so finding it there again when the answer comes
  // means that it was saved in the meantime.
  waiting.erase(waiting.begin());
  sending = room;
  Send(room);
}

void HiddenObjectSaves::Send(int roomIndex) {
  const Networking::NetworkRequestData save = HiddenObjectRoomSave(roomIndex);
  // The account is captured because `owner` may have changed by the time the answer comes. Suppose
  // room 3 is sent for "A" and saved again before the answer: it is waiting, so its mark stays and
  // `SendNext` sends it once more, and that answer removes the mark. After an error the mark also
  // stays, and the next `Save` or `Import` sends the room again.
  const auto onAnswer = [this, roomIndex, account = owner,
                         text = save.JSON()](const Networking::INetworkResponse& answer) {
    if (answer.HasErrors) {
      engine::Log::Error("Failed to save player HOG progress. " + answer.ErrorMessage());
    } else if (!waiting.contains(roomIndex) && UnsavedOwner(roomIndex) == account) {
      // Nothing was found since this went, so the backend now holds the room's latest progress.
      Prefs::DeleteKey(PlayerPrefsKeys::GetHOGUnsavedRoom(roomIndex));
      engine::Log::Info("Successfuly saved player HOG progress." + text);
    }
    // `SendTheRest` sends rooms without setting `sending`, so an answer frees the slot only if its
    // own room holds it.
    if (sending == roomIndex) sending.reset();
    SendNext();
  };
  Networking::NetworkManager::Instance->SaveHOGProgress(roomIndex, save, {this, onAnswer});
}

void HiddenObjectSaves::SendTheRest() {
  // Calls already made reach the backend before the game exits; the last answers are never heard.
  for (const int room : waiting) Send(room);
  waiting.clear();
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
