#pragma once

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/shared/reward_ladder_row.h"

class PawTile;

/// The clicker's reward ladder: a row for each round, claimed, current or locked, and the final rewards.
class ClickerGameRewardPUP final : public engine::Component {
 public:
  static inline Ref<ClickerGameRewardPUP> Instance;

  /// The rows' looks for `currentRound` (0: the progress's round); `push` shows them without animation.
  void ListRewardItem(int currentRound, bool push);
  void CloseRewardPUP();
  /// The unlocking of the final rewards, after the last round's collect.
  void EventCompleteAnimation();

 private:
  void Awake() override { Instance = this; }
  void FillTexts();
  Sequence Unlocking();
  /// The final prize's coins and flowers fly to `target`, then go back to where they start.
  Sequence RewardImagePush();
  /// Hides `obj` and puts it back on `startPos`.
  static void HideObject(Node& obj, const Node& startPos);

  Fields<ClickerGameEventRewardItem> detectiveRewardItem{this, "detectiveRewardItem"};
  Fields<ui::Text> finalRewards{this, "finalRewards"};
  Field<ui::Element> topHolder{this, "topHolder"};
  Field<ui::Element> bottomHolder{this, "bottomHolder"};
  Field<ui::Element> chainImages{this, "chainImages"};
  Field<ui::Element> shine{this, "shine"};
  Field<Node> notClickPanel{this, "notClickPanel"};
  Fields<Node> coins{this, "coins"};
  Fields<Node> flowers{this, "flowers"};
  Field<Node> startPosCoin{this, "startPosCoin"};
  Field<Node> startPosFlowers{this, "startPosFlowers"};
  Field<Node> target{this, "target"};
  int currentRound = 0, count = 0;
  bool textsFilled = false;
  SequenceHandle unlocking, rewardImagePush;
};

/// The round-complete chest: the round's number and prizes, and the collect button.
class EventRoundCompletePUP final : public engine::Component {
 public:
  void RoundLevel(int currentRound);

 private:
  void Start() override;
  Sequence OpenChest();
  void ChestClose();

  Field<ui::Text> roundText{this, "roundText"};
  Fields<ui::Text> rewardText{this, "rewardText"};
  Field<ui::Image> chest{this, "chest"};
  Field<ui::Element> rewardsPanel{this, "rewardsPanel"};
  Field<ui::Element> claimedTXTElement{this, "claimedTXTElement"};
  Field<ui::Text> collectButtonTXT{this, "collectButtonTXT"};
  Field<ui::Element> sparkle{this, "sparkle"};
  SequenceHandle opening;
};

/// The board's title: the level and what the round pays.
class EventRoundTitleUI final : public engine::Component {
 private:
  void Start() override;
  void SetFirstLoad();
  void SetRoundLevel();

  Field<ui::Text> titleText{this, "titleText"};
  Field<ui::Text> descriptionText{this, "descriptionText"};
  Fields<ui::Text> rewardText{this, "rewardText"};
};

/// The final reward's panel.
class EventFinalUI final : public engine::Component {
 private:
  void Start() override;
  void GetData();
  /// Writes one final reward's amount into its label, and the panel's title.
  void EventFinal(int reward, const std::string& title, int index);

  Field<ui::Text> titleText{this, "titleText"};
  Fields<ui::Text> rewardText{this, "rewardText"};
};

/// The tool counter.
class MagnifyingUI final : public engine::Component {
 public:
  void SetMagniText() { MagniText(); }
  void MagniText();

 private:
  void Start() override;

  Field<ui::Text> magniText{this, "magniText"};
};

/// Flies a tapped tile's prize to the tool counter, with the sound of its kind.
class EventRewardAnimation final : public engine::Component {
 public:
  static inline Ref<EventRewardAnimation> Instance;

  /// The prize's picture: a power-up's tile, the coins, the flowers, or the event's key.
  static engine::Picture RewardPicture(const std::string& rewardType);
  void OnItemColleted(const PawTile& tile);

 private:
  void Awake() override { Instance = this; }

  Field<Node> flyer{this, "flyer"};
  Field<Node> target{this, "target"};
  Setting<engine::Sound> rewardSfx{this, "rewardSfx"};
  Setting<engine::Sound> keySfx{this, "keySfx"};
};
