#pragma once

#include <array>
#include <optional>
#include <string_view>

/// How far the player is in one room's hidden-object game. Its objects are numbered from 0 and found in
/// pages.
struct HiddenProgress {
  static constexpr int kPageSize = 4;
  static constexpr int kHints = 4;
  using PageFlags = std::array<int, kPageSize>;
  enum class Find { NotNeeded, AlreadyFound, Found, PageDone, RoomDone };

  /// What the preferences hold for a room of `objectsCount` objects.
  static HiddenProgress Load(int roomIndex, int objectsCount);
  /// Stores everything but the objects won, which only rounds change.
  void Save(int roomIndex) const;
  /// Anything but four integers between commas reads as nothing found.
  static PageFlags ParseFlags(std::string_view text);

  /// The number of the object in that slot of the current page.
  int ObjectInSlot(int slot) const { return completedPages * kPageSize + slot; }
  bool IsComplete() const { return ObjectInSlot(0) >= objectsCount; }
  /// The first object of the page that is won and not yet found.
  std::optional<int> NextFindable() const;
  /// Takes a tap on an object, and turns the page when that was its last.
  Find TryFind(int object);

  int objectsCount = 0;
  /// The objects won in rounds, and those found.
  int collectedObjects = 0, collectedStars = 0;
  int completedPages = 0;
  PageFlags curPageCollectedObjs{};
  int remainingHints = kHints;
};
