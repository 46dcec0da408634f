#pragma once

#include <string>

#include "engine/ui/image.h"

/// Dresses an image of the clicker scene from the open event's content asset when it starts: the picture
/// field `field`, or entry `index` of the picture list `field` when `index` is 0 or more. An asset without
/// that entry leaves the image as the scene file has it.
class EventSceneDisplay final : public engine::Component {
 public:
  /// Applies the skin again, such as after the tile it dresses has been given its sprite variant.
  void Apply(int listIndex);

 private:
  void Start() override;

  Setting<std::string> field{this, "field"};
  Setting<int> index{this, "index", -1};
};

/// The reward icon of an event screen: entry `rewardID` of the asset's "rewardsSprite".
class RewardDisplay final : public engine::Component {
 public:
  enum class EventType { CLICKERGAME, COCKTAILGAME };

 private:
  void Start() override;

  Setting<int> rewardID{this, "rewardID", 0};
};

/// The event's mascot on its node's image: the asset's "mascotBody".
class DogDisplay final : public engine::Component {
 private:
  void Start() override;
};

/// Dresses an event's rewards popup: its description panel, the chain over the final reward and its lock.
class RewardPUPDisplay : public engine::Component {
 private:
  void Start() override;

  Field<ui::Image> descriptionImage{this, "descriptionImage"};
  Fields<ui::Image> chainImages{this, "chain"};
  Field<ui::Image> lockImage{this, "lock"};
};
