#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bingo/loot/giftbox.h"
#include "bingo/round/session_rewards.h"

/// A round that has ended and is not paid yet. It waits in the preferences from the round's end until the
/// frame that pays it, so that a round whose summary never opened is paid at the next login.
struct OwedRound {
  SessionRewards tally;
  /// The tally's gift boxes, opened when the round ended, so that a later payment pays the same.
  std::vector<GiftboxContent> giftboxes;
  int bingos = 0;
  /// The mission items that its cards gave, one entry per item by the item's place, which the mission counts
  /// when the round is paid.
  std::vector<int> missionItems;
  /// In the ordinary or the special rooms' table.
  int roomIndex = 0;
  bool specialRoom = false;
  /// The account that played it; only that one is paid.
  std::string userId;

  /// Nothing when no round is owed, or when what is stored cannot be read.
  static std::optional<OwedRound> Load();
  void Save() const;
  /// Call it in the frame that pays the round.
  static void Forget();
};

/// The stored form, and back. Reading fails on anything but a whole record.
std::string WriteOwedRound(const OwedRound& owed);
std::optional<OwedRound> ReadOwedRound(std::string_view text);
