/*
 * Keeps the progress of one room in the preferences and decides what a tap on an object does to
 * it. Load brings the stored numbers into range, TryFind changes them in memory, and nothing is
 * kept until the caller runs Save. The current page follows from completedPages alone, and the
 * four flags describe that page only.
 */
#include "bingo/hidden/hidden_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/loading/values.h"
#include "engine/system/prefs.h"
#include "player/player_prefs_keys.h"

using engine::Prefs;

HiddenProgress HiddenProgress::Load(int roomIndex, int objectsCount) {
  using namespace PlayerPrefsKeys;
  // Rounds up, so a short last page counts as one: 10 objects make (10 + 3) / 4 = 3 pages.
  const int totalPages = (objectsCount + kPageSize - 1) / kPageSize;
  return {
      .objectsCount = objectsCount,
      .collectedObjects = std::clamp(Prefs::GetInt(GetHOGCollectedObjectsInRoom(roomIndex)), 0, objectsCount),
      .collectedStars = std::clamp(Prefs::GetInt(GetHOGCollectedStarsInRoom(roomIndex)), 0, objectsCount),
      .completedPages = std::clamp(Prefs::GetInt(GetHOGCompletedPagesInRoom(roomIndex)), 0, totalPages),
      .curPageCollectedObjs = ParseFlags(Prefs::GetString(GetHOGCurPageCollectedObjectsInRoom(roomIndex))),
      .remainingHints = Prefs::GetInt(GetHOGRemainingHintsInRoom(roomIndex), kHints)};
}

void HiddenProgress::Save(int roomIndex) const {
  using namespace PlayerPrefsKeys;
  const PageFlags& flags = curPageCollectedObjs;
  Prefs::SetInt(GetHOGCollectedStarsInRoom(roomIndex), collectedStars);
  Prefs::SetInt(GetHOGCompletedPagesInRoom(roomIndex), completedPages);
  Prefs::SetString(GetHOGCurPageCollectedObjectsInRoom(roomIndex),
                   fmt::format("{},{},{},{}", flags[0], flags[1], flags[2], flags[3]));
  Prefs::SetInt(GetHOGRemainingHintsInRoom(roomIndex), remainingHints);
}

HiddenProgress::PageFlags HiddenProgress::ParseFlags(std::string_view text) {
  const auto pieces = engine::Split(text, ",");
  // The flags are accepted together or not at all: "1,0,1" has three pieces and gives four zeros,
  // as does a piece that is not wholly a number.
  if (pieces.size() != kPageSize) return {};
  PageFlags flags{};
  for (int slot = 0; slot < kPageSize; ++slot) {
    const std::string_view piece = pieces[slot];
    const auto [end, error] = std::from_chars(piece.begin(), piece.end(), flags[slot]);
    if (error != std::errc() || end != piece.end()) return {};
  }
  return flags;
}

std::optional<int> HiddenProgress::NextFindable() const {
  for (int slot = 0; slot < kPageSize; ++slot) {
    // Objects are won in number order, so being below collectedObjects means won.
    if (curPageCollectedObjs[slot] == 0 && ObjectInSlot(slot) < collectedObjects) return ObjectInSlot(slot);
  }
  return std::nullopt;
}

HiddenProgress::Find HiddenProgress::TryFind(int object) {
  const int tapped = object - ObjectInSlot(0);
  // An object of another page, or one not won yet, changes nothing.
  if (tapped < 0 || tapped >= kPageSize || object >= collectedObjects) return Find::NotNeeded;
  if (curPageCollectedObjs[tapped] != 0) return Find::AlreadyFound;
  curPageCollectedObjs[tapped] = 1;

  // The stars are counted from the page, so that they cannot run ahead of it after its flags were lost.
  const int unfound = std::ranges::count(curPageCollectedObjs, 0);
  // With 10 objects and two pages done, finding object 8 leaves 3 flags at zero and gives 8 + 1 =
  // 9 stars. Object 9 gives 10, which ends the page although slots 2 and 3 have no object.
  collectedStars = std::min(ObjectInSlot(kPageSize - unfound), objectsCount);
  if (collectedStars < std::min(ObjectInSlot(kPageSize), objectsCount)) return Find::Found;
  ++completedPages;
  if (IsComplete()) return Find::RoomDone;
  // The flags are cleared only after completedPages has moved on, as they now stand for the next
  // page.
  curPageCollectedObjs = {};
  return Find::PageDone;
}
