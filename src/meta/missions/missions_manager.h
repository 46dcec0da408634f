#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

/// One kind of thing that a mission asks the player to collect from the cards.
struct MissionItem {
  int Id = 0;
  engine::Picture Icon;
  int CurrentAmount = 0, RequiredAmount = 0;
};

/// Answers for the time-limited mission. The game has no missions, so none ever runs.
class MissionsManager final : public engine::Component {
 public:
  static inline Ref<MissionsManager> Instance;

  std::vector<MissionItem> missionItems;

  bool IsMissionAvailable() const { return !missionItems.empty(); }
  /// The indexes of up to `count` unfinished items, drawn at random; the other unfinished ones go into
  /// `remainingItems`.
  std::vector<int> GetUniqueRandomItems(int count, std::vector<int>& remainingItems) const;
  /// Gives rounds in which the auto-daub helper is free.
  void AddAutoDaubs(int amount);

 private:
  void Awake() override { Instance = this; }
};
