#pragma once

#include "engine/scene/component.h"
#include "meta/missions/mission_rules.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One row of the mission popup: an item, its icon filling up as it is collected, and its count.
class MissionItemSlot final : public engine::Component {
 public:
  void Initialize(MissionItem& mission, int id);
  void ItemCompleted();
  /// Counts the row up to what its item holds now.
  void IncreaseProgress(int amount);
  /// Pulses the row; a finished item takes its completed look, and `signal` tells the manager once it ends.
  void PlayCollectedEffect(float targetScale, bool itemDone, bool signal);
  const MissionItem& MissionData() const { return *myMission; }
  bool Initialized() const { return initialized; }

 private:
  /// The item's name, or that it is complete, in the player's language.
  void ShowName();
  void IncreaseFillerIcon();
  Sequence Filling(float from, float to);
  Sequence Pulsing(float targetScale, bool itemDone, bool signal);
  float Fill(int current) const;

  Field<Node> itemCompletedBackgroundIMG{this, "itemCompletedBackgroundIMG"};
  Field<Node> itemBackgroundIMG{this, "itemBackgroundIMG"};
  Field<ui::Image> iconIMG{this, "iconIMG"};
  Field<ui::Image> fillerIconIMG{this, "fillerIconIMG"};
  Field<ui::Text> missionItemNameTXT{this, "missionItemNameTXT"};
  Field<ui::Text> collectAmountTXT{this, "collectAmountTXT"};

  /// The manager's item, which outlives the row's use of it.
  MissionItem* myMission = nullptr;
  int currentAmount = 0, requiredAmount = 0;
  SequenceHandle playingEffectEnum, filling, counting;
  bool initialized = false;
  bool listening = false;
};
