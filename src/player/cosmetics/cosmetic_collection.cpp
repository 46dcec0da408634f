/*
 * Keeps one kind of cosmetic in three places: the members, the local keys and the backend.
 * `Unlock` and `Select` change a member and its key together, while `Import` writes only the keys,
 * so `Load` has to follow before the members are right. One table of names lets the same code
 * serve all three kinds.
 */
#include "player/cosmetics/cosmetic_collection.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/network_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "player/answer_logs.h"
#include "player/cosmetics/unlocked_list.h"
#include "player/player_prefs_keys.h"

using namespace Networking;

namespace {

namespace keys = PlayerPrefsKeys;
using engine::Prefs;

constexpr const char* kOnlyFirstUnlocked = "0";

/// What a kind is called in each place that keeps it.
struct KindNames {
  // It is also part of the picture's file name, so changing it changes which pictures are looked
  // up.
  const char* noun;
  const char* saveFailed;
  const char* localSelected;
  const char* localUnlocked;
  const char* accountObject;
  const char* savedSelected;
  const char* savedUnlocked;
  void (NetworkManager::*upload)(const NetworkRequestData&, ResponseCallback);
};

const KindNames& NamesOf(CosmeticKind kind) {
  // The kind's number is the index, so the rows must stand in the order of `CosmeticKind`, and a
  // new kind needs a row at its own place. Swapped rows would store one kind under another's keys.
  static constexpr KindNames kNames[] = {
      {"avatar", "Failed to save player avatars.", keys::CurSelectedAvatarIndex, keys::UnlockedAvatars,
       "avatarsData", "selectedAvatar", "unlockedAvatars", &NetworkManager::SavePlayerAvatars},
      {"dauber", "Failed to save player daubers.", keys::CurSelectedDauberIndex, keys::UnlockedDaubers,
       "daubersData", "selectedDauber", "unlockedDaubers", &NetworkManager::SavePlayerDaubers},
      {"frame", "Failed to save player frames.", keys::CurSelectedFrameIndex, keys::UnlockedFrames,
       "framesData", "selectedFrame", "unlockedFrames", &NetworkManager::SavePlayerFrames},
  };
  return kNames[static_cast<int>(kind)];
}

}  // namespace

// The local keys are read right away, so the prefs and the kind's catalog must be ready before a
// collection is made.
CosmeticCollection::CosmeticCollection(CosmeticKind kind) : kind(kind) { Load(); }

bool CosmeticCollection::IsUnlocked(int index) const { return std::ranges::count(unlocked, index) > 0; }

int CosmeticCollection::Count() const { return static_cast<int>(CosmeticSlots(kind).size()); }

// Draws from the whole catalog, locked items included.
int CosmeticCollection::RandomIndex() const { return engine::Random::Game().Range(0, Count()); }

engine::Picture CosmeticCollection::PictureOf(int index, std::string_view variant) const {
  // Avatar 3 with the variant "_special" gives "cosmetics/avatar_3_special"; an index outside the
  // list gives the picture of item 0.
  return engine::Picture::Named(
      fmt::format("cosmetics/{}_{}{}", NamesOf(kind).noun, Checked(index), variant));
}

void CosmeticCollection::Unlock(int index) {
  // Keeps the list free of duplicates, and the prefs from being written for nothing.
  if (IsUnlocked(index)) return;
  unlocked.push_back(index);
  Prefs::SetString(NamesOf(kind).localUnlocked, FormatUnlockedList(unlocked));
}

void CosmeticCollection::Select(int index) {
  selected = Checked(index);
  Prefs::SetInt(NamesOf(kind).localSelected, selected);
}

void CosmeticCollection::Import(const NetworkData& account) {
  const KindNames& names = NamesOf(kind);
  const NetworkData saved = account.Child(names.accountObject);
  // The selected avatar alone stands at the top of the document.
  const NetworkData& selection = kind == CosmeticKind::Avatar ? account : saved;
  Prefs::SetInt(names.localSelected, selection.GetInt(names.savedSelected).value_or(0));
  Prefs::SetString(names.localUnlocked, saved.GetString(names.savedUnlocked).value_or(kOnlyFirstUnlocked));
}

void CosmeticCollection::Load() {
  const KindNames& names = NamesOf(kind);
  // A stored index that the catalog doesn't have is read as 0, but the key keeps its value until
  // the next `Select` or `Import`.
  selected = Checked(Prefs::GetInt(names.localSelected));
  unlocked = ParseUnlockedList(Prefs::GetString(names.localUnlocked, kOnlyFirstUnlocked));
}

void CosmeticCollection::Save() {
  const KindNames& names = NamesOf(kind);
  NetworkRequestData payload;
  // The list comes from the local key but the selection from the member, so a save between
  // `Import` and `Load` would mix the new list with the old selection.
  payload.AddString(names.savedUnlocked, Prefs::GetString(names.localUnlocked, kOnlyFirstUnlocked))
      .AddNumber(names.savedSelected, selected);
  // With an empty text `LogAnswer` stays silent on success.
  const char* success = kind == CosmeticKind::Dauber ? "Successfuly saved player daubers." : "";
  (*NetworkManager::Instance.*names.upload)(payload, LogAnswer(this, names.saveFailed, success));
}
