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
  /// The manager's item of this row; it must have been set up.
  const MissionItem& MissionData() const;
  bool Initialized() const { return initialized; }

 private:
  /// The item's name, or that it is complete, in the player's language.
  void ShowName();
  void IncreaseFillerIcon();
  Sequence Filling(float from, float to);
  Sequence Pulsing(float targetScale, bool itemDone, bool signal);
  float Fill(int current) const;
  const MissionItem* Item() const;

  Field<Node> itemCompletedBackgroundIMG{this, "itemCompletedBackgroundIMG"};
  Field<Node> itemBackgroundIMG{this, "itemBackgroundIMG"};
  Field<ui::Image> iconIMG{this, "iconIMG"};
  Field<ui::Image> fillerIconIMG{this, "fillerIconIMG"};
  Field<ui::Text> missionItemNameTXT{this, "missionItemNameTXT"};
  Field<ui::Text> collectAmountTXT{this, "collectAmountTXT"};

  /// The manager's item that this row shows, by its index; none before set-up. A new mission may refill the
  /// items, so the row looks its item up each time.
  int myMission = -1;
  int currentAmount = 0, requiredAmount = 0;
  SequenceHandle playingEffectEnum, filling, counting;
  bool initialized = false;
  bool listening = false;
};
