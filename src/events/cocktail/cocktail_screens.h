#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/menus/ui_element.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/shared/event_animated_obj.h"
#include "events/shared/reward_ladder_row.h"

class CocktailObject;

/// The game screen's round texts: the level, the round's rewards and the event's final rewards.
class CocktailEventUI final : public engine::Component {
 public:
  /// Writes final reward `index`.
  void EventFinal(int reward, const std::string& title, int index);

 private:
  void Start() override;
  void GetData();
  void SetFirstLoad();
  void SetRoundLevel(bool isRoundup);

  Field<ui::Text> finalRewardTitleText{this, "finalRewardTitleText"};
  Fields<ui::Text> finalRewardText{this, "finalRewardText"};
  Field<ui::Text> titleText{this, "titleText"};
  Field<ui::Text> descriptionText{this, "descriptionText"};
  Fields<ui::Text> rewardText{this, "rewardText"};
};

/// The round-complete popup with its gift box.
class CocktailGameRoundComplete final : public engine::Component {
 public:
  static inline Ref<CocktailGameRoundComplete> Instance;

  /// Names the finished round, counted from 1, and shows its rewards.
  void RoundLevel(int currentRound);

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  Sequence OpenGiftBox();
  void ChestClose();

  Field<ui::Text> roundText{this, "roundText"};
  Fields<ui::Text> rewardText{this, "roundRewardText"};
  Field<ui::Image> giftBox{this, "giftBox"};
  Field<Node> shine{this, "shine"};
  Setting<engine::Picture> closedPicture{this, "closedPicture"};
  Setting<engine::Picture> openPicture{this, "openPicture"};
  SequenceHandle opening;
};

/// The ladder of rounds, claimed, current or locked, and the final rewards that the last round unlocks.
class CocktailGameRewardPUP final : public engine::Component {
 public:
  static inline Ref<CocktailGameRewardPUP> Instance;

  /// Sets the rows' looks for the round; 0 means the progress's round. `push` shows them without animation.
  void ListRewardItem(int currentRound, bool push);
  void StartEventCompleteAnimation();
  void CloseRewardPUP();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void WriteRows();
  Sequence EventCompleteAnimation();
  Sequence EventCompleteAnimationa();

  Fields<ClickerGameEventRewardItem> rewardItem{this, "rewardItem"};
  Fields<ui::Text> finalRewards{this, "ladderFinalReward"};
  Field<ui::Button> closeBtn{this, "ladderCloseBtn"};
  Field<Node> topHolder{this, "topHolder"};
  Field<Node> shine{this, "ladderShine"};
  Field<Node> lockImage{this, "finalLock"};
  Fields<ui::Element> chainImages{this, "chainImage"};
  Field<Node> notClickPanel{this, "notClickPanel"};
  int currentRound = 0;
  int count = 0;
  /// The number of round rewards of the round being played when the rows were written.
  int rewardsCount = 0;
  SequenceHandle unlocking;
};

/// The coins and flowers that fly out of a filled cocktail's reward row.
class CocktailItemRewardAnim final : public engine::Component {
 public:
  static inline Ref<CocktailItemRewardAnim> Instance;

  void AddRewardWithAnimation(const CocktailObject& cocktail);

 private:
  void Awake() override { Instance = this; }
  Sequence RewardsAnimation(Ref<Node> row);

  Fields<EventAnimatedObj> coinAnimPool{this, "coinFly"};
  Fields<EventAnimatedObj> flowerAnimPool{this, "flowerFly"};
  Setting<float> objDuration{this, "objDuration", 0.5F};
  Setting<float> powerUpStartAfter{this, "powerUpStartAfter", 0.1F};
  /// How far above the reward row the flowers and the coins rise.
  Setting<engine::Vec2> flowerLift{this, "flowerLift", engine::Vec2(3, -15)};
  Setting<engine::Vec2> coinLift{this, "coinLift", engine::Vec2(-3, -15)};
  SequenceHandle rewardsAnimationEnum;
};
